/*
 * Turns a progression status into its lower-case word; a value outside the enum falls through the
 * switch to "start".
 */
#include "platform/services/Analytics.h"

namespace platform {

const char* ProgressionStatusName(ProgressionStatus status) {
    switch (status) {
        case ProgressionStatus::Start:
            return "start";
        case ProgressionStatus::Complete:
            return "complete";
        case ProgressionStatus::Fail:
            return "fail";
    }
    return "start";
}

}  // namespace platform
