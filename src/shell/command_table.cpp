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

bool IsMenu(int menu) {
  return menu >= 1 && menu <= kToolMenus;
}

}  // namespace

void CommandTable::Register(ToolCommand id, Action action) {
  actions_.at(Index(id)) = std::move(action);
}

void CommandTable::Register(ToolScreen id, Handler handler) {
  screens_.at(Index(id)) = std::move(handler);
}

void CommandTable::RegisterMenuOpened(int menu, Handler opened) {
  if (IsMenu(menu)) menuOpened_[static_cast<std::size_t>(menu)] = std::move(opened);
}

void CommandTable::RegisterMenuAction(int menu, Handler actAtCursor) {
  if (IsMenu(menu)) menuActing_[static_cast<std::size_t>(menu)] = std::move(actAtCursor);
}

void CommandTable::Run(ToolCommand id, App& app) const {
  if (const Action& action = actions_.at(Index(id))) action(app);
}

bool CommandTable::Has(ToolCommand id) const {
  return static_cast<bool>(actions_.at(Index(id)));
}

std::optional<Entry> CommandTable::Run(ToolScreen id, App& app) const {
  return RunHandler(screens_.at(Index(id)), app);
}

std::optional<Entry> CommandTable::OpenMenu(int menu, App& app) const {
  if (!IsMenu(menu)) return std::nullopt;
  return RunHandler(menuOpened_[static_cast<std::size_t>(menu)], app);
}

std::optional<Entry> CommandTable::ActInMenu(int menu, App& app) const {
  if (!IsMenu(menu)) return std::nullopt;
  return RunHandler(menuActing_[static_cast<std::size_t>(menu)], app);
}

std::optional<Entry> CommandTable::RunHandler(const Handler& handler, App& app) {
  if (!handler) return std::nullopt;
  return handler(app);
}

}  // namespace tess
