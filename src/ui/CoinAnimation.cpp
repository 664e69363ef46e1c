/*
 * Throws a burst of coin copies and drives each through its own coroutine: out to a random spot, a
 * hold, then on to the container and destruction. OnStart looks up the container by tag and starts
 * the throwing loop, which calls AddCoin at short intervals; AddCoin starts one _MoveCoin per
 * copy, so coins overlap in flight and share no state but the container handle. FlightTarget is
 * asked only after that handle has been checked.
 */
#include "ui/CoinAnimation.h"

#include <glm/geometric.hpp>

#include "feedback/Vibration.h"
#include "platform/core/Engine.h"
#include "platform/ui/RectTransform.h"

namespace game {

using platform::Ref;
using platform::SceneObject;
using platform::Vector3;

namespace {

// Writes a coin's local position, and on a UI coin its rectangle's position with it.
void PlaceCoin(SceneObject& coin, const Vector3& local) {
    coin.GetTransform().SetLocalPosition(local);
    if (auto* rect = coin.GetComponent<platform::ui::RectTransform>()) {
        rect->anchoredPosition = {local.x, local.y};
    }
}

}  // namespace

void CoinAnimation::OnStart() {
    coinContainer = GetEngine().FindWithTag(kCoinContainerTag);
    StartRoutine(_UpdateCoins());
}

platform::Routine CoinAnimation::_UpdateCoins() {
    for (int i = 0; i < kCoinsPerAnimation; ++i) {
        AddCoin();
        co_await platform::WaitForSeconds{kThrowInterval};
        Vibration::TapSelectionVibrate();
    }
}

void CoinAnimation::AddCoin() {
    // With no template set the throw ends here, while the loop in _UpdateCoins still runs through
    // its count.
    if (!coin) {
        return;
    }
    // The copy is parented to this object, so the local positions written below and in _MoveCoin
    // share one space with FlightTarget's result.
    SceneObject* copy = GetEngine().Instantiate(coin, &GetTransform());
    if (!copy) {
        return;
    }
    PlaceCoin(*copy, {0.0f, 0.0f, 0.0f});
    const float x = GetRandom().Range(-maxPosX, maxPosX);
    const float y = GetRandom().Range(-maxPosY, maxPosY);
    StartRoutine(_MoveCoin(copy, {x, y, 0.0f}));
}

// Dereferences coinContainer unchecked, so callers must test it first, as _MoveCoin does. Without
// a rectangle on both objects it falls back to converting the container's world position.
Vector3 CoinAnimation::FlightTarget() const {
    auto* ownRect = GetComponent<platform::ui::RectTransform>();
    auto* targetRect = coinContainer->GetComponent<platform::ui::RectTransform>();
    if (ownRect && targetRect) {
        const platform::Vector2 local = ownRect->ScreenToLocal(targetRect->WorldRect().Center());
        return {local.x, local.y, 0.0f};
    }
    return GetTransform().InverseTransformPoint(coinContainer->GetTransform().Position());
}

// The coin is held by handle because it may be destroyed while the routine is suspended; it is
// tested again after each wait.
platform::Routine CoinAnimation::_MoveCoin(Ref<SceneObject> tf, Vector3 pos) {
    while (tf) {
        const Vector3 from = tf->GetTransform().LocalPosition();
        const Vector3 next = from + (pos - from) * kStepFraction;
        // Each step leaves 80 % of the distance, so the coin would creep towards its goal without
        // this snap. From 100 units away, the 21st step leaves about 0.92 and lands the coin
        // exactly.
        if (glm::distance(next, pos) <= kArrivalDistance) {
            PlaceCoin(*tf, pos);
            break;
        }
        PlaceCoin(*tf, next);
        co_await platform::NextFrame{};
    }
    co_await platform::WaitForSeconds{kHoldTime};
    if (!tf) {
        co_return;
    }
    if (!coinContainer) {
        // Nothing to fly to: the scene lacks its coin counter. Let the coin go quietly.
        GetEngine().Destroy(tf.Get());
        co_return;
    }
    // Taken once, after the hold, so a container that moves later is not followed by coins already
    // on their way.
    const Vector3 target = FlightTarget();
    while (tf) {
        const Vector3 from = tf->GetTransform().LocalPosition();
        const Vector3 next = from + (target - from) * kStepFraction;
        if (glm::distance(next, target) <= kArrivalDistance) {
            PlaceCoin(*tf, target);
            GetEngine().Destroy(tf.Get());
            co_return;
        }
        PlaceCoin(*tf, next);
        co_await platform::NextFrame{};
    }
}

}  // namespace game
