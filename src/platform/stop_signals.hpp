#pragma once
// SIGTERM, SIGINT and SIGHUP ask the game to stop, in a window as headless: the handler only notes
// the signal, and the run loop ends the run at the next frame (so the replay gets its end line).
namespace qv {

// Installs the handlers and forgets any signal caught before.
void catchStopSignals();
// The signal that asked to stop, 0 while none has.
int stopSignal();
// "SIGTERM", "SIGINT" or "SIGHUP".
const char* stopSignalName(int signal);

}  // namespace qv
