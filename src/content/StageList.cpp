#include "content/StageList.h"

#include "content/JsonDocument.h"

namespace scenes {

namespace {

bool PlainJsonFileName(const std::string& file) {
    const std::string suffix = ".json";
    return file.size() > suffix.size() && file.size() <= 255 &&
           file.compare(file.size() - suffix.size(), suffix.size(), suffix) == 0 &&
           file.find('/') == std::string::npos && file.find('\0') == std::string::npos &&
           file[0] != '.';
}

}  // namespace

bool ParseStageList(const std::string& text, const std::string& name,
                    std::vector<std::string>& files, std::string& error) {
    files.clear();
    nlohmann::json root;
    if (!ParseJsonDocument(text, root, error)) {
        error = name + ": " + error;
        return false;
    }
    auto stages = root.is_object() ? root.find("stages") : root.end();
    if (!root.is_object() || stages == root.end() || !stages->is_array()) {
        error = name + ": must be an object with the list \"stages\"";
        return false;
    }
    if (stages->empty() || stages->size() > kMaxStages) {
        error = name + ": stages must name 1 to " + std::to_string(kMaxStages) + " files, not " +
                std::to_string(stages->size());
        return false;
    }
    for (size_t i = 0; i < stages->size(); ++i) {
        const nlohmann::json& entry = (*stages)[i];
        if (!entry.is_string() || !PlainJsonFileName(entry.get_ref<const std::string&>())) {
            error = name + ": stages[" + std::to_string(i) +
                    "] must be a file name in the same folder ending in .json, not " +
                    entry.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
            return false;
        }
        files.push_back(entry.get<std::string>());
    }
    return true;
}

}  // namespace scenes
