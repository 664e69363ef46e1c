// The input script reader: accepted events lie in frame order with positions on the screen, and
// each one written out and read again is the same event.

#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "platform/input/ScriptInput.h"

namespace {

bool SameEvent(const platform::InputEvent& a, const platform::InputEvent& b) {
    using Type = platform::InputEvent::Type;
    const bool pointer = a.type == Type::Down || a.type == Type::Move || a.type == Type::Up;
    return a.frame == b.frame && a.type == b.type &&
           (pointer ? a.position == b.position : a.key == b.key);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    platform::InputScript script;
    std::string error;
    if (!platform::ParseInputScript(text, "fuzz.jsonl", script, error)) {
        fuzz::Require(error.rfind("fuzz.jsonl:", 0) == 0, "a refusal names the file and line");
        return 0;
    }
    std::string written;
    long previous = 1;
    for (const platform::InputEvent& e : script.events) {
        fuzz::Require(e.frame >= previous, "frames are at least 1 and never go backwards");
        previous = e.frame;
        fuzz::Require(
            e.position.x >= 0 && e.position.x <= 1 && e.position.y >= 0 && e.position.y <= 1,
            "positions are fractions of the screen");
        written += platform::FormatInputEvent(e) + "\n";
    }
    platform::InputScript again;
    fuzz::Require(platform::ParseInputScript(written, "again.jsonl", again, error),
                  "written events read");
    fuzz::Require(again.events.size() == script.events.size(), "as many events come back");
    for (size_t i = 0; i < script.events.size(); ++i) {
        fuzz::Require(SameEvent(script.events[i], again.events[i]),
                      "each event comes back the same");
    }
    return 0;
}
