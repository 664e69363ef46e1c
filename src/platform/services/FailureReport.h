#pragma once
// Reports a failing operation once instead of every time it is retried. A write that fails each
// frame would otherwise flood the log; after a success the next failure is reported again.

#include <string>

namespace platform {

class FailureReport {
  public:
    // Logs the warning unless a failure has already been reported since the last success.
    void Failed(const std::string& warning);
    void Succeeded() { reported_ = false; }
    bool Reported() const { return reported_; }

  private:
    bool reported_ = false;
};

}  // namespace platform
