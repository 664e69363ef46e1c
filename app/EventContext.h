#pragma once
// The fields every line of the event log ends with: the UTC time, the install (an id made once
// and kept in the data folder), the session (an id made at each start), the build, and the stage
// and attempt of the level being played. The time and the ids differ from run to run; tests
// that compare logs of two runs mask "utc", "install" and "session" (and "realSeconds").

#include <nlohmann/json.hpp>
#include <string>

#include "platform/core/Ref.h"

namespace platform {
class Engine;
}
namespace game {
class GamePlayControler;
}

namespace scenes {

// The install id kept in <dataDir>/install-id, made (and stored) when there is none yet or the
// file does not hold one. A file that cannot be written leaves an id for this run only.
std::string LoadOrMakeInstallId(const std::string& dataDir);
// A fresh random id: 32 hexadecimal digits.
std::string MakeRandomId();
// Now, as 2027-01-03T04:05:06.789Z.
std::string UtcNow();

class EventContext {
  public:
    EventContext(platform::Engine& engine, std::string installId, std::string sessionId);
    void AddTo(nlohmann::ordered_json& line);

  private:
    platform::Engine& engine_;
    std::string installId_;
    std::string sessionId_;
    platform::Ref<game::GamePlayControler> scene_;
    int level_ = 0;
    int attempt_ = 0;
};

}  // namespace scenes
