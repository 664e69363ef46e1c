#pragma once
// Turns SIGINT and SIGTERM into a request to stop. The frame loops (headless and in a window)
// check it between frames and end as when the window is closed, so the caller still saves the
// preferences and prints the summary. A second signal of the same kind ends the process at once,
// for a shutdown that hangs.

#include <csignal>

namespace platform {

class StopSignals {
  public:
    // Installs the handlers; the destructor puts back what was there before.
    StopSignals();
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    // The signal received since construction, or 0.
    static int Received();
    static const char* Name(int signal);

  private:
    struct sigaction previousInt_ {};
    struct sigaction previousTerm_ {};
};

}  // namespace platform
