#pragma once
// The coin reward animation: throws ten coin images out from its own position into a random
// spread, holds each for half a second and lets it fly to the object tagged "CoinContainer",
// where it vanishes, with a light haptic tick for every coin thrown. Decoration only: the balance
// is counted up by the HUD.
//
// Coins move by a fixed 20 % of the remaining way per frame. Positions are kept in the animation
// object's local space; on user-interface objects the coin's rectangle follows that position
// (anchored position) and the flight target is the container's on-screen centre taken into the
// same space, so the coins fly to where the player sees the balance.

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Template.h"

namespace game {

class CoinAnimation : public platform::Component {
  public:
    static constexpr const char* kCoinContainerTag = "CoinContainer";
    static constexpr int kCoinsPerAnimation = 10;
    static constexpr float kStepFraction = 0.2f;
    static constexpr float kArrivalDistance = 1.0f;
    static constexpr float kThrowInterval = 0.01f;
    static constexpr float kHoldTime = 0.5f;

    platform::TemplatePtr coin;
    platform::Ref<platform::SceneObject> coinContainer;
    float maxPosX = 100.0f;
    float maxPosY = 100.0f;

    void OnStart() override;

  private:
    void AddCoin();
    // The container's position in this object's local space, as of now.
    platform::Vector3 FlightTarget() const;

    platform::Routine _UpdateCoins();
    platform::Routine _MoveCoin(platform::Ref<platform::SceneObject> tf, platform::Vector3 pos);
};

}  // namespace game
