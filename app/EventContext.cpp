#include "app/EventContext.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <random>
#include <sstream>

#include "gameplay/GamePlayControler.h"
#include "gameplay/LevelDesigner.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/services/DurableFile.h"

namespace scenes {

namespace {
bool IsId(const std::string& text) {
    return text.size() == 32 && text.find_first_not_of("0123456789abcdef") == std::string::npos;
}
}  // namespace

std::string MakeRandomId() {
    std::random_device device;
    char text[33];
    for (int i = 0; i < 4; ++i) {
        std::snprintf(text + 8 * i, 9, "%08x", static_cast<unsigned>(device()));
    }
    return std::string(text, 32);
}

std::string LoadOrMakeInstallId(const std::string& dataDir) {
    const std::string path = dataDir + "/install-id";
    std::ifstream in(path);
    std::string stored;
    if (in && std::getline(in, stored) && IsId(stored)) {
        return stored;
    }
    const std::string id = MakeRandomId();
    std::string error;
    if (!platform::ReplaceFileDurably(path, id + "\n", error)) {
        platform::Log::Warning("the install id could not be stored (" + error +
                               "); this run's events carry one of their own");
    }
    return id;
}

std::string UtcNow() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const long millis = static_cast<long>(
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() %
        1000);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
    char full[40];
    std::snprintf(full, sizeof full, "%s.%03ldZ", text, millis);
    return full;
}

EventContext::EventContext(platform::Engine& engine, std::string installId, std::string sessionId)
    : engine_(engine), installId_(std::move(installId)), sessionId_(std::move(sessionId)) {}

void EventContext::AddTo(nlohmann::ordered_json& line) {
    line["utc"] = UtcNow();
    line["install"] = installId_;
    line["session"] = sessionId_;
    line["build"] = JR_VERSION;
    auto* bootstrap = engine_.FindObjectOfType<game::GamePlayControler>();
    if (bootstrap == nullptr || !bootstrap->gameControler) {
        return;
    }
    if (scene_.Get() != bootstrap) {
        // A new load of a level: the same level again is its next attempt in this session.
        scene_ = bootstrap;
        const int level = bootstrap->gameControler->CurrentLevel();
        attempt_ = level == level_ ? attempt_ + 1 : 1;
        level_ = level;
    }
    if (auto* designer = engine_.FindObjectOfType<game::LevelDesigner>()) {
        line["stage"] = designer->levelIndex;
    }
    line["attempt"] = attempt_;
}

}  // namespace scenes
