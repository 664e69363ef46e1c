/*
 * Passes each app event straight to the shared event log, with the caller's event name as the
 * log's event name.
 */
#include "platform/services/JsonLinesAppEvents.h"

#include "platform/services/ShortestFloat.h"

namespace platform {

void JsonLinesAppEvents::Initialise() {
    log_.Append("appevents", "initialise");
}

void JsonLinesAppEvents::LogEvent(const std::string& name, float value,
                                  const AppEventParams& params) {
    nlohmann::ordered_json fields;
    // Widened as is, 0.1f would print as 0.10000000149011612.
    fields["value"] = ShortestDoubleForFloat(value);
    // Created before the loop so that an event without parameters still carries an empty "params"
    // object.
    fields["params"] = nlohmann::ordered_json::object();
    for (const auto& [key, number] : params) {
        fields["params"][key] = number;
    }
    log_.Append("appevents", name, fields);
}

}  // namespace platform
