// Scan codes of the PC's extended keys (the second byte after byte 0) that the
// programs and their tests use, named once so every file agrees on them.
#pragma once

namespace tess::scan {

inline constexpr int kShiftTab = 15;

// Alt with a letter: the codes follow the keyboard rows Q-P, A-L, Z-M.
inline constexpr int kAltQ = 16;
inline constexpr int kAltE = 18;
inline constexpr int kAltR = 19;
inline constexpr int kAltT = 20;
inline constexpr int kAltO = 24;
inline constexpr int kAltP = 25;
inline constexpr int kAltA = 30;
inline constexpr int kAltS = 31;
inline constexpr int kAltD = 32;
inline constexpr int kAltF = 33;
inline constexpr int kAltG = 34;
inline constexpr int kAltK = 37;
inline constexpr int kAltL = 38;
inline constexpr int kAltZ = 44;
inline constexpr int kAltC = 46;
inline constexpr int kAltV = 47;
inline constexpr int kAltM = 50;

// F1-F10 and their Shift, Ctrl and Alt forms, each a run of ten.
inline constexpr int kF1 = 59;
inline constexpr int kF2 = 60;
inline constexpr int kF3 = 61;
inline constexpr int kF4 = 62;
inline constexpr int kF5 = 63;
inline constexpr int kF6 = 64;
inline constexpr int kF7 = 65;
inline constexpr int kF8 = 66;
inline constexpr int kF9 = 67;
inline constexpr int kF10 = 68;
inline constexpr int kShiftF1 = 84;
inline constexpr int kShiftF2 = 85;
inline constexpr int kShiftF9 = 92;
inline constexpr int kShiftF10 = 93;
inline constexpr int kCtrlF1 = 94;
inline constexpr int kAltF1 = 104;
inline constexpr int kAltF10 = 113;

// The cursor keys (also the keypad without Num Lock).
inline constexpr int kHome = 71;
inline constexpr int kUp = 72;
inline constexpr int kPgUp = 73;
inline constexpr int kLeft = 75;
inline constexpr int kRight = 77;
inline constexpr int kEnd = 79;
inline constexpr int kDown = 80;
inline constexpr int kPgDn = 81;
inline constexpr int kIns = 82;
inline constexpr int kDel = 83;

inline constexpr int kCtrlLeft = 115;
inline constexpr int kCtrlRight = 116;
inline constexpr int kCtrlEnd = 117;
inline constexpr int kCtrlPgDn = 118;
inline constexpr int kCtrlHome = 119;
inline constexpr int kCtrlPgUp = 132;

// Alt with the top row's digits: Alt-1 ... Alt-9, then Alt-0.
inline constexpr int kAlt1 = 120;
inline constexpr int kAlt2 = 121;
inline constexpr int kAlt3 = 122;
inline constexpr int kAlt0 = 129;
inline constexpr int kAltMinus = 130;
inline constexpr int kAltEquals = 131;

// Ctrl-2 (NUL).
inline constexpr int kCtrl2 = 3;

// A second code the key map takes as Right (it reaches the program only from key files).
inline constexpr int kRightAlias = 244;

}  // namespace tess::scan

// Control keys that reach the program as one character (Ctrl-A is code 1).
namespace tess::ctrl {

inline constexpr char kCtrlR[] = "\x12";
inline constexpr char kCtrlS[] = "\x13";
inline constexpr char kCtrlV[] = "\x16";
inline constexpr char kCtrlZ[] = "\x1a";

}  // namespace tess::ctrl
