#pragma once
// "+1" pops over the runner's head, one for every coin of the run: each rises and fades within
// kLifetime seconds of real time, then goes. They live on a layer of the HUD canvas.

#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace platform::ui {
class Text;
}

namespace game {

class PlayerControler;

class CoinPops : public platform::Component {
  public:
    static constexpr float kLifetime = 0.7f;
    static constexpr const char* kPopText = "+1";
    // At most this many on screen; a run of balls in quick succession reuses the oldest.
    static constexpr size_t kMaxPops = 8;

    // A layer stretched over the canvas; pops are its children.
    platform::Ref<platform::SceneObject> layer;
    platform::Color color{1.0f, 0.9f, 0.3f, 1.0f};

    int LivePops() const { return static_cast<int>(pops.size()); }

    void OnStart() override;
    void OnUpdate() override;

  private:
    void Spawn();

    platform::Ref<PlayerControler> runner;
    int seenCoins = 0;
    int spawned = 0;
    std::vector<std::pair<platform::Ref<platform::ui::Text>, float>> pops;
};

}  // namespace game
