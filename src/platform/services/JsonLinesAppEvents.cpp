#include "platform/services/JsonLinesAppEvents.h"

#include "platform/services/ShortestFloat.h"

namespace platform {

void JsonLinesAppEvents::Initialise() {
    log_.Append("appevents", "initialise");
}

void JsonLinesAppEvents::LogEvent(const std::string& name, float value,
                                  const AppEventParams& params) {
    LogDetailedEvent(name, value, params, nlohmann::ordered_json::object());
}

void JsonLinesAppEvents::LogDetailedEvent(const std::string& name, float value,
                                          const AppEventParams& params,
                                          const EventFields& details) {
    nlohmann::ordered_json fields;
    // Widened as is, 0.1f would print as 0.10000000149011612.
    fields["value"] = ShortestDoubleForFloat(value);
    fields["params"] = nlohmann::ordered_json::object();
    for (const auto& [key, number] : params) {
        fields["params"][key] = number;
    }
    // After the parameters, so the fields every reader knows keep their places.
    for (const auto& [key, detail] : details.items()) {
        if (!fields.contains(key)) {
            fields[key] = detail;
        }
    }
    log_.Append("appevents", name, fields);
}

}  // namespace platform
