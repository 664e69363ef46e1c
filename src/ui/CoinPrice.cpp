#include "ui/CoinPrice.h"

#include <cmath>
#include <memory>
#include <numbers>

#include "platform/core/Engine.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "state/GameControler.h"
#include "ui/MenuHud.h"

namespace game {

namespace {

constexpr float kShakeHertz = 12.0f;

}  // namespace

void CoinPrice::OnStart() {
    hud_ = MenuHud::Find(GetEngine());
    shaken_ = GetComponent<platform::ui::RectTransform>();
    restAlpha_.clear();
    for (const auto& graphic : dimmed) {
        restAlpha_.push_back(graphic ? graphic->color.a : 1.0f);
    }
    if (platform::SceneObject* shown = note.Get()) {
        shown->SetActive(false);
    }
    SetDimmed(!Affordable());
}

bool CoinPrice::Affordable() const {
    std::shared_ptr<GameControler> state = MenuHud::GameState(hud_);
    return !state || state->CoinCount() >= price;
}

void CoinPrice::Refuse() {
    if (platform::ui::RectTransform* rect = shaken_.Get()) {
        if (shakeLeft_ <= 0.0f) {
            restPosition_ = rect->anchoredPosition;
        }
        shakeLeft_ = kShakeSeconds;
    }
    if (platform::SceneObject* shown = note.Get()) {
        shown->SetActive(true);
        noteLeft_ = kNoteSeconds;
    }
}

void CoinPrice::OnUpdate() {
    SetDimmed(!Affordable());
    const float dt = GetTime().unscaledDeltaTime;
    if (shakeLeft_ > 0.0f) {
        shakeLeft_ -= dt;
        if (shakeLeft_ <= 0.0f) {
            EndShake();
        } else if (platform::ui::RectTransform* rect = shaken_.Get()) {
            // A sideways wobble that dies away, as a head shakes "no".
            const float elapsed = kShakeSeconds - shakeLeft_;
            const float swing = std::sin(2.0f * std::numbers::pi_v<float> * kShakeHertz * elapsed);
            rect->anchoredPosition =
                restPosition_ +
                platform::Vector2(kShakeUnits * swing * shakeLeft_ / kShakeSeconds, 0.0f);
        }
    }
    if (noteLeft_ > 0.0f) {
        noteLeft_ -= dt;
        if (noteLeft_ <= 0.0f) {
            if (platform::SceneObject* shown = note.Get()) {
                shown->SetActive(false);
            }
        }
    }
}

void CoinPrice::OnDisable() {
    EndShake();
}

void CoinPrice::EndShake() {
    if (shakeLeft_ != 0.0f) {
        if (platform::ui::RectTransform* rect = shaken_.Get()) {
            rect->anchoredPosition = restPosition_;
        }
    }
    shakeLeft_ = 0.0f;
}

void CoinPrice::SetDimmed(bool dim) {
    dimmed_ = dim;
    for (size_t i = 0; i < dimmed.size() && i < restAlpha_.size(); ++i) {
        if (platform::ui::Graphic* graphic = dimmed[i].Get()) {
            graphic->color.a = restAlpha_[i] * (dim ? kDimmedAlpha : 1.0f);
        }
    }
}

}  // namespace game
