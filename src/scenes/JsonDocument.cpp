#include "scenes/JsonDocument.h"

#include <algorithm>

namespace scenes {

bool ParseJsonDocument(const std::string& text, nlohmann::json& document, std::string& error) {
    try {
        document = nlohmann::json::parse(text);
        return true;
    } catch (const nlohmann::json::parse_error& e) {
        // `byte` counts from 1 and points at the last character read.
        const size_t at = e.byte == 0 ? 0 : std::min(text.size(), e.byte - 1);
        size_t line = 1, lineStart = 0;
        for (size_t i = 0; i < at; ++i) {
            if (text[i] == '\n') {
                ++line;
                lineStart = i + 1;
            }
        }
        const size_t column = at - lineStart + 1;
        // The library's text reads "[json.exception...] parse error at line L, column C: why".
        std::string why = e.what();
        const size_t colon = why.find(": ");
        why = colon == std::string::npos ? std::string("syntax error") : why.substr(colon + 2);
        error = "line " + std::to_string(line) + ", column " + std::to_string(column) +
                ": not valid JSON (" + why + ")";
        return false;
    }
}

}  // namespace scenes
