#include "gameplay/Multiplier.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "feedback/EaseObjectScript.h"
#include "gameplay/Ball.h"
#include "gameplay/GamePlayControler.h"
#include "gameplay/HitEffects.h"
#include "platform/core/Engine.h"
#include "platform/physics/Collision.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TextMesh.h"

namespace game {

// The cast comes before the division, since integer division would drop the tenths. With
// multiplierIndex 2, three hits give 0.3 + 2 = 2.3.
float Multiplier::Value() const {
    return static_cast<float>(hitCount) / 10.0f + static_cast<float>(multiplierIndex);
}

std::string Multiplier::FormatValue(float value) {
    char text[64];
    // The largest float prints 39 digits before the point, so with sign and decimal it still fits
    // in 64 characters.
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(value));
    return text;
}

int Multiplier::RoundedMultiplier(float value) {
    // Ties go to the even neighbour under the default rounding mode.
    const double rounded = std::nearbyint(static_cast<double>(value));
    // A base value far outside the integer range (bad scene data) saturates instead of
    // overflowing.
    if (!(rounded > static_cast<double>(std::numeric_limits<int>::min()))) {
        // The negated test also brings NaN here, as comparisons with NaN are false; casting NaN to
        // int would be undefined.
        return std::numeric_limits<int>::min();
    }
    if (rounded >= static_cast<double>(std::numeric_limits<int>::max())) {
        return std::numeric_limits<int>::max();
    }
    return static_cast<int>(rounded);
}

void Multiplier::OnStart() {
    gpc = GetEngine().FindObjectOfType<GamePlayControler>();
    // With hitCount still 0 this is the same number that Value() gives.
    if (tm) {
        tm->text = FormatValue(static_cast<float>(multiplierIndex));
    }
}

void Multiplier::OnCollisionEnter(const platform::Collision& collision) {
    if (collision.object) {
        HandleContact(*collision.object);
    }
}

void Multiplier::HandleContact(platform::SceneObject& other) {
    if (!other.CompareTag(HitEffects::kBallTag)) {
        return;
    }
    Ball* ball = other.GetComponent<Ball>();
    // A ball already on its way out has spent its hit (it met another block this frame).
    if (!ball || !ball->shoot || other.PendingDestroy()) {
        return;
    }
    const platform::Color color =
        ball->mr ? ball->mr->material()->color : Ball::ColorForType(ball->ballType);
    hitCount += 1;
    if (tm) {
        tm->text = FormatValue(Value());
    }
    EaseObjectScript::EasyEaseSize(*this, &Owner(), platform::Vector3(0.95f),
                                   platform::Vector3(1.0f), 0.1f, 0.0f, HitEffects::kGrowCurve);
    platform::Transform& ballTransform = other.GetTransform();
    Hit(ballTransform, color);
    const platform::Vector3 at = ballTransform.Position();
    GetEngine().Destroy(&other);
    HitEffects::Splash(GetEngine(), splatter01, {at.x, at.y, GetTransform().Position().z - 3.0f},
                       color);
    if (hitCount >= kHitsToBreak) {
        GetEngine().Destroy(&Owner());
    }
    if (!gpc) {
        gpc = GetEngine().FindObjectOfType<GamePlayControler>();
    }
    if (gpc && gpc->gameControler && !gpc->gameControler->CoinsPaid()) {
        gpc->gameControler->SetMultiplyer(RoundedMultiplier(Value()));
    }
    HitEffects::TapFeedback();
}

void Multiplier::Hit(platform::Transform& hitObject, const platform::Color& col) {
    const platform::Vector3 h = hitObject.Position();
    const float z = GetTransform().Position().z - 1.0f;
    HitEffects::Splash(GetEngine(), splatter01, {h.x, h.y, z}, col);
    // The random point is scaled by kBigSplatOffset, so the big splat lands within half a unit of
    // the ball instead of exactly on it.
    const platform::Vector2 p = GetRandom().InsideUnitCircle();
    HitEffects::BigSplat(*this, GetTransform(), splatter,
                         {h.x + kBigSplatOffset * p.x, h.y + kBigSplatOffset * p.y, z}, col);
    HitEffects::SmallSplats(GetTransform(), splatter, h, z, col);
}

}  // namespace game
