// The numbered slots of the text table, named by what each one is for.
#pragma once

namespace tess {

// Leading strings 1-8.
enum class Leading : int {
  kFirstStart = 1,     // shown when the first start opens the settings
  kHelpMissing = 2,    // shown when the help file is missing
  kPrinterBase = 3,    // printer description files: this, a digit, the extension
  kCellBase = 4,       // page-grid cell and chunk files
  kWorkspaceBase = 5,  // workspace pictures and scale file
  kPatternSheet = 6,   // the default pattern sheet
  kSampleStrip = 7,    // the sample strip
  kDefaultFont = 8,    // the font used until another is loaded
};

inline constexpr int kLeadingCount = 8;

constexpr int LeadingIndex(Leading n) {
  return static_cast<int>(n);
}

// Messages 1-52.
enum class Message : int {
  kCentre = 1,
  kFillColour = 2,
  kBorder = 3,
  kNumberOf = 4,
  kDisk = 5,
  kKeep = 6,
  kYesNo = 7,
  kMarkArea = 8,
  kWorking = 9,
  kMarkSecondPoint = 10,
  kPressAKey = 11,
  kPress = 12,
  kMoreOrEsc = 13,
  kArrowsEnterOrEsc = 14,
  kDitherCode = 15,
  kPairCode = 16,
  kSelected = 17,
  kScreenWidthInUnits = 18,
  kUnitName = 19,
  kWritingProgramText = 20,
  kMoveBlock = 21,
  kTypeText = 22,
  kNoPrinter = 23,
  kSetScale = 24,
  kMenusAndHelp = 25,
  kLowestRow = 26,
  kTrueLength = 27,
  kPenWidth = 28,
  kMenuNumber = 29,
  kScreenRatio = 30,
  kPauseSeconds = 31,
  kClock = 32,
  kDate = 33,
  kAxisSet = 34,
  kColourWeight = 35,
  kCopiesRoundAxis = 36,
  kViewTilt = 37,
  kSweepDirection = 38,
  kShrinkFactor = 39,
  kEnlargeBy = 40,
  kTiltAngle = 41,
  kTiltDown = 42,
  kTiltAcross = 43,
  kGridSpacing = 44,
  kSizeThenKey = 45,
  kArcEndThenKey = 46,
  kAngleInDegrees = 47,
  kWorkLayer = 48,
  kOverlayLayer = 49,
  kRevealEffect = 50,
  kPageKeys = 51,
  kRowColumnFor = 52,
};

inline constexpr int kMessageCount = 52;

// The slot of a message in the text table.
constexpr int MessageIndex(Message m) {
  return static_cast<int>(m);
}

// Extensions 1-10, without the dot; a file prompt completes a name with one of them.
enum class Extension : int {
  kScratch = 0,  // not read from the file: set by the command that uses it
  kMacro = 1,
  kPicture = 2,
  kBlock = 3,
  kFont = 4,
  kPath = 5,
  kNumberList = 6,
  kText = 7,
  kPrinter = 8,
  kPositions = 9,
  kConfiguration = 10,
};

inline constexpr int kExtensionCount = 10;

constexpr int ExtensionIndex(Extension e) {
  return static_cast<int>(e);
}

}  // namespace tess
