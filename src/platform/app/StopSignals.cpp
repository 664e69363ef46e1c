#include "platform/app/StopSignals.h"

namespace platform {

namespace {
// A signal handler can only reach plain global data; this is the one flag it sets.
volatile std::sig_atomic_t g_received = 0;

extern "C" void NoteStopSignal(int signal) {
    g_received = signal;
}
}  // namespace

StopSignals::StopSignals() {
    g_received = 0;
    struct sigaction action {};
    action.sa_handler = NoteStopSignal;
    sigemptyset(&action.sa_mask);
    // SA_RESETHAND: the second signal finds the default action again and ends the process.
    action.sa_flags = SA_RESETHAND | SA_RESTART;
    sigaction(SIGINT, &action, &previousInt_);
    sigaction(SIGTERM, &action, &previousTerm_);
}

StopSignals::~StopSignals() {
    sigaction(SIGINT, &previousInt_, nullptr);
    sigaction(SIGTERM, &previousTerm_, nullptr);
}

int StopSignals::Received() {
    return g_received;
}

const char* StopSignals::Name(int signal) {
    switch (signal) {
        case SIGINT:
            return "SIGINT";
        case SIGTERM:
            return "SIGTERM";
        default:
            return "a signal";
    }
}

}  // namespace platform
