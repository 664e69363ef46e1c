/*
 * Each frame a block compares its hit count with the last one seen, stamps the frame number on a
 * change, then looks for a later stamp among the other glows.
 */
#include "gameplay/MultiplierGlow.h"

#include <cmath>

#include "gameplay/Multiplier.h"
#include "platform/core/Engine.h"
#include "platform/render/MeshRenderer.h"

namespace game {

void MultiplierGlow::OnStart() {
    block = Owner().GetComponent<Multiplier>();
    if (body) {
        baseColor = body->material()->color;
    }
    if (halo) {
        halo->SetActive(false);
    }
}

void MultiplierGlow::OnUpdate() {
    if (!block) {
        return;
    }
    if (block->hitCount != seenHits) {
        seenHits = block->hitCount;
        lastHitFrame = GetEngine().FrameCount();
    }
    // The stamp -1 means never hit. Only a strictly later stamp wins, so blocks hit in the same
    // frame glow together.
    bool latest = lastHitFrame >= 0;
    for (MultiplierGlow* other : GetEngine().FindObjectsOfType<MultiplierGlow>()) {
        if (other != this && other->lastHitFrame > lastHitFrame) {
            latest = false;
        }
    }
    SetGlow(latest);
    if (glowing && body) {
        const float throb = 0.5f + 0.5f * std::sin(static_cast<float>(GetTime().time) * 8.0f);
        // lift runs from 0.35 to 0.55, so a channel of 0.2 moves between 0.48 and 0.64. Starting
        // from baseColor keeps the brightening from piling up.
        const float lift = 0.35f + 0.2f * throb;
        const auto toWhite = [lift](float c) { return c + (1.0f - c) * lift; };
        body->material()->color = {toWhite(baseColor.r), toWhite(baseColor.g), toWhite(baseColor.b),
                                   baseColor.a};
    }
}

void MultiplierGlow::SetGlow(bool on) {
    if (on == glowing) {
        return;
    }
    glowing = on;
    if (halo) {
        halo->SetActive(on);
    }
    if (!on && body) {
        body->material()->color = baseColor;
    }
}

}  // namespace game
