#include "platform/input/ScriptInput.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/core/Random.h"
#include "platform/core/RegularFile.h"

namespace platform {

namespace {
struct TypeName {
    InputEvent::Type type;
    const char* name;
};
constexpr TypeName kTypes[] = {
    {InputEvent::Type::Down, "down"},    {InputEvent::Type::Move, "move"},
    {InputEvent::Type::Up, "up"},        {InputEvent::Type::KeyDown, "key_down"},
    {InputEvent::Type::KeyUp, "key_up"}, {InputEvent::Type::Foreground, "foreground"}};

bool IsPointer(InputEvent::Type t) {
    return t == InputEvent::Type::Down || t == InputEvent::Type::Move || t == InputEvent::Type::Up;
}

bool ReadFraction(const nlohmann::json& j, const char* field, float& out, std::string& why) {
    if (!j.contains(field)) {
        why = std::string("field '") + field + "' is missing";
        return false;
    }
    if (!j[field].is_number()) {
        why = std::string("field '") + field + "' must be a number";
        return false;
    }
    double v = j[field].get<double>();
    // Written as a negated range test so that a NaN would be refused too; both 0 and 1 are
    // accepted.
    if (!(v >= 0.0 && v <= 1.0)) {
        why = std::string("field '") + field + "' must lie in [0, 1] (a fraction of the screen)";
        return false;
    }
    out = static_cast<float>(v);
    return true;
}

// A frame number from 1 to kLargestScriptFrame; read unsigned first, so 2^63 does not wrap.
bool ReadFrameNumber(const nlohmann::json& j, const char* field, long& out, std::string& why) {
    auto found = j.find(field);
    bool ok = found != j.end() && found->is_number_integer();
    if (ok && found->is_number_unsigned()) {
        const auto n = found->get<std::uint64_t>();
        ok = n >= 1 && n <= static_cast<std::uint64_t>(kLargestScriptFrame);
    } else if (ok) {
        const auto n = found->get<std::int64_t>();
        ok = n >= 1 && n <= kLargestScriptFrame;
    }
    if (!ok) {
        why = std::string("field '") + field + "' must be a whole number from 1 to " +
              std::to_string(kLargestScriptFrame);
        return false;
    }
    out = static_cast<long>(found->get<std::int64_t>());
    return true;
}

bool ParseEvent(const nlohmann::json& j, InputEvent& e, std::string& why) {
    if (!j.is_object()) {
        why = "the line is not a JSON object";
        return false;
    }
    if (!ReadFrameNumber(j, "frame", e.frame, why)) {
        return false;
    }
    if (!j.contains("type") || !j["type"].is_string()) {
        why = "field 'type' must be one of down, move, up, key_down, key_up, foreground";
        return false;
    }
    std::string type = j["type"].get<std::string>();
    auto it = std::find_if(std::begin(kTypes), std::end(kTypes),
                           [&](const TypeName& t) { return type == t.name; });
    if (it == std::end(kTypes)) {
        why = "field 'type' has unknown value \"" + type +
              "\" (expected down, move, up, key_down, key_up or foreground)";
        return false;
    }
    e.type = it->type;
    if (IsPointer(e.type)) {
        return ReadFraction(j, "x", e.position.x, why) && ReadFraction(j, "y", e.position.y, why);
    }
    if (e.type == InputEvent::Type::Foreground) {
        return true;
    }
    if (!j.contains("key") || !j["key"].is_string() ||
        !ParseKey(j["key"].get<std::string>(), e.key)) {
        why =
            "field 'key' must name a key (left, right, up, down, a, d, w, s, space, escape, "
            "return, f12)";
        return false;
    }
    return true;
}
}  // namespace

bool ParseInputScript(const std::string& text, const std::string& fileName, InputScript& script,
                      std::string& error) {
    script = InputScript{};
    std::istringstream in(text);
    std::string line;
    int lineNumber = 0;
    while (std::getline(in, line)) {
        ++lineNumber;
        if (line.find_first_not_of(" \t\r") == std::string::npos) {
            continue;
        }
        auto fail = [&](const std::string& why) {
            error = fileName + ":" + std::to_string(lineNumber) + ": " + why;
            return false;
        };
        nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
        if (j.is_discarded()) {
            return fail("not valid JSON");
        }
        if (script.recordedFrames) {
            return fail("field 'replayEnd' must stand on the last line");
        }
        if (j.is_object() && j.contains("replayEnd")) {
            if (!script.header || script.header->format < 2) {
                return fail("field 'replayEnd' closes a replay of format 2 or later");
            }
            long frames = 0;
            std::string why;
            if (!ReadFrameNumber(j, "replayEnd", frames, why)) {
                return fail(why);
            }
            if (!script.events.empty() && script.events.back().frame > frames) {
                return fail("field 'replayEnd' says " + std::to_string(frames) +
                            " frames were recorded, but an event stands at frame " +
                            std::to_string(script.events.back().frame));
            }
            script.recordedFrames = frames;
            continue;
        }
        if (j.is_object() && j.contains("replay")) {
            if (script.header || !script.events.empty()) {
                return fail("field 'replay' may only stand on the first line");
            }
            if (!j["replay"].is_number_unsigned() || j["replay"].get<std::uint64_t>() < 1) {
                return fail("field 'replay' must be the format number, 1 to " +
                            std::to_string(kReplayFormat));
            }
            if (j["replay"].get<std::uint64_t>() > static_cast<std::uint64_t>(kReplayFormat)) {
                return fail("field 'replay': the replay is of format " +
                            std::to_string(j["replay"].get<std::uint64_t>()) +
                            ", newer than this build reads (" + std::to_string(kReplayFormat) +
                            ")");
            }
            if (!j.contains("version") || !j["version"].is_string()) {
                return fail("field 'version' must be a string");
            }
            if (!j.contains("seed") || !j["seed"].is_number_unsigned() ||
                j["seed"].get<std::uint64_t>() > kLargestSeed) {
                return fail("field 'seed' must be a whole number from 0 to " +
                            std::to_string(kLargestSeed));
            }
            std::string scene;
            if (j.contains("scene")) {
                if (!j["scene"].is_string() || j["scene"].get<std::string>().empty()) {
                    return fail("field 'scene' must be a scene name");
                }
                scene = j["scene"].get<std::string>();
            }
            script.header = ReplayHeader{j["replay"].get<int>(), j["version"].get<std::string>(),
                                         j["seed"].get<std::uint32_t>(), scene};
            continue;
        }
        InputEvent e;
        std::string why;
        if (!ParseEvent(j, e, why)) {
            return fail(why);
        }
        if (!script.events.empty() && e.frame < script.events.back().frame) {
            return fail("field 'frame' goes backwards (events must be in frame order)");
        }
        script.events.push_back(e);
    }
    if (script.header && script.header->format >= 2 && !script.recordedFrames) {
        error = fileName + ":" + std::to_string(lineNumber) +
                ": field 'replayEnd' is missing: the replay was cut short (its closing line "
                "{\"replayEnd\":FRAMES} is not there)";
        return false;
    }
    return true;
}

bool LoadInputScript(const std::string& path, InputScript& script, std::string& error) {
    std::string text;
    bool missing = false;
    if (!ReadRegularFile(path, kInputScriptLimit, text, missing, error)) {
        error = path + ": " + error;
        return false;
    }
    return ParseInputScript(text, path, script, error);
}

std::string FormatInputEvent(const InputEvent& e) {
    nlohmann::ordered_json j;
    j["frame"] = e.frame;
    const char* type = "move";
    for (const auto& t : kTypes) {
        if (t.type == e.type) {
            type = t.name;
        }
    }
    j["type"] = type;
    if (IsPointer(e.type)) {
        j["x"] = e.position.x;
        j["y"] = e.position.y;
    } else if (e.type != InputEvent::Type::Foreground) {
        j["key"] = KeyName(e.key);
    }
    return j.dump();
}

std::string FormatReplayHeader(const ReplayHeader& header) {
    nlohmann::ordered_json j;
    j["replay"] = header.format;
    j["version"] = header.version;
    j["seed"] = header.seed;
    if (!header.scene.empty()) {
        j["scene"] = header.scene;
    }
    return j.dump();
}

std::string FormatReplayEnd(long frames) {
    nlohmann::ordered_json j;
    j["replayEnd"] = frames;
    return j.dump();
}

ScriptInputSource::ScriptInputSource(InputScript script) : script_(std::move(script)) {}

void ScriptInputSource::Sample(long frameNumber, int screenWidth, int screenHeight,
                               InputFrame& frame) {
    // Events of frames already gone (a script that starts late) are applied now, in order.
    while (next_ < script_.events.size() && script_.events[next_].frame <= frameNumber) {
        const InputEvent& e = script_.events[next_++];
        Vector2 pixels(e.position.x * static_cast<float>(screenWidth),
                       e.position.y * static_cast<float>(screenHeight));
        switch (e.type) {
            case InputEvent::Type::Down:
                frame.pointerDown = true;
                frame.pointerPresent = true;
                frame.pointerPosition = pixels;
                break;
            case InputEvent::Type::Move:
                frame.pointerPresent = true;
                frame.pointerPosition = pixels;
                break;
            case InputEvent::Type::Up:
                frame.pointerUp = true;
                frame.pointerPosition = pixels;
                break;
            case InputEvent::Type::KeyDown:
                frame.keysDown.push_back(e.key);
                break;
            case InputEvent::Type::KeyUp:
                frame.keysUp.push_back(e.key);
                break;
            case InputEvent::Type::Foreground:
                frame.returnedToForeground = true;
                break;
        }
    }
}

}  // namespace platform
