#pragma once
// The price on a button that spends coins (a skip, a shop item). While the balance cannot pay it
// the price is drawn dimmed; a press the balance refuses shakes the button for a moment and
// shows kNotEnoughText on `note` for kNoteSeconds. The owner of the button keeps `price` up to
// date and calls Refuse() when it turns a press down; the balance is the scene's game state.
// Times are real time: the game may be paused behind a shop, or in slow motion.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace platform::ui {
class Graphic;
class RectTransform;
}  // namespace platform::ui

namespace game {

class MainMenuControler;

class CoinPrice : public platform::Component {
  public:
    static constexpr const char* kNotEnoughText = "Not enough coins";
    static constexpr float kNoteSeconds = 1.5f;
    static constexpr float kShakeSeconds = 0.4f;
    static constexpr float kShakeUnits = 18.0f;
    // Of the price's own colour, alpha included.
    static constexpr float kDimmedAlpha = 0.4f;

    int price = 0;
    // The price's text and coin, drawn dimmed while the balance is short.
    std::vector<platform::Ref<platform::ui::Graphic>> dimmed;
    // Hidden until a refusal.
    platform::Ref<platform::SceneObject> note;

    bool Affordable() const;
    bool Dimmed() const { return dimmed_; }
    void Refuse();

    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;

  private:
    void SetDimmed(bool dimmed);
    void EndShake();

    platform::Ref<MainMenuControler> hud_;
    platform::Ref<platform::ui::RectTransform> shaken_;
    std::vector<float> restAlpha_;
    platform::Vector2 restPosition_{0.0f, 0.0f};
    bool dimmed_ = false;
    float shakeLeft_ = 0.0f;
    float noteLeft_ = 0.0f;
};

}  // namespace game
