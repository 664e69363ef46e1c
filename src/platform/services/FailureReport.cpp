/*
 * The flag silences repeated warnings until Succeeded() clears it.
 */
#include "platform/services/FailureReport.h"

#include "platform/core/Log.h"

namespace platform {

void FailureReport::Failed(const std::string& warning) {
    if (!reported_) {
        Log::Warning(warning);
        reported_ = true;
    }
}

}  // namespace platform
