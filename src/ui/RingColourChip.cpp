/*
 * Mirrors the runner's ring kind and coin count, redrawing only what differs from shownKind and
 * shownCoins. ShowKind sets the disc and symbol and restarts the disc's pulse. OnUpdate ages the
 * pulse and bump timers, detects changes and turns both ages into scales.
 */
#include "ui/RingColourChip.h"

#include <algorithm>

#include "gameplay/Ball.h"
#include "gameplay/BallPalette.h"
#include "gameplay/KindSymbols.h"
#include "gameplay/PlayerControler.h"
#include "platform/core/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "state/Assists.h"

namespace game {

namespace {

// 1 at the start of a pulse, easing back to 0.
float Swell(float age, float length) {
    // The clamp keeps a finished pulse at 0; beyond t = 1 the square would grow again. Halfway
    // through, the result is 0.25.
    const float t = std::clamp(age / length, 0.0f, 1.0f);
    return (1.0f - t) * (1.0f - t);
}

void ScaleOf(platform::Component& component, float scale) {
    component.GetTransform().SetLocalScale({scale, scale, 1.0f});
}

}  // namespace

float RingColourChip::PulseProgress() const {
    return std::clamp(pulseAge / kPulseSeconds, 0.0f, 1.0f);
}

void RingColourChip::OnStart() {
    runner = GetEngine().FindObjectOfType<PlayerControler>();
    palette = GetEngine().FindObjectOfType<BallPalette>();
    ShowKind(runner ? runner->ballType : PlayerControler::noBallType);
    pulseAge = kPulseSeconds;  // no pulse for the grey of the start
}

void RingColourChip::ShowKind(int kind) {
    shownKind = kind;
    pulseAge = 0.0f;
    const bool none = kind == PlayerControler::noBallType;
    if (disc) {
        // The scene's palette decides the colour if there is one, otherwise the ball type's own
        // colour is used.
        disc->color =
            none ? kNoKindColor : (palette ? palette->ColorFor(kind) : Ball::ColorForType(kind));
    }
    if (symbol) {
        const auto shape = BallSymbol(kind);
        const bool show = !none && Assists::ColourBlind() && shape;
        symbol->Owner().SetActive(show);
        if (show) {
            symbol->SetSprite(symbolSprites[static_cast<size_t>(*shape)]);
        }
    }
}

void RingColourChip::OnUpdate() {
    // Unscaled time lets the pulses play out even while game time is slowed or stopped.
    const float dt = GetTime().unscaledDeltaTime;
    pulseAge += dt;
    bumpAge += dt;
    if (runner) {
        const bool symbolWanted = Assists::ColourBlind();
        const bool symbolShown = symbol && symbol->Owner().ActiveSelf();
        // The symbol's active state tells whether the colour-blind switch was flipped since the
        // last draw. The no-kind case is left out because its symbol stays hidden, which would
        // otherwise count as a difference every frame and keep restarting the pulse.
        if (runner->ballType != shownKind ||
            (symbol && runner->ballType != PlayerControler::noBallType &&
             symbolWanted != symbolShown)) {
            ShowKind(runner->ballType);
        }
        if (runner->coinCount != shownCoins) {
            // shownCoins starts at -1, so the first count appears without a bump, and a falling
            // count only changes the text.
            if (shownCoins >= 0 && runner->coinCount > shownCoins) {
                bumpAge = 0.0f;
            }
            shownCoins = runner->coinCount;
            if (count) {
                count->text = std::to_string(shownCoins);
            }
        }
    }
    if (disc) {
        ScaleOf(*disc, 1.0f + 0.45f * Swell(pulseAge, kPulseSeconds));
    }
    if (count) {
        // The bump is shorter than the disc's pulse, 0.35 x 0.6 = 0.21 seconds, and starts at 1.35
        // times the size.
        ScaleOf(*count, 1.0f + 0.35f * Swell(bumpAge, kPulseSeconds * 0.6f));
    }
}

}  // namespace game
