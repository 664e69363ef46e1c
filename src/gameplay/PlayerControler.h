#pragma once
// The runner: runs forward once play has started, steers from the player's drag, collects track
// balls of its kind into the juggling ring, fires ring balls on taps (and, past the finish, every
// shootInterval while held) and ends the run through the game state's flags, writing the run's
// coins into the HUD in the same frame.

#include <memory>

#include "gameplay/RunRecord.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Template.h"

namespace platform::ui {
class Joystick;
}
namespace platform {
class Animator;

class SceneObject;
class SkinnedMeshRenderer;
class Material;
}  // namespace platform

namespace game {

class GamePlayControler;
class MainMenuControler;
class JuggleObjects;
class Player;
class AnimationParameters;

class PlayerControler : public platform::Component {
  public:
    static constexpr int noBallType = 100;

    PlayerControler();
    ~PlayerControler() override;

    platform::Ref<GamePlayControler> gpc;
    platform::Ref<MainMenuControler> mmc;
    float speed = 10.0f;
    std::unique_ptr<Player> player;
    platform::Ref<platform::Animator> animator;
    platform::Ref<platform::ui::Joystick> joystick;
    float minXPos = -7.5f;
    float maxXPos = 7.5f;
    platform::Ref<JuggleObjects> jo;
    float clickOffset = 0.2f;
    bool destroyed = false;
    bool levelCoomplete = false;
    float shootInterval = 0.2f;
    platform::TemplatePtr winBlast;
    platform::Ref<platform::SceneObject> instructionText;
    platform::Ref<platform::SkinnedMeshRenderer> smr;
    std::shared_ptr<platform::Material> glowMaterial;
    platform::TemplatePtr sparkle;
    bool buttonPressed = false;
    float initXPos = 0.0f;
    float x = 0.0f;
    int ballType = noBallType;
    float cliickStart = 0.0f;
    float lastTime = 0.0f;
    int coinCount = 0;
    std::shared_ptr<platform::Material> curMaterial;
    bool blink = false;
    // How this run went, for the level's end report (read by the HUD).
    RunRecord runRecord;

    void OnStart() override;
    void OnUpdate() override;
    void OnTriggerEnter(platform::Collider& other) override;

    // The contact rules, by the other object; OnTriggerEnter forwards here.
    void HandleContact(platform::SceneObject& other);

  private:
    void MovementStep();
    void FireStep();
    void WriteHudCoins();
    void EndRecord(const std::string& endedBy);
    platform::Routine Blink();

    std::unique_ptr<AnimationParameters> animatorParameters_;
};

}  // namespace game
