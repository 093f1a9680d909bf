// The program's named state, grouped by the subsystem that owns it, and the
// entry points of the command loop.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/key_records.h"
#include "platform/machine.h"
#include "shell/command_table.h"
#include "shell/text_table.h"

namespace tess {

// Entry points of the command loop; a command returns where the loop goes on.
enum class Entry {
  kAfterCommand,
  kKeepPoint,
  kDiscardPoint,
  kObjectReset,
  kRefreshPoint,
  kClearPoint,
  kPassTop,
  kStepPoint,
  kDatePoint,
  kKeyPoint,
};

// Abandons a command from deep inside and resumes the loop at an entry point.
struct Resume {
  Entry entry;
};

inline constexpr char kCrText[] = "\r";
inline constexpr char kEscText[] = "\x1b";
inline constexpr double kPiValue = 3.141592;
inline constexpr double kTwoPi = 2 * kPiValue;
inline constexpr double kDegPerRadian = 180 / kPiValue;

// The cursor shapes, in the order Alt-C steps through them.
enum class CursorStyle : int { kDot = 0, kArrow = 1, kCrosshair = 2 };
inline constexpr int kCursorStyles = 3;

// The shape a stored style number draws: the settings keep the number as typed,
// and a number that names no style draws the dot.
constexpr CursorStyle CursorStyleOf(int stored) {
  const auto style = static_cast<CursorStyle>(stored);
  return style == CursorStyle::kArrow || style == CursorStyle::kCrosshair ? style
                                                                          : CursorStyle::kDot;
}

// Cursor, points, steps (the command loop's own state).
struct CursorState {
  int cursorX = 150;
  double cursorY = 100;
  int newCursorX = 150;  // where the cursor moves next
  double newCursorY = 100;
  int refX = 150;  // the reference point ("m" sets it, "M" returns to it)
  double refY = 100;
  // The marked rectangle: (blockX1, blockY1) is the anchor a figure or mark starts
  // from, (blockX2, blockY2) the second corner.
  int blockX1 = 0;
  double blockY1 = 0;
  int blockX2 = 0;
  double blockY2 = 0;
  int offsetX = 0;  // the anchor as the keypad digits move it
  double offsetY = 0;
  double angle = 0;  // radians, of the previewed polygon or turned shape
  double newAngle = 0;
  int stepX = 1;  // pixels per cursor move
  double stepY = 1;
  int stepYFactor = 1;            // 2 while "i" halves the vertical step
  int lastStep = 8;               // the step F9 returns to from step 1
  bool acceleration = true;       // a key already repeated doubles the move
  bool savedAcceleration = true;  // put back when a macro ends
  int bottomLimit = 191;          // lowest row the cursor reaches
  int cursorMargin = 1;           // columns the cursor shape needs at the right edge
  int cursorStyle = 0;            // a CursorStyle number as typed in the settings (CursorStyleOf)
  double distance = 0;            // from the reference point, shown on the status line
  int centreX = 150;              // kept by the last round figure or polygon
  double centreY = 100;
};

// Values of menuShown with a meaning of their own. The settings store any
// number 0-15 as typed; only kPanelShown shows the panel, whose width the
// number also sets (8 pixels narrower per step).
inline constexpr int kPanelHidden = 0;
inline constexpr int kPanelShown = 1;

// The four screens. The number is shown on the status line and names the
// workspace copy of screens 1 and 2.
inline constexpr int kGridScreen = 1;   // the 2 x 2 window on the page grid
inline constexpr int kPageScreen = 2;   // a single page
inline constexpr int kBlockScreen = 3;  // the current block
inline constexpr int kTitleScreen = 4;  // the title line
inline constexpr int kScreens = 4;

// Screen, status line and display settings.
struct ScreenState {
  int screenMode = kFourColourMode;    // also the width factor of everything on screen
  int screenWidth = 640;               // in pixels
  double screenRatio = 1;              // height to width of a pixel, for true circles
  int screenNumber = kGridScreen;      // the screen shown
  int statusColumn = 1;                // text column where the status line starts
  std::string screenLabel;             // screen and page-grid window (or layer) on the status line
  std::string coordFormat = "####.#";  // pattern of the shown coordinates
  double unitScale = 1;                // pixels per drawing unit (the drawing scale)
  std::string unitName;
  double originX = 0;  // the drawing's origin, in drawing units
  double originY = 0;
  int clockPosition = 0;  // 128 * column + row of the clock on screen; 0: not shown
  int datePosition = 0;   // the same for the date
  int menuShown = kPanelShown;
  int hPosition = 45;             // horizontal position of the picture (adapter register 2)
  bool hPositionChanged = false;  // the register is written at the next refresh
  bool monoDisplay = false;       // a monochrome adapter: no colour changes
  bool panelShown() const { return menuShown == kPanelShown; }
};

struct ColourState {
  int drawColour = 1;
  int backColour = 0;
  int savedBackColour = 0;  // the back colour a keep restores
  double paletteNumber = 1;
  int backgroundNumber = 16;
  int displayOverride = 0;      // mode-control value of the dot view (colour menu); 0: none
  double foregroundNumber = 0;  // two-colour mode: the colour of lit dots
};

// The fill that Enter repeats at the cursor (the fill tools set it).
enum class FillKind {
  kNone = 0,
  kColour = 1,
  kHatch = 2,
  kPixelReplace = 3,  // a pattern replace waits for its rectangle to be marked
  kPairReplace = 4,
  kTile = 5,
};

// The fills and pattern replaces of the colour menu: what Enter repeats.
struct FillState {
  FillKind lastFill = FillKind::kNone;
  int fillColour = 1;
  int borderColour = 1;
  int hatchCode = 0;            // the hatch pattern number
  int diagonal = 1;             // fills and replaces spread diagonally too ("/" toggles it)
  int matchDiagonal = 1;        // the same for the match of a pair replace
  std::string patternFileName;  // empty: leading string 6
  // The picked tile and the sample strip have buffers of their own, so the
  // cursor shapes cannot overwrite what a repeat needs.
  BlockImage tile;
  BlockImage sampleStrip;
};

// The arrow figures of tool menu 2: the key and fill of the last arrow.
struct ArrowState {
  std::string arrowKey = "u";
  bool arrowFilled = false;
};

// What follows the cursor's moves: the plain cursor, or the preview of the
// figure being placed (FigurePreview draws each kind).
enum class TrackMode {
  kCursor,     // no preview: the cursor itself moves
  kPolygon,    // polygon round the anchor, radius and angle follow
  kCircle,     // circle (or rose) round the anchor, radius follows
  kEllipse,    // ellipse in the box from the anchor to the cursor
  kPath,       // line from the path's last point
  kFreehand,   // sketch: the pen draws as it moves
  kStamp,      // block stamped at each move
  kBlockDrag,  // block dragged, drawn and undrawn by exclusive-or
  kRectangle,  // box from the anchor to the cursor
  kSine,       // sine curve from the anchor
  kArc,        // arc whose radius or end follows
};

// What Enter makes of the menu item pointed at: its key letter, or the capital,
// control key or extended key its line offers (marked "S", "C", "A").
enum class KeyVariant { kLetter, kCapital, kControl, kExtended };

// Command loop state, the key being dispatched and the menu selector.
struct LoopState {
  ToolMenu activeMenu = ToolMenu::kNone;
  TrackMode trackMode = TrackMode::kCursor;
  // True while the loop waits for a command key: the idle task updates the indicators.
  bool waitingForCommand = false;
  // The colour under the cursor ("5") stands where the indicators go, until the next key.
  bool pixelColourShown = false;
  std::string statusText;  // the status line's message, shown again after each command
  // The key of the command being run: the key ReadCommandKey read last, or the key
  // chosen in a menu selector. The key map matches its rows on it; a row that lets
  // the later rows go on may change it for them (Alt-R).
  std::string commandKey;
  int keyCode = 0;  // scan code of commandKey, 0 for a one-character key
  // The file the current command works on: the prompts set it and the error
  // reports name it ("... - File not found").
  std::string fileName;
  // The drive just listed at the file-name prompt: the next name typed is on it.
  std::string filePrefix;
  bool menuNumberPrompt = false;  // while "/" asks for a menu number: the arrows name the menus
  // The menu selector: the item pointed at (below 2: none, the title shows), the
  // key Enter gives for it, its key letter and the column where that letter blinks
  // in the prompt.
  int menuItem = 0;
  KeyVariant itemKeyKind = KeyVariant::kLetter;
  std::string itemLetter;
  int letterColumn = 0;
  int helpTopic = 0;  // the help page last opened
  int penWidth = 1;
  int autoKeep = 0;  // configuration item: 1 keeps every command without asking
  // The key of the pending block command (stamp, move, erase); the next keep makes
  // the block the captured one and sets "n". At start it holds leading string 1,
  // which the first-run settings form shows (and so also counts as pending).
  std::string objectCommand;
  int pauseStart = 0;  // seconds into the hour when an Alt-P pause began
};

// How a playing macro shows its work; each level leaves out more than the one before.
enum class PlayLevel : int {
  kNotPlaying = 0,
  kShown = 1,     // full display
  kQuiet = 2,     // without prompts and status line
  kNoCursor = 3,  // also without the cursor and the rectangle previews
};

// Keystroke macros (file number 2).
struct MacroState {
  PlayLevel macroPlayLevel = PlayLevel::kNotPlaying;
  bool macroRecording = false;   // while keys are recorded
  std::string macroFileMode;     // "I" playing, "O" recording, empty: no macro file open
  std::string macroKey;          // the key of the record being played
  std::string macroPending;      // the key being counted while recording
  long macroRepeat = 0;          // its count; in playback, presses of macroKey still to come
  bool macroStarted = false;     // once the recording has seen a key
  std::string macroDefaultName;  // the macro name last given: the next prompt's default
  bool hotKeyStarted = false;    // when the playing macro was started by a hot key
  // The playing macro file, read a record at a time.
  std::shared_ptr<KeyRecordFile> macroReader;
  bool playing() const { return macroPlayLevel != PlayLevel::kNotPlaying; }
  bool statusQuiet() const { return macroPlayLevel >= PlayLevel::kQuiet; }
  bool cursorQuiet() const { return macroPlayLevel >= PlayLevel::kNoCursor; }
};

// Image stores: fixed arrays of 16-bit words, headers preset at start.
struct StoreState {
  std::array<std::vector<std::uint16_t>, 4> quarterImage;  // the kept drawing, by quarters
  std::vector<std::uint16_t> pageImage;                    // the current layer's page image
  std::vector<std::uint16_t> imageBuffer;  // the block (or sheet) the block tools work on
  std::vector<std::uint16_t> statusImage;  // the title strip under the drawing
  std::vector<std::uint16_t> cursorImage;  // the cursor shape, and its second part
  std::vector<std::uint16_t> cursorImage2;
  int updateEvery = 11;         // the workspace picture is written every this many keeps
  int updateCount = 0;          // keeps since the last workspace copy
  int savedUpdateEvery = 11;    // the configured value, put back after browsing pictures
  bool workspaceSaved = false;  // once a workspace copy was written
  // Screens 1 and 2 captured since their last workspace copy (written on a close).
  std::array<bool, 2> unsavedScreen{};
};

// Configuration items and file settings.
struct SettingsState {
  std::string workspaceDrive = "B:";
  std::string drawingsDrive = "B:";
  int printerNumber = 0;  // printer description in use; 0: no printer
  int dotRepeat = 2;      // times each dot column is sent to the printer
  int printLineSpacing = 8;
  int revealDefault = 1;        // the reveal effect last chosen
  std::string lastPictureName;  // as last typed or browsed: the next picture prompt's default
  std::string lastBlockName;
  double gridSpacing = 5;  // of the grid over the drawing, in pixels
  double arrowSize = 20;   // length of an arrow figure
  std::string modeLetter;  // configuration item 1: "m" low or "h" high resolution
};

// Start-up flags.
struct StartupState {
  bool hotFileFound = false;     // when TESSARY.HOT was found
  bool helpFileMissing = false;  // when TESSARY.HLP was not found
  bool firstRunSetup = false;    // while the settings form runs as the first set-up
  std::string commandArgs;       // the macro named on the command line, with a carriage return
  // A command-line macro given as a host path; its folder is the drawings drive for the run.
  std::filesystem::path macroHostPath;
  bool playbackOnly() const { return helpFileMissing && !commandArgs.empty(); }
};

// The pending step of a round figure or curve of tool menu 3: what Enter does next.
enum class FigureStage {
  kNone,
  kRadius,  // circle, ellipse or arc: the radius is being chosen
  kArcEnd,  // arc: the end is being chosen
  kFillet,  // fillet: the corner rectangle is being marked
  kRose,
  kSpiral,
  kSine,
  kSpline,  // spline: Enter adds a point, Backspace takes one back
};

// The pending step of tool menu 2: what Enter does next.
enum class ShapeStep {
  kNone,
  kRectangle,  // box: the second corner is being chosen
  kStipple,    // stipple: the area is being marked
  kPolygon,    // polygon: the radius and angle are being chosen
  kOutline,    // outline: the area is being marked
};

// Pending step of tool menu 1: what the next key that reaches the menu finishes.
enum class TransformStep {
  kNone = 0,
  kObjectFirstCorner = 1,   // centre set, the object's first corner comes next
  kObjectSecondCorner = 2,  // the object's second corner
  kMirror = 4,              // the mirror's second point
  kShift = 5,               // the shifted rectangle's second corner
  kForeshorten = 6,         // the foreshortened rectangle's second corner
  kMeasure = 7,             // the measured rectangle's second corner
  kFrame = 8,               // the pixel editor's small frame follows the cursor
  kLargeFrame = 9,          // the same with the large frame
};

// Pending step of tool menu 4.
enum class ShadeStep {
  kNone,
  kLightMarked,     // light point set, the rectangle's first corner comes next
  kLightCorner,     // the light's rectangle: second corner
  kDissolveCorner,  // the dissolve's rectangle: second corner
};

// What the block image in imageBuffer is doing (tool menu 7).
enum class BlockShown {
  kNone = 0,
  kMarking = 1,        // the first corner is set, the second comes next
  kCaptured = 2,       // an image is held in imageBuffer
  kFloating = 3,       // a cut block follows the cursor
  kStamping = 4,       // the block is stamped at each move
  kCirclePending = 6,  // a circle clearing waits for its radius
};

// The path being recorded (tool menu 6): which key of the menu started it.
enum class PathKind {
  kNone = 0,
  kLines = 1,      // "l"
  kDots = 3,       // "d"
  kParallels = 4,  // "p"
  kFanLines = 5,   // "s"
};

// The grid over the drawing ("g" dots, Alt-G lines).
enum class GridKind { kNone, kDots, kLines };

// Values of repeatKind with a meaning of their own. Otherwise it is the chunk
// count of the point list that "a" transforms again: positive after a rotation,
// negative after a zoom.
inline constexpr int kNothingToRepeat = 0;
inline constexpr int kListInBufferOnly = 1;  // one chunk, held in imageBuffer alone

// The grid over the drawing: its kind and colour ("g", Alt-G).
struct OverlayGridState {
  GridKind gridKind = GridKind::kNone;
  int gridColour = 1;
};

// Page grid and layers of screen 1 (the files tools): the window onto the page, the
// layer shown, and the cells to save or load.
struct PageGridState {
  bool layerMark = false;   // the page image of the current layer is shown over the drawing
  bool layerLabel = false;  // the status line names the layer, not the window
  int windowCol = 0;        // page cell shown on screen 1
  int windowRow = 0;
  int currentLayer = 0;
  // 1 after a tool menu was opened: the window is saved to its page cells before
  // another window is shown.
  bool pageDirty = false;
  int targetRow = 0;  // the page cell the window moves to next
  int targetCol = 0;
  int maxRow = 0;  // the furthest cells the page has used
  int maxCol = 0;
  int askedLayer = 0;    // the layer number last typed
  int highestLayer = 0;  // the highest layer in use
};

// Figure values the previews keep between moves; the figure commands set them.
struct PreviewState {
  double polygonSides = 3;
  int polygonRadius = 0;  // radius of the polygon now on screen
  double arcStart = 0;
  double arcEnd = kTwoPi;
  double arcRadius = 0;
  double arcShownEnd = kTwoPi;
  double ellipseAspect = 1;
  double ellipseRadius = 0;
  // Full size of the block in imageBuffer (bits, rows); the drag preview narrows its header.
  int blockWidth = 0;
  int blockHeight = 0;
  int capturedWidthBits = 0;
  int capturedHeight = 0;
};

// The path or spline being recorded (tool menus 6 and 3); the loop's Enter adds a
// point and Backspace takes one back.
struct PathState {
  PathKind pathKind = PathKind::kNone;
  int pathCount = 0;
  std::string pathKey;  // key of the path command ("c" while sketching, "C" paused)
  bool penUp = false;   // the next point starts a new stroke
  std::array<int, 201> pathX{};
  std::array<int, 201> pathY{};
};

// Tool menu 2: the key that started the pending command, and the stipple spacing.
struct FigureState {
  ShapeStep shapeStep = ShapeStep::kNone;
  std::string figureKey;
  int stippleSpacing = 6;
};

// Tool menu 3: the key that started the pending figure, the rings and the curve settings.
struct CurveState {
  FigureStage figureStage = FigureStage::kNone;
  std::string figureKey;
  double ringRadius = 0;  // in horizontal pixels
  double ringRatio = 1;   // vertical-to-horizontal, handed to DrawEllipse
  double roseLeaves = 3;
  double spiralTurns = 1;
};

// Tool menus 6 and 7: blocks, lettering and recorded paths.
struct BlockState {
  BlockShown blockShown = BlockShown::kNone;
  bool stampContinues = false;  // true while a placement goes on (stamps or moves after the first)
  bool sheetLoaded = false;     // true while imageBuffer holds a pattern sheet rather than a block
  BlockShown savedBlockShown =
      BlockShown::kNone;  // state to return to after an erase or a circle clearing
  std::string blockFileName;
  std::string fontFileName;  // empty: leading string 8
  std::string pathFileName;
  int savedPathCount = 0;    // points of the path last loaded; a capital path key reuses them
  double pathUnitScale = 1;  // the drawing scale and screen ratio the path was made at
  double pathRatio = 1;
};

// Tool menu 1: object transforms, shifts, measurement and the pixel editor.
struct TransformState {
  TransformStep transformStep = TransformStep::kNone;
  // The point list "a" transforms again (see kNothingToRepeat), and its next free word.
  int repeatKind = kNothingToRepeat;
  int listFree = 9000;
  std::string menuKey;      // the key that started the pending command (picks its variant)
  bool allColours = false;  // the object commands take colours 1-3, not drawColour alone
  double objectCentreX = 0;
  double objectCentreY = 0;
  int xorValue = 255;      // the byte the exclusive-or transform applies
  int inversionCode = 3;   // colour bits the inversion flips; 0 for a free value
  int chunkCount = 0;      // chunks of the point list written to disk; the next to read back
  bool rowOpen = false;    // true once the point list's current row has its row marker
  int transformSteps = 0;  // how many steps the object transform takes
  double stepAngle = 0;    // radians
  double zoomFactor = 1;
  std::string removeAnswer;  // "n": the original object is not removed
  int shiftPower = 1;        // power of the shift's curve
  int shiftSteps = 10;
  double tiltDown = 1;  // foreshortening factors (cosines of the tilt angles)
  double tiltAcross = 1;
  std::array<int, 4> colourWeights{};  // mass: the weight of each colour
  // The pixel editor: the text cell being edited and the text page.
  int editColumn = 20;
  int editRow = 12;
  int editPage = 0;
  bool paintMode = false;  // the pixel editor paints each cell it moves over
  int paintValue = 0;      // the cell value painting sets
  int paintBackground = 0;
  std::string lastTextPageName;  // the next text-page prompt's default
};

// Tool menu 4: light, hatching and dissolve.
struct ShadeState {
  ShadeStep shadeStep = ShadeStep::kNone;
  double lightX = 0;  // the light point
  double lightY = 0;
  bool onlyDrawColour = true;  // shading and dissolve touch only the draw colour
  int hatchSpacing = 4;
};

struct App {
  explicit App(Machine& machine) : m(machine) {}
  Machine& m;
  TextTable text;
  CursorState cursor;
  ScreenState screen;
  ColourState colour;
  LoopState loop;
  MacroState macro;
  StoreState store;
  SettingsState settings;
  StartupState startup;
  OverlayGridState overlayGrid;
  PageGridState grid;
  PathState paths;
  PreviewState preview;
  FigureState figures;
  CurveState curves;
  BlockState blocks;
  FillState fills;
  ArrowState arrows;
  TransformState transform;
  ShadeState shade;
  CommandTable commands;
};

}  // namespace tess
