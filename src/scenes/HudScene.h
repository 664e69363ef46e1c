#pragma once
// The HUD of a gameplay scene: the level texts and the five progress markers at the top, the coin
// balance with its coin icon (the object tagged "CoinContainer"), the score, the start-up group
// with its instructions, the skip button with its price, the two result panels with their coin
// counters, multiplier label and buttons, the "Tap to continue" notice with the countdown that
// resumes a paused run (ResumeCountdown), and the start overlay. The
// scene brings its own event system.
//
// The gameplay scene builder makes an empty object for the HUD (its slot, a root of the scene
// being built) and calls BuildHud on it; the slot becomes the HUD's canvas. The pointers returned
// are owned by the scene and valid while it lives; keep Refs to hold them across frames.

#include "platform/core/SceneObject.h"

namespace platform::ui {
class Text;
}

namespace game {
class MainMenuControler;
class RestartGame;
class ResumeCountdown;
class SkipLevelButton;
class StartGame;
}  // namespace game

namespace scenes {

struct HudParts {
    game::MainMenuControler* menu = nullptr;
    game::RestartGame* levelCompleteButton = nullptr;
    game::RestartGame* gameOverButton = nullptr;
    game::SkipLevelButton* skipButton = nullptr;
    game::StartGame* startOverlay = nullptr;
    game::ResumeCountdown* resume = nullptr;
    platform::SceneObject* coinContainer = nullptr;  // tagged "CoinContainer"
    platform::ui::Text* skipPrice = nullptr;
};

// The right column under the coin balance, top to bottom: the centres (from the top edge, in
// reference units) of the gear, the cart and the skip button, spaced so none touches another.
inline constexpr float kRightColumnY[3] = {-220.0f, -370.0f, -510.0f};

// How far a panel keeps from the safe area's edges when it has to be shrunk to fit, in
// reference units.
inline constexpr float kPanelMargin = 16.0f;

// Draw order of the HUD canvas: over the gameplay view and its joystick.
inline constexpr int kHudSortOrder = 10;

HudParts BuildHud(platform::SceneObject& slot);

}  // namespace scenes
