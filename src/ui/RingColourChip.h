#pragma once
// The HUD chip that shows the kind the runner's ring collects: a disc in that kind's colour (grey
// before the first ball), with the kind's symbol on it while the colour-blind switch is on, and
// the run's coins beside it. The disc pulses when the kind changes (first ball, a dropped ring);
// the number bumps with every coin.

#include <array>
#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace platform {
class Bitmap;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace platform

namespace game {

class BallPalette;
class PlayerControler;

class RingColourChip : public platform::Component {
  public:
    static constexpr platform::Color kNoKindColor{0.55f, 0.55f, 0.6f, 1.0f};
    static constexpr float kPulseSeconds = 0.35f;

    platform::Ref<platform::ui::Image> disc;
    platform::Ref<platform::ui::Image> symbol;
    platform::Ref<platform::ui::Text> count;
    // One sprite per platform::SymbolShape, in its order.
    std::array<std::shared_ptr<const platform::Bitmap>, 4> symbolSprites;

    // The kind the chip shows (the runner's noBallType before the first ball).
    int ShownKind() const { return shownKind; }
    // 0 to 1: how far into its pulse the disc is; 1 once it has settled.
    float PulseProgress() const;

    void OnStart() override;
    void OnUpdate() override;

  private:
    void ShowKind(int kind);

    platform::Ref<PlayerControler> runner;
    platform::Ref<BallPalette> palette;
    int shownKind = -1;
    int shownCoins = -1;
    float pulseAge = kPulseSeconds;
    float bumpAge = kPulseSeconds;
};

}  // namespace game
