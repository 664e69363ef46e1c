/*
 * Settles the block's look and hit count at start, then counts down on ball contacts. OnCreate
 * picks mat, and OnStart recolours it from the palette, puts it on the renderer and fills
 * hitStrength. HandleContact lowers hitStrength, and OnUpdate removes the block once none is left.
 * In an enemy group, Hit also destroys one child for a counted hit, so children and hitStrength
 * fall together.
 */
#include "gameplay/Obstacle.h"

#include <memory>
#include <string>

#include "feedback/EaseObjectScript.h"
#include "gameplay/Ball.h"
#include "gameplay/BallPalette.h"
#include "gameplay/HitEffects.h"
#include "gameplay/SpanEnimies.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/Collision.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TextMesh.h"

namespace game {
namespace {

constexpr int kMaterialSlots = 4;

// The ball's colour: its renderer's, or the colour of its kind when it has none.
platform::Color BallColor(Ball& ball) {
    if (ball.mr) {
        return ball.mr->material()->color;
    }
    return Ball::ColorForType(ball.ballType);
}

}  // namespace

bool Obstacle::Counts(int ballType) const {
    // A block of kind 1 counts only balls of kind 1, while one of kind 10 counts them all.
    return ballType == obstacleColorType || obstacleColorType >= kAnyKind;
}

void Obstacle::OnCreate() {
    // A short list leaves mat and staticMaterial as they were set. An empty list is accepted
    // without a log line.
    if (static_cast<int>(materials.size()) < kMaterialSlots) {
        if (!materials.empty()) {
            platform::Log::Debug("Obstacle '" + Owner().Name() + "' has " +
                                 std::to_string(materials.size()) +
                                 " materials, needs 4; it keeps its own look");
        }
        return;
    }
    // Kinds outside 0 to 2 share the last slot: 10 and -1 both give slot 3.
    const int slot = obstacleColorType >= 0 && obstacleColorType < 3 ? obstacleColorType : 3;
    mat = materials[static_cast<size_t>(slot)];
    // A staticMaterial that is already set wins over the list.
    if (!staticMaterial) {
        staticMaterial = materials[3];
    }
}

void Obstacle::WearBallPalette() {
    const BallPalette* palette = GetEngine().FindObjectOfType<BallPalette>();
    if (!palette || !mat || obstacleColorType < 0 || obstacleColorType > 2) {
        return;
    }
    const platform::Color colour = palette->ColorFor(obstacleColorType);
    if (mat->color != colour) {
        // mat points to a material that other holders of the list entry may share, so the new
        // colour goes on a private copy. A block whose colour already matches keeps the shared
        // one.
        auto own = std::make_shared<platform::Material>(*mat);
        own->color = colour;
        mat = std::move(own);
    }
}

void Obstacle::OnStart() {
    // Before the body and the enemies put the kind's material on.
    WearBallPalette();
    if (mr) {
        const platform::MaterialPtr& look = staticObstacle ? staticMaterial : mat;
        if (look) {
            mr->SetSharedMaterial(look);
        }
    }
    if (enimyContainer && obstacleType != 0) {
        if (auto* group = enimyContainer->GetComponent<SpanEnimies>()) {
            group->SpawnOnce();
        }
        // The child count replaces the configured strength: six enemies mean six counted hits. A
        // group without a container keeps its configured value.
        strength = enimyContainer->GetTransform().ChildCount();
    }
    hitStrength = strength;
    ShowHits();
    if (staticObstacle && tm) {
        tm->Owner().SetActive(false);
    }
}

void Obstacle::OnUpdate() {
    ShowHits();
    // Several balls can hit between two updates and take the count below zero, hence the test for
    // zero or less. A group that starts with no enemies goes on its first update.
    if (hitStrength <= 0) {
        GetEngine().Destroy(&Owner());
    }
}

void Obstacle::ShowHits() {
    if (tm) {
        tm->text = std::to_string(hitStrength);
    }
}

void Obstacle::OnCollisionEnter(const platform::Collision& collision) {
    if (collision.object) {
        HandleContact(*collision.object);
    }
}

void Obstacle::HandleContact(platform::SceneObject& other) {
    if (!other.CompareTag(HitEffects::kBallTag) || staticObstacle) {
        return;
    }
    Ball* ball = other.GetComponent<Ball>();
    // A ball already on its way out has spent its hit (it met another block this frame).
    if (!ball || !ball->shoot || other.PendingDestroy()) {
        return;
    }
    const platform::Color color = BallColor(*ball);
    platform::Transform& ballTransform = other.GetTransform();
    // A ball of another kind skips this part and leaves hitStrength alone, but is still used up
    // below.
    if (Counts(ball->ballType)) {
        hitStrength -= 1;
        EaseObjectScript::EasyEaseSize(*this, &Owner(), platform::Vector3(0.95f),
                                       platform::Vector3(1.0f), 0.1f, 0.0f, HitEffects::kGrowCurve);
        Hit(ballTransform, color);
        HitEffects::TapFeedback();
    }
    const platform::Vector3 at = ballTransform.Position();
    GetEngine().Destroy(&other);
    HitEffects::Splash(GetEngine(), splatter01, {at.x, at.y, GetTransform().Position().z - 3.0f},
                       color);
}

void Obstacle::Hit(platform::Transform& hitObject, const platform::Color& col) {
    if (obstacleType != 0) {
        if (!enimyContainer) {
            return;
        }
        // The last enemy still standing: one destroyed earlier this frame is still a child.
        platform::Transform& enemies = enimyContainer->GetTransform();
        // Walking back from the end finds a different enemy for each ball in a frame: of five
        // children, the first ball takes index 4, and the second skips it and takes index 3.
        for (int i = enemies.ChildCount() - 1; i >= 0; --i) {
            platform::SceneObject& enemy = enemies.GetChild(i).Object();
            if (enemy.PendingDestroy()) {
                continue;
            }
            HitEffects::Splash(GetEngine(), splatter01,
                               enemy.GetTransform().Position() + platform::Vector3(0, 2, 0), col);
            GetEngine().Destroy(&enemy);
            return;
        }
        // No enemy is left to take, so the block goes now without waiting for hitStrength to reach
        // zero.
        GetEngine().Destroy(&Owner());
        return;
    }
    const platform::Vector3 h = hitObject.Position();
    const float z = GetTransform().Position().z - 1.0f;
    HitEffects::Splash(GetEngine(), splatter01, {h.x, h.y, z}, col);
    HitEffects::BigSplat(*this, GetTransform(), splatter, {h.x, h.y, z}, col);
    HitEffects::SmallSplats(GetTransform(), splatter, h, z, col);
}

}  // namespace game
