/*
 * Holds the callbacks that tool code registers for the shell, in fixed arrays indexed by the enum
 * value, or by the menu number for tool menus. Registering a function overwrites its slot. Running
 * an empty slot does nothing for a command and returns none for a screen or menu handler. at()
 * throws std::out_of_range for an index past the array.
 */
#include "shell/command_table.h"

#include <utility>

#include "shell/app.h"

namespace tess {

namespace {

std::size_t Index(ToolCommand id) {
  return static_cast<std::size_t>(id);
}

std::size_t Index(ToolScreen id) {
  return static_cast<std::size_t>(id);
}

// kNone has no slot, so registering for it is ignored and opening or acting on it returns none.
// Every other menu is stored at its MenuNumber, which leaves index 0 unused.
std::optional<std::size_t> Slot(ToolMenu menu) {
  if (menu == ToolMenu::kNone) return std::nullopt;
  return static_cast<std::size_t>(MenuNumber(menu));
}

}  // namespace

void CommandTable::Register(ToolCommand id, Action action) {
  actions_.at(Index(id)) = std::move(action);
}

void CommandTable::Register(ToolScreen id, Handler handler) {
  screens_.at(Index(id)) = std::move(handler);
}

void CommandTable::RegisterMenuOpened(ToolMenu menu, Handler opened) {
  if (const auto i = Slot(menu)) menuOpened_.at(*i) = std::move(opened);
}

void CommandTable::RegisterMenuAction(ToolMenu menu, Handler actAtCursor) {
  if (const auto i = Slot(menu)) menuActing_.at(*i) = std::move(actAtCursor);
}

void CommandTable::Run(ToolCommand id, App& app) const {
  // An action that was never registered, or was taken back with an empty function, is skipped.
  if (const Action& action = actions_.at(Index(id))) action(app);
}

bool CommandTable::Has(ToolCommand id) const {
  return static_cast<bool>(actions_.at(Index(id)));
}

std::optional<Entry> CommandTable::Run(ToolScreen id, App& app) const {
  return RunHandler(screens_.at(Index(id)), app);
}

std::optional<Entry> CommandTable::OpenMenu(ToolMenu menu, App& app) const {
  const auto i = Slot(menu);
  if (!i) return std::nullopt;
  return RunHandler(menuOpened_.at(*i), app);
}

std::optional<Entry> CommandTable::ActInMenu(ToolMenu menu, App& app) const {
  const auto i = Slot(menu);
  if (!i) return std::nullopt;
  return RunHandler(menuActing_.at(*i), app);
}

// The empty handler becomes none here, and the caller then does the shell's own thing.
std::optional<Entry> CommandTable::RunHandler(const Handler& handler, App& app) {
  if (!handler) return std::nullopt;
  return handler(app);
}

}  // namespace tess
