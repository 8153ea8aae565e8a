#include "platform/stop_signals.hpp"

#include <csignal>

namespace qv {

namespace {

volatile std::sig_atomic_t caught = 0;

void noteSignal(int signal) {
    caught = signal;
}

constexpr int kStopSignals[] = {SIGTERM, SIGINT, SIGHUP};

}  // namespace

void catchStopSignals() {
    caught = 0;
    struct sigaction action {};
    action.sa_handler = noteSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int s : kStopSignals) sigaction(s, &action, nullptr);
}

int stopSignal() {
    return caught;
}

const char* stopSignalName(int signal) {
    switch (signal) {
    case SIGTERM:
        return "SIGTERM";
    case SIGINT:
        return "SIGINT";
    case SIGHUP:
        return "SIGHUP";
    default:
        return "a signal";
    }
}

}  // namespace qv
