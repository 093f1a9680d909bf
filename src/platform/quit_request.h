// The one machine-level way out when the user closes the window or the program gets
// SIGTERM/SIGINT: "quit requested".
//
//   window close (front end) ─┐
//   SIGTERM / SIGINT handler ─┴─> RequestQuit(): sets an atomic flag, nothing else
//   Machine::ReadKey, WaitKey*, Refresh (every key wait, and the long loops that
//   breathe through Refresh) notice the flag -> throw QuitRequest
//   main (one catch) -> writes the workspace copies through the safe write -> exits.
//
// Nothing else ends the program on a close; code between those checks runs on
// undisturbed, and no file is written from inside the signal handler.
#pragma once

namespace tess {

// Why the quit was requested: the window was closed, or the signal's number.
inline constexpr int kQuitWindowClosed = -1;

// Thrown by the machine's key waits and Refresh once a quit was requested. Like
// ProgramExit it is no std::exception, so no error handler catches it on the way.
struct QuitRequest {
  int reason = kQuitWindowClosed;
};

// SIGTERM and SIGINT request a quit instead of killing the program.
void InstallQuitSignals();
// Async-signal-safe.
void RequestQuit(int reason);
bool QuitRequested();
int QuitReason();
// Throws QuitRequest when a quit was requested.
void CheckQuitRequest();
// Forgets a request (tests).
void ClearQuitRequest();

}  // namespace tess
