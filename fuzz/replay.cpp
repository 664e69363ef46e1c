// The replay reader: a replay plays the seed it names (never a seed cut to fit), within what
// --seed accepts, and its header written again reads back the same.

#include <cstdint>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "FuzzCheck.h"
#include "platform/core/Random.h"
#include "platform/input/ScriptInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    platform::InputScript script;
    std::string error;
    if (!platform::ParseInputScript(text, "replay.jsonl", script, error) || !script.header) {
        return 0;
    }
    // The header stands on the first line that is not blank; read its seed independently.
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line) && line.find_first_not_of(" \t\r") == std::string::npos) {
    }
    const nlohmann::json first = nlohmann::json::parse(line, nullptr, false);
    fuzz::Require(first.is_object() && first.contains("replay"), "the header is the first line");
    fuzz::Require(first["seed"].is_number_unsigned(), "the seed is a whole number");
    fuzz::Require(first["seed"].get<std::uint64_t>() == script.header->seed,
                  "the replay plays the seed it names");
    fuzz::Require(script.header->seed <= platform::kLargestSeed, "the seed is one --seed accepts");

    platform::InputScript again;
    const std::string closing =
        script.header->format >= 2 ? "\n" + platform::FormatReplayEnd(1) : std::string();
    fuzz::Require(platform::ParseInputScript(platform::FormatReplayHeader(*script.header) + closing,
                                             "again.jsonl", again, error) &&
                      again.header,
                  "a written header reads");
    fuzz::Require(again.header->seed == script.header->seed &&
                      again.header->version == script.header->version &&
                      again.header->scene == script.header->scene &&
                      again.header->format == script.header->format,
                  "the header comes back the same");
    return 0;
}
