// Every question is asked on the status line through these operations; they
// take keys from a playing macro and record them while one records.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "shell/interrupt.h"
#include "shell/status_line.h"

namespace tess {

struct App;

// The longest answer a line prompt takes; a further key beeps.
inline constexpr std::size_t kLongestAnswer = 255;

void ShowChosenItem(App& app, int packedItem);
void ShowAndWait(App& app);
void WaitKeyQuiet(App& app);
void AskText(App& app);
// Asks "Enter <prompt>" on the status line and returns the answer: typed, or the
// playing macro's entry; a recording macro keeps it. (ioText and answerText are
// still set for the callers not yet moved to this form.)
std::string AskText(App& app, std::string_view prompt);
void AskTextHere(App& app, int row);
void AskLine(App& app);
void AskFileName(App& app);
void CompleteFileName(App& app);
void ReadCommandKey(App& app);
void PauseCommand(App& app);
void EnterCoordinates(App& app);
void SetClockPosition(App& app);
void SetDatePosition(App& app);
std::string FirstWord(std::string_view text);
std::string FileStem(std::string_view fileName);
// Whole-number part of a typed value, kept in int range so any answer is safe to use.
int WholePart(double v);

}  // namespace tess
