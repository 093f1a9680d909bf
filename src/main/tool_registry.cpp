#include "tool_registry.h"

namespace tess {

void RegisterTools(App&) {
  // The tool subsystems add their menu handlers and hooks here as they are built.
}

}  // namespace tess
