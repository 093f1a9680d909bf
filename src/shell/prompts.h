// Every question is asked on the status line through these operations; they
// take keys from a playing macro and record them while one records.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "shell/interrupt.h"
#include "shell/status_line.h"
#include "shell/text_slots.h"
#include "shell/tool_menu.h"

namespace tess {

struct App;

// The longest answer a line prompt takes; a further key beeps.
inline constexpr std::size_t kLongestAnswer = 255;

// Shows "working" and the chosen line of a tool menu on the status line.
void ShowChosenItem(App& app, ToolMenu menu, int line);
// Shows text on the status line and waits for one key, which comes back; a
// playing macro gives its next entry instead, a recording one keeps the key.
std::string ShowAndWait(App& app, std::string_view text);
// Waits for a key with no prompt (in playback "_" marks the wait); nothing is recorded.
std::string WaitKeyQuiet(App& app);
// Asks "Enter <prompt>" on the status line and returns the answer: typed, or the
// playing macro's entry; a recording macro keeps it.
std::string AskText(App& app, std::string_view prompt);
// The same question at the text cursor of the given row, the status field left as it is.
std::string AskTextHere(App& app, int row, std::string_view prompt);
// A line edited on the status line after the shown text, from the given column.
std::string AskLine(App& app, std::string_view shown, int column);
// A file name of the given kind (extension number); the default is taken on a bare
// Enter, a drive letter lists that drive and asks again. The name also becomes fileName.
std::string AskFileName(App& app, Extension kind, std::string_view defaultName);
// The name with the drawings drive and the kind's extension added where missing, in
// capitals; it also becomes fileName.
std::string CompleteFileName(App& app, std::string_view name, Extension kind);
// Reads the next command key into commandKey and keyCode and returns it; Alt-P pauses first.
std::string ReadCommandKey(App& app);
void PauseCommand(App& app);
void EnterCoordinates(App& app);
void SetClockPosition(App& app);
void SetDatePosition(App& app);
std::string FirstWord(std::string_view text);
std::string FileStem(std::string_view fileName);
// Whole-number part of a typed value, kept in int range so any answer is safe to use.
int WholePart(double v);

}  // namespace tess
