
/*
 * Lays the children out from two parallel lists, ballAngle for where each ball should be and
 * curAngle for where it is now. Each frame spins the ring, lays it out anew if the child count
 * changed, eases the angles, lifts the ring and eases the radius, in that order. AddObjects and
 * Shoot change children and lists together and lay out at once, because RotateObjects indexes both
 * lists by child number.
 */
#include "gameplay/JuggleObjects.h"

#include <algorithm>
#include <cmath>

#include "gameplay/Ball.h"
#include "platform/core/Engine.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"

namespace game {

namespace {
constexpr float kPi = 3.1415927f;
}

void JuggleObjects::OnStart() {
    ballAngle.clear();
    curAngle.clear();
    minYPos = GetTransform().LocalPosition().y;
    if (CheckObjects()) {
        UpdateObjectsInCircle();
    }
}

void JuggleObjects::OnUpdate() {
    RorateObjects();
}

bool JuggleObjects::CheckObjects() const {
    return GetTransform().ChildCount() > 0;
}

void JuggleObjects::UpdateObjectsInCircle() {
    platform::Transform& ring = GetTransform();
    const int n = ring.ChildCount();
    const size_t count = static_cast<size_t>(n);
    // Growing fills new entries with 0 and shrinking drops the tail, so both lists match the child
    // count whatever the caller did to them before.
    ballAngle.resize(count, 0.0f);
    curAngle.resize(count, 0.0f);
    for (int i = 0; i < n; ++i) {
        // Even spacing over a full turn: four balls get 0, pi/2, pi and 3pi/2.
        ballAngle[static_cast<size_t>(i)] =
            ((static_cast<float>(i) * kPi) * 2.0f) / static_cast<float>(n);
        float angle = curAngle[static_cast<size_t>(i)];
        // The ball is placed at its current angle, not its target, so a new layout does not make
        // the balls jump; RotateObjects closes the gap over the next frames.
        ring.GetChild(i).SetLocalPosition(
            {std::cos(angle) * radius, std::sin(angle) * radius, 0.0f});
        // The radius to ease towards is 0.2 per ball, held within 2 to 100: up to 10 balls give 2,
        // and 25 give 5.
        rad = std::clamp(static_cast<float>(n) * 0.2f, 2.0f, 100.0f);
    }
    // Remembered so that RorateObjects notices children that came or went without a layout, such
    // as fired balls leaving at the end of a frame.
    checkCount = n;
}

void JuggleObjects::RorateObjects() {
    if (!CheckObjects()) {
        return;
    }
    platform::Transform& ring = GetTransform();
    const platform::Time& time = GetTime();
    ring.Rotate({0.0f, 0.0f, speed * time.smoothDeltaTime});
    if (ring.ChildCount() != checkCount) {
        UpdateObjectsInCircle();
    }
    RotateObjects();
    // Half the wheel's height is added to the base height. Four settled balls at radius 2 span 4,
    // so the centre sits 2 above minYPos and the lowest ball at minYPos. Local x is forced to 0
    // each frame.
    platform::Vector3 spread = GetCenterPosition();
    platform::Vector3 local = ring.LocalPosition();
    ring.SetLocalPosition({0.0f, minYPos + 0.5f * spread.y, local.z});
    // The radius eases after the balls are placed, so the new value shows in the next layout. It
    // covers deltaTime's share of the gap: from 2 towards 3 in a 0.02 s frame gives 2.02.
    radius = platform::math::Lerp(radius, rad, time.deltaTime);
}

void JuggleObjects::RotateObjects() {
    platform::Transform& ring = GetTransform();
    // The share of the remaining angle covered this frame: half at 0.01 s, all of it at 0.02 s.
    // Angles are eased as plain numbers with no wrap, so a ball going from 0 to 3pi/2 takes the
    // long way round.
    const float step = GetTime().deltaTime * 50.0f;
    const int n = ring.ChildCount();
    for (int i = 0; i < n; ++i) {
        float& angle = curAngle[static_cast<size_t>(i)];
        angle = platform::math::Lerp(angle, ballAngle[static_cast<size_t>(i)], step);
        ring.GetChild(i).SetLocalPosition(
            {std::cos(angle) * radius, std::sin(angle) * radius, 0.0f});
    }
}

platform::Vector3 JuggleObjects::GetCenterPosition() const {
    const platform::Transform& ring = GetTransform();
    const int n = ring.ChildCount();
    if (n == 0) {
        return {0, 0, 0};
    }
    // One ball has no extent and two settled ones lie level, which would drop the ring to its base
    // height. The fixed 4 is the diameter of a ring of radius 2.
    if (n < 3) {
        return {4, 4, 4};
    }
    platform::Vector3 low = ring.GetChild(0).LocalPosition();
    platform::Vector3 high = low;
    for (int i = 1; i < n; ++i) {
        const platform::Vector3& p = ring.GetChild(i).LocalPosition();
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    return high - low;
}

void JuggleObjects::AddObjects(const platform::Color& col, int count) {
    platform::Transform& ring = GetTransform();
    for (int k = 0; k < count; ++k) {
        platform::SceneObject* copy = GetEngine().Instantiate(ballObject, &ring);
        if (copy && copy->GetTransform().ChildCount() > 0) {
            if (auto* renderer = copy->GetTransform()
                                     .GetChild(0)
                                     .Object()
                                     .GetComponent<platform::MeshRenderer>()) {
                renderer->material()->color = col;
            }
        }
        // The new ball starts at angle 0 and sweeps to its slot. If the copy failed, the resize in
        // the layout drops these entries again.
        ballAngle.push_back(0.0f);
        curAngle.push_back(0.0f);
        UpdateObjectsInCircle();
    }
}

// With three children and a count of 2, the first pass fires child 2; the second skips it as
// pending and fires child 1.
void JuggleObjects::Shoot(int type, int count) {
    platform::Transform& ring = GetTransform();
    for (int k = 0; k < count; ++k) {
        // A ball fired earlier in this frame is still a child until the frame ends: fire the
        // last one not yet on its way out, and stop when none is left.
        int n = ring.ChildCount();
        while (n > 0 && ring.GetChild(n - 1).Object().PendingDestroy()) {
            --n;
        }
        if (n == 0) {
            break;
        }
        // Half the height below the centre is the bottom of the wheel: with the ring at y 4 and a
        // height of 4, the shot starts at y 2, and 3 ahead in z.
        platform::Vector3 p = ring.Position();
        platform::Vector3 s = GetCenterPosition();
        platform::SceneObject* shot = GetEngine().Instantiate(
            shootBall, {p.x, p.y - 0.5f * s.y, p.z + 3.0f}, platform::Quaternion(1, 0, 0, 0));
        if (shot) {
            shot->GetTransform().SetLocalScale({shootSize, shootSize, 1.7f * shootSize});
            if (Ball* ball = shot->GetComponent<Ball>()) {
                ball->shoot = true;
                ball->ballType = type;
            }
        }
        // The ring ball is spent even when no shot copy could be made.
        GetEngine().Destroy(&ring.GetChild(n - 1).Object());
        // The destroyed ball still counts until the end of the frame, so the layout below puts
        // an entry back; the next frame's step sees the smaller count and lays out anew.
        const size_t last = static_cast<size_t>(n - 1);
        if (last < ballAngle.size()) {
            ballAngle.erase(ballAngle.begin() + static_cast<std::ptrdiff_t>(last));
        }
        if (last < curAngle.size()) {
            curAngle.erase(curAngle.begin() + static_cast<std::ptrdiff_t>(last));
        }
        UpdateObjectsInCircle();
    }
}

void JuggleObjects::DestroyAllBalls() {
    platform::Transform& ring = GetTransform();
    platform::Random& random = GetRandom();
    // Four balls A to D take three passes: A and C leave first, then B, then D. The random draws
    // follow that order too.
    while (ring.ChildCount() > 0) {
        // Detaching while walking the children skips some, hence the outer loop.
        for (int i = 0; i < ring.ChildCount(); ++i) {
            platform::Transform& child = ring.GetChild(i);
            // A ball without a Rigidbody is detached all the same, but gets no velocity and uses
            // up no random draws.
            if (auto* body = child.Object().GetComponent<platform::Rigidbody>()) {
                body->isKinematic = false;
                float up = random.Range(5.0f, 10.0f);
                float forward = random.Range(15.0f, 20.0f);
                body->SetVelocity({0.0f, up, forward});
            }
            child.SetParent(nullptr, true);
        }
    }
}

}  // namespace game
