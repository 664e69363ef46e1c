/*
 * Watches the runner's coin count each frame and turns every increase into short-lived labels
 * above the runner. OnStart records the starting count; OnUpdate compares against it, calls Spawn,
 * then ages, moves, fades and finally drops the labels in one pass. The pops vector pairs each
 * label with its age and stays in order of creation, which lets Spawn evict the oldest from the
 * front.
 */
#include "ui/CoinPops.h"

#include <algorithm>

#include "gameplay/PlayerControler.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiLayout.h"

namespace game {

namespace {

constexpr float kRise = 140.0f;  // canvas units over a pop's life
constexpr platform::Vector3 kOverHead{0.0f, 2.8f, 0.0f};

}  // namespace

void CoinPops::OnStart() {
    runner = GetEngine().FindObjectOfType<PlayerControler>();
    seenCoins = runner ? runner->coinCount : 0;
}

// Uses runner without a test; OnUpdate calls it only while the runner exists. The position is
// projected once, so a pop rises from where the runner was and does not follow.
void CoinPops::Spawn() {
    platform::Camera* camera = platform::Camera::Main(GetEngine());
    if (!layer || !camera) {
        return;
    }
    if (pops.size() >= kMaxPops) {
        if (pops.front().first) {
            GetEngine().Destroy(&pops.front().first->Owner());
        }
        pops.erase(pops.begin());
    }
    auto* layerRect = layer->GetComponent<platform::ui::RectTransform>();
    if (!layerRect) {
        return;
    }
    const platform::Vector3 screen =
        camera->WorldToScreenPoint(runner->GetTransform().Position() + kOverHead);
    platform::Vector2 local = layerRect->ScreenToLocal({screen.x, screen.y});
    // Pops of balls caught in quick succession fan out instead of piling up.
    static constexpr float kFan[4] = {0.0f, 60.0f, -60.0f, 30.0f};
    // The offsets repeat every four pops: the fifth is back at 0, the sixth at 60.
    local.x += kFan[spawned++ % 4];
    platform::SceneObject& pop =
        platform::ui::UiLayout::CreateAt(*layer, "Pop", {0.5f, 0.5f}, {220, 110}, local);
    platform::ui::Text& text = platform::ui::UiLayout::AddText(pop, kPopText, 76, color);
    text.bold = true;
    pops.emplace_back(&text, 0.0f);
}

void CoinPops::OnUpdate() {
    if (runner && runner->coinCount > seenCoins) {
        // At most three pops per frame. Going from 5 to 10 coins spawns for 5, 6 and 7; seenCoins
        // then jumps to 10, so the other two get no pop later.
        for (int i = seenCoins; i < runner->coinCount && i < seenCoins + 3; ++i) {
            Spawn();
        }
    }
    // Copied even when the count has fallen, so later gains are measured from the lower value.
    if (runner) {
        seenCoins = runner->coinCount;
    }
    const float dt = GetTime().unscaledDeltaTime;
    for (auto& [text, age] : pops) {
        age += dt;
        if (!text) {
            continue;
        }
        const float t = std::clamp(age / kLifetime, 0.0f, 1.0f);
        auto* rect = text->Owner().GetComponent<platform::ui::RectTransform>();
        // Each frame adds its share of the rise: 1/60 s of the 0.7 s life moves the pop about 3.3
        // units.
        rect->anchoredPosition.y += kRise * dt / kLifetime;
        // The fade starts slowly: at half its life a pop still has 75 % of the configured alpha.
        text->color.a = color.a * (1.0f - t * t);
        // Scale starts at 1, peaks near 1.29 at 15 % of the life and eases back to 1.
        const float grow = 1.0f + 0.4f * (1.0f - t) * (1.0f - t) * (t < 0.15f ? t / 0.15f : 1.0f);
        text->Owner().GetTransform().SetLocalScale({grow, grow, 1.0f});
        if (age >= kLifetime) {
            GetEngine().Destroy(&text->Owner());
        }
    }
    // Entries are removed after the loop because erasing inside it would invalidate its iterators.
    // The test also drops pops whose label was destroyed elsewhere.
    pops.erase(
        std::remove_if(pops.begin(), pops.end(),
                       [](const auto& pop) { return pop.second >= kLifetime || !pop.first; }),
        pops.end());
}

}  // namespace game
