// The central error handler: the general recovery rows and the error display.
#pragma once

#include "platform/errors.h"
#include "shell/app.h"

namespace tess {

// Handles an error that no local recovery took; returns where the loop goes on.
Entry HandleError(App& app, const DosError& error);
// Shows the message with the settings summary, waits for a key, stops macros.
Entry ShowError(App& app, const std::string& message);

}  // namespace tess
