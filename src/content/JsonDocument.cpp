#include "content/JsonDocument.h"

#include <algorithm>

namespace scenes {

namespace {

std::string Place(const std::string& text, size_t at) {
    size_t line = 1, lineStart = 0;
    for (size_t i = 0; i < at; ++i) {
        if (text[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(at - lineStart + 1);
}

// The library's texts read "[json.exception.<kind>] <what>"; a parse error's <what> starts
// "parse error at line L, column C: " before the reason.
std::string Reason(const nlohmann::json::exception& e) {
    std::string why = e.what();
    const size_t bracket = why.find("] ");
    why = bracket == std::string::npos ? why : why.substr(bracket + 2);
    const size_t colon = why.find(": ");
    return why.rfind("parse error", 0) == 0 && colon != std::string::npos ? why.substr(colon + 2)
                                                                          : why;
}

}  // namespace

bool ParseJsonDocument(const std::string& text, nlohmann::json& document, std::string& error) {
    try {
        document = nlohmann::json::parse(text);
        return true;
    } catch (const nlohmann::json::parse_error& e) {
        // `byte` counts from 1 and points at the last character read.
        const size_t at = e.byte == 0 ? 0 : std::min(text.size(), e.byte - 1);
        error = Place(text, at) + ": not valid JSON (" + Reason(e) + ")";
    } catch (const nlohmann::json::exception& e) {
        // A number too large for a double ("number overflow parsing '1e999'") carries no
        // position; its first appearance in the text is where the reader stopped.
        const std::string why = Reason(e);
        const size_t open = why.find('\'');
        const size_t close = why.rfind('\'');
        const size_t at = open != std::string::npos && close > open
                              ? text.find(why.substr(open + 1, close - open - 1))
                              : std::string::npos;
        error = (at == std::string::npos ? std::string() : Place(text, at) + ": ") +
                "not valid JSON (" + why + ")";
    }
    return false;
}

}  // namespace scenes
