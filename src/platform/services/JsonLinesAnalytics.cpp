/*
 * Passes each analytics call straight to the shared event log under the service name "analytics"
 * and keeps no state of its own.
 */
#include "platform/services/JsonLinesAnalytics.h"

namespace platform {

void JsonLinesAnalytics::Initialise() {
    log_.Append("analytics", "initialise");
}

void JsonLinesAnalytics::Progression(ProgressionStatus status, const std::string& level) {
    nlohmann::ordered_json fields;
    fields["status"] = ProgressionStatusName(status);
    fields["level"] = level;
    log_.Append("analytics", "progression", fields);
}

}  // namespace platform
