#pragma once
// SIGTERM, SIGINT and SIGHUP ask the game to stop, in a window as headless: the handler only notes
// the signal, and the run loop ends the run at the next frame (so the replay gets its end line).
#include <signal.h>

namespace qv {

// Catches the stop signals while it lives, forgetting any caught before; then puts back what
// handled them before it.
class StopSignals {
public:
    StopSignals();
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

private:
    struct sigaction before_[3];
};

// The signal that asked to stop, 0 while none has.
int stopSignal();
// "SIGTERM", "SIGINT" or "SIGHUP".
const char* stopSignalName(int signal);

}  // namespace qv
