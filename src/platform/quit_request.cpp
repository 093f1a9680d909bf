#include "platform/quit_request.h"

#include <atomic>
#include <csignal>

#include <signal.h>

namespace tess {

namespace {

// 0 = no request; otherwise the reason (a signal number or kQuitWindowClosed).
std::atomic<int> quitReason{0};
static_assert(std::atomic<int>::is_always_lock_free);

extern "C" void OnQuitSignal(int signal) {
  RequestQuit(signal);
}

}  // namespace

void InstallQuitSignals() {
  struct sigaction action {};
  action.sa_handler = OnQuitSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no SA_RESTART: a sleeping wait wakes up and looks at the flag
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
  // A mask inherited from the parent would hold these back for good; one that
  // came while blocked is delivered now, so an early request is not lost.
  sigset_t quitSignals;
  sigemptyset(&quitSignals);
  sigaddset(&quitSignals, SIGTERM);
  sigaddset(&quitSignals, SIGINT);
  pthread_sigmask(SIG_UNBLOCK, &quitSignals, nullptr);
}

void RequestQuit(int reason) {
  int none = 0;
  quitReason.compare_exchange_strong(none, reason == 0 ? kQuitWindowClosed : reason);
}

bool QuitRequested() {
  return quitReason.load() != 0;
}

int QuitReason() {
  return quitReason.load();
}

void CheckQuitRequest() {
  if (const int reason = quitReason.load(); reason != 0) throw QuitRequest{reason};
}

void ClearQuitRequest() {
  quitReason.store(0);
}

}  // namespace tess
