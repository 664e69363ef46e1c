#pragma once
// Parses a whole JSON document from a data file. A syntax error names the line and the column
// where the reader stopped, so a designer can go straight to it.

#include <nlohmann/json.hpp>
#include <string>

namespace scenes {

// On a syntax error returns false and sets `error` to
// "line 12, column 5: not valid JSON (syntax error while parsing object - ...)".
bool ParseJsonDocument(const std::string& text, nlohmann::json& document, std::string& error);

}  // namespace scenes
