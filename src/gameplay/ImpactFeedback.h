#pragma once
// What the player feels when the run ends on a block: a short hit-stop (game time nearly halts
// for a moment of real time), a shake of the camera that dies away, and the block that ended the
// run flashing, then glowing slowly, so the cause is plain on the failure panel's scene while the
// runner falls.
//
// It only watches: the runner's `destroyed` flag and the game state's GameOver. The shake is an
// offset on the shaken transform (the camera under its follow anchor), put back exactly after.
// Everything runs on unscaled time so the hit-stop does not stretch the effects themselves.

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace platform {
class SceneObject;
}

namespace game {

class Obstacle;
class PlayerControler;

class ImpactFeedback : public platform::Component {
  public:
    static constexpr float kHitStopSeconds = 0.09f;
    static constexpr float kHitStopScale = 0.05f;
    static constexpr float kShakeSeconds = 0.45f;
    static constexpr float kShakeAmplitude = 0.45f;
    static constexpr float kFlashSeconds = 1.6f;
    static constexpr float kGlowPeriodSeconds = 1.2f;
    static constexpr float kGlowStrength = 0.6f;
    static constexpr platform::Color kFlashColor{1.0f, 1.0f, 1.0f, 1.0f};

    platform::Ref<platform::SceneObject> shaken;

    bool HitStopping() const { return age < kHitStopSeconds && crashed; }
    // The block being flashed as the cause of the failure, if any.
    Obstacle* Culprit() const { return culprit.Get(); }

    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

  private:
    void React();
    void Shake();
    void Flash();
    void EndHitStop();

    platform::Ref<PlayerControler> runner;
    platform::Ref<Obstacle> culprit;
    platform::Color culpritColor{};
    platform::Vector3 shakenBase{};
    bool reacted = false;
    bool crashed = false;  // reacted to a lost run, not to the win at the closing wall
    bool stopping = false;
    float savedTimeScale = 1.0f;
    float age = 0.0f;
};

}  // namespace game
