/*
 * One handler serves three signals: it stores the signal's number in a flag, and stopSignal()
 * reads that flag whenever the program asks.
 */
#include "platform/stop_signals.hpp"

#include <csignal>
#include <iterator>

namespace qv {

namespace {

// sig_atomic_t lets the handler write it in one piece, and volatile makes a polling loop read it
// afresh.
volatile std::sig_atomic_t caught = 0;

void noteSignal(int signal) {
    caught = signal;
}

constexpr int kStopSignals[] = {SIGTERM, SIGINT, SIGHUP};
static_assert(std::size(kStopSignals) == 3, "StopSignals keeps one earlier action for each");

}  // namespace

StopSignals::StopSignals() {
    caught = 0;
    struct sigaction action {};
    action.sa_handler = noteSignal;
    sigemptyset(&action.sa_mask);
    // Interrupted blocking calls such as read resume instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    for (size_t i = 0; i < std::size(kStopSignals); ++i) sigaction(kStopSignals[i], &action, &before_[i]);
}

StopSignals::~StopSignals() {
    for (size_t i = 0; i < std::size(kStopSignals); ++i) sigaction(kStopSignals[i], &before_[i], nullptr);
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
