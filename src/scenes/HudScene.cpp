#include "scenes/HudScene.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Template.h"
#include "platform/render/Sprites.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiLayout.h"
#include "scenes/HudAids.h"
#include "scenes/SpriteCache.h"
#include "ui/CoinAnimation.h"
#include "ui/MainMenuControler.h"
#include "ui/RestartGame.h"
#include "ui/SkipLevelButton.h"
#include "ui/StartGame.h"

namespace scenes {

namespace ui = platform::ui;
namespace layout = platform::ui::UiLayout;
using platform::Color;
using platform::SceneObject;
using platform::Vector2;

namespace {

constexpr Color kCoinGold{1.0f, 0.78f, 0.16f, 1.0f};
constexpr Color kPanelColor{0.13f, 0.16f, 0.24f, 0.96f};
constexpr Color kDimColor{0.0f, 0.0f, 0.0f, 0.55f};
constexpr Color kMarkerSlotColor{1.0f, 1.0f, 1.0f, 0.35f};
constexpr Color kMarkerColor{0.35f, 0.85f, 0.45f, 1.0f};
constexpr Color kContinueColor{0.25f, 0.75f, 0.35f, 1.0f};
constexpr Color kRetryColor{0.95f, 0.45f, 0.2f, 1.0f};
constexpr Color kSkipColor{0.3f, 0.55f, 0.95f, 1.0f};
constexpr Color kPanelBorderColor{0.36f, 0.42f, 0.62f, 1.0f};
constexpr Color kBadgeColor{1.0f, 0.3019608f, 0.0f, 1.0f};
// Texts over the track read in a deep ink; over the sky they sit on dim pills.
constexpr Color kInkColor{0.2f, 0.16f, 0.4f, 1.0f};
constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
// The opening curtain wears the stage's plinth colour, so it reads as part of the look.
constexpr Color kOverlayColor{0.36f, 0.29f, 0.62f, 1.0f};

const Vector2 kTop{0.5f, 1.0f};
const Vector2 kCentre{0.5f, 0.5f};

std::string SizeKey(int width, int height) {
    return std::to_string(width) + "x" + std::to_string(height);
}

BitmapPtr CoinSprite(int size) {
    return CachedSprite("coin" + std::to_string(size),
                        [size] { return platform::Sprites::Coin(size); });
}

// White shapes, tinted by the image colour.
BitmapPtr PanelSprite(int width, int height, float radius) {
    return CachedSprite("panel" + SizeKey(width, height) + "r" + std::to_string(radius),
                        [=] { return platform::Sprites::RoundedPanel(width, height, radius); });
}

BitmapPtr BorderedPanelSprite(int width, int height, float radius, const Color& fill,
                              const Color& border) {
    return CachedSprite("bordered" + SizeKey(width, height) + ColourKey(fill) + ColourKey(border),
                        [=] {
                            return platform::Sprites::RoundedPanel(
                                width, height, radius, ToVec4(fill), 6.0f, ToVec4(border));
                        });
}

BitmapPtr PillSprite(int width, int height, const Color& colour) {
    return CachedSprite("pill" + SizeKey(width, height) + ColourKey(colour), [=] {
        return platform::Sprites::PillButton(width, height, ToVec4(colour));
    });
}

BitmapPtr CircleSprite(int size) {
    return CachedSprite("circle" + std::to_string(size),
                        [size] { return platform::Sprites::Circle(size); });
}

BitmapPtr RingSprite(int size) {
    return CachedSprite("ring" + std::to_string(size), [size] {
        return platform::Sprites::ProgressMarker(size, false, glm::vec4(1.0f));
    });
}

// Decoration that must not swallow the player's taps on the track.
ui::Image& AddDecoration(SceneObject& object, const Color& color) {
    ui::Image& image = layout::AddImage(object, color);
    image.raycastTarget = false;
    return image;
}

ui::Text& AddLabel(SceneObject& parent, const std::string& name, const Vector2& anchor,
                   const Vector2& size, const Vector2& offset, const std::string& text,
                   int fontSize, bool bold = true) {
    SceneObject& object = layout::CreateAt(parent, name, anchor, size, offset);
    ui::Text& label = layout::AddText(object, text, fontSize);
    label.bold = bold;
    return label;
}

ui::Image& AddPicture(SceneObject& object, BitmapPtr sprite, const Color& tint = kWhite) {
    ui::Image& image = AddDecoration(object, tint);
    image.SetSprite(std::move(sprite));
    return image;
}

// A dim rounded backing behind a HUD group, so white text reads over a bright sky.
void AddBacking(SceneObject& object, const Vector2& size, float radius) {
    AddPicture(object, PanelSprite(static_cast<int>(size.x), static_cast<int>(size.y), radius),
               kDimColor);
}

SceneObject& AddCoinIcon(SceneObject& parent, const Vector2& anchor, float size,
                         const Vector2& offset) {
    SceneObject& icon = layout::CreateAt(parent, "CoinIcon", anchor, {size, size}, offset);
    AddPicture(icon, CoinSprite(static_cast<int>(size)));
    return icon;
}

// A button drawn as a pill in its colour; the button's own tint stays white.
void AddPillButton(SceneObject& object, const Vector2& size, const Color& colour) {
    ui::Image& image = layout::AddImage(object, kWhite);
    image.SetSprite(PillSprite(static_cast<int>(size.x), static_cast<int>(size.y), colour));
    layout::AddButton(object, kWhite);
}

ui::Text& Ink(ui::Text& label) {
    label.color = kInkColor;
    return label;
}

SceneObject& Hidden(SceneObject& object) {
    object.SetActive(false);
    return object;
}

// One coin image of the reward animation.
platform::TemplatePtr CoinTemplate() {
    return platform::MakeTemplate("Coin", [](SceneObject& root) {
        auto* rect = root.AddComponent<ui::RectTransform>();
        rect->sizeDelta = {72.0f, 72.0f};
        AddPicture(root, CoinSprite(72));
    });
}

platform::TemplatePtr CoinAnimatorTemplate() {
    platform::TemplatePtr coin = CoinTemplate();
    return platform::MakeTemplate("CoinAnimation", [coin](SceneObject& root) {
        auto* rect = root.AddComponent<ui::RectTransform>();
        rect->sizeDelta = {0.0f, 0.0f};
        auto* animation = root.AddComponent<game::CoinAnimation>();
        animation->coin = coin;
    });
}

// The top of the screen: level texts, progress markers, score and the coin balance.
void BuildTopBar(SceneObject& canvas, game::MainMenuControler& menu, HudParts& parts) {
    AddBacking(layout::CreateAt(canvas, "LevelTextBacking", kTop, {340, 90}, {0, -90}), {340, 90},
               45);
    menu.levelText = &AddLabel(canvas, "LevelText", kTop, {340, 90}, {0, -90}, "Level 1", 64);

    SceneObject& progress = layout::CreateAt(canvas, "LevelProgress", kTop, {480, 110}, {0, -210});
    AddBacking(progress, {480, 110}, 55);
    for (int i = 0; i < game::MainMenuControler::kLevelsPerGroup; ++i) {
        SceneObject& slot = layout::CreateAt(progress, "Slot" + std::to_string(i + 1),
                                             {0.1f + 0.2f * i, 0.5f}, {64, 64});
        AddPicture(slot, RingSprite(64), kMarkerSlotColor);
        SceneObject& marker = layout::CreateAt(slot, "Marker", kCentre, {48, 48});
        AddPicture(marker, CircleSprite(48), kMarkerColor);
    }
    menu.levelProgressContainer = &progress;
    // Beside the markers, not among them: every child of the container is a slot.
    AddPicture(layout::CreateAt(canvas, "CurLevelBadge", kTop, {84, 84}, {-350, -210}),
               CircleSprite(84), kBadgeColor);
    menu.curLevel = &AddLabel(canvas, "CurLevel", kTop, {100, 80}, {-350, -210}, "1", 52);

    SceneObject& score = layout::CreateAt(canvas, "Score", {0.0f, 1.0f}, {260, 120}, {150, -90});
    AddBacking(score, {260, 120}, 40);
    AddLabel(score, "ScoreText", {0.5f, 0.7f}, {260, 60}, {0, 0}, "0", 44);
    AddLabel(score, "BestText", {0.5f, 0.2f}, {260, 48}, {0, 0}, "best:0", 32, false);
    menu.scoreContainer = &score;

    SceneObject& balance =
        layout::CreateAt(canvas, "CoinBalance", {1.0f, 1.0f}, {260, 100}, {-150, -90});
    balance.SetTag(game::CoinAnimation::kCoinContainerTag);
    AddBacking(balance, {260, 100}, 50);
    AddCoinIcon(balance, {0.0f, 0.5f}, 76, {48, 0});
    menu.coinCountMainText =
        &AddLabel(balance, "CoinCount", {0.62f, 0.5f}, {160, 90}, {0, 0}, "0", 56);
    parts.coinContainer = &balance;
}

// The skip button at the right, with its price by a coin: it ends the right column, under the
// balance and the menus' gear and cart (kRightColumnY).
void BuildSkipButton(SceneObject& canvas, HudParts& parts) {
    SceneObject& skip =
        layout::CreateAt(canvas, "SkipButton", {1.0f, 1.0f}, {260, 120}, {-150, kRightColumnY[2]});
    AddPillButton(skip, {260, 120}, kSkipColor);
    AddLabel(skip, "Label", {0.5f, 0.7f}, {240, 60}, {0, 0}, "Skip", 44);
    parts.skipButton = skip.AddComponent<game::SkipLevelButton>();
    AddCoinIcon(skip, {0.35f, 0.27f}, 40, {0, 0});
    parts.skipPrice = &AddLabel(skip, "Price", {0.6f, 0.27f}, {120, 44}, {0, 0},
                                std::to_string(parts.skipButton->requiredCoins), 36);
}

// Start-up group, instructions and the overlays the HUD only shows and hides.
void BuildStartUp(SceneObject& canvas, game::MainMenuControler& menu) {
    SceneObject& startUp = layout::CreateStretched(canvas, "StartUpPannel");
    menu.startUpPannel = &startUp;

    SceneObject& startup = layout::CreateAt(startUp, "StartupContainer", {0.5f, 0.3f}, {900, 260});
    AddBacking(layout::CreateAt(startup, "TapToStartBacking", kCentre, {580, 130}, {0, 40}),
               {580, 130}, 65);
    AddLabel(startup, "TapToStart", kCentre, {900, 120}, {0, 40}, "Tap to start", 80);
    SceneObject& hand = layout::CreateAt(startup, "Hand", kCentre, {90, 90}, {0, -90});
    AddPicture(hand, CircleSprite(90), {1, 1, 1, 0.9f});
    menu.startupContainer = &startup;

    menu.instructionsText = &AddLabel(startUp, "InstructionsText", {0.5f, 0.2f}, {900, 90}, {0, 0},
                                      "Drag to steer", 56, false)
                                 .Owner();
    menu.instructionsText->GetComponent<ui::Text>()->color = kInkColor;

    menu.instruction01 = &Hidden(Ink(AddLabel(canvas, "Instruction01", {0.5f, 0.4f}, {900, 80},
                                              {0, 0}, "Collect balls of your colour", 48, false))
                                     .Owner());
    menu.instruction02 = &Hidden(Ink(AddLabel(canvas, "Instruction02", {0.5f, 0.4f}, {900, 80},
                                              {0, 0}, "Tap to throw", 48, false))
                                     .Owner());
    menu.instruction03 = &Hidden(Ink(AddLabel(canvas, "Instruction03", {0.5f, 0.4f}, {900, 80},
                                              {0, 0}, "Hold to throw at the blocks", 48, false))
                                     .Owner());
    menu.tutorialsPannel = &Hidden(layout::CreateStretched(canvas, "TutorialsPannel"));
    menu.countDownTimerObject = &Hidden(
        Ink(AddLabel(canvas, "CountDownTimer", kCentre, {300, 200}, {0, 200}, "3", 140)).Owner());

    SceneObject& enemies =
        Hidden(layout::CreateAt(canvas, "EnimyCount", kTop, {500, 70}, {0, -300}));
    SceneObject& bar = layout::CreateStretched(enemies, "Bar");
    ui::Image& fill = AddDecoration(layout::CreateStretched(bar, "Fill"), kRetryColor);
    fill.type = ui::ImageType::Filled;
    AddLabel(bar, "Count", kCentre, {500, 70}, {0, 0}, "0/0", 40);
    menu.enimyCountObject = &enemies;
}

// A result panel: title, a coin counter, an optional multiplier label and the button.
struct ResultPanel {
    SceneObject* panel = nullptr;
    ui::Text* counter = nullptr;
    ui::Text* multiplier = nullptr;
    game::RestartGame* button = nullptr;
};

ResultPanel BuildResultPanel(SceneObject& canvas, const std::string& name, const std::string& title,
                             const std::string& buttonText, const Color& buttonColor,
                             bool withMultiplier, const platform::TemplatePtr& coinAnimator) {
    ResultPanel result;
    SceneObject& panel = layout::CreateStretched(canvas, name);
    // The dimmed backdrop catches taps so that nothing behind the panel reacts.
    layout::AddImage(panel, kDimColor);
    SceneObject& box = layout::CreateAt(panel, "Box", kCentre, {860, 900});
    AddPicture(box, BorderedPanelSprite(860, 900, 60, kPanelColor, kPanelBorderColor));
    AddLabel(box, "Title", kTop, {800, 120}, {0, -110}, title, 84).color = kCoinGold;

    SceneObject& coins = layout::CreateAt(box, "CoinContainer", kCentre, {420, 130}, {0, 90});
    AddBacking(coins, {420, 130}, 65);
    AddCoinIcon(coins, {0.2f, 0.5f}, 100, {0, 0});
    result.counter = &AddLabel(coins, "CoinCount", {0.65f, 0.5f}, {260, 120}, {0, 0}, "0", 90);
    if (withMultiplier) {
        result.multiplier = &AddLabel(box, "Multiplyer", kCentre, {300, 100}, {0, -50}, "x1", 76);
    }

    SceneObject& buttonObject = layout::CreateAt(box, "Button", {0.5f, 0.0f}, {520, 150}, {0, 150});
    AddPillButton(buttonObject, {520, 150}, buttonColor);
    AddLabel(buttonObject, "Label", kCentre, {500, 130}, {0, 0}, buttonText, 64);
    result.button = buttonObject.AddComponent<game::RestartGame>();
    result.button->coinAnimator = coinAnimator;
    result.button->gameOverCoinContainer = &coins;
    result.button->levelCompleteCoinContainer = &coins;
    result.panel = &panel;
    return result;
}

// Two halves closing the view at first; they shrink away from the centre. While it is up the
// buttons under it do not act: a clear band over the top of the screen, where all of them
// sit, takes their presses. Below it a press reaches the track and its steering stick.
game::StartGame* BuildStartOverlay(SceneObject& canvas) {
    SceneObject& overlay = layout::CreateStretched(canvas, "StartOverlay");
    const float bandHeight = -kRightColumnY[2] + 100.0f;
    layout::AddImage(layout::CreateChild(overlay, "ButtonGuard",
                                         {.anchorMin = {0.0f, 1.0f},
                                          .anchorMax = {1.0f, 1.0f},
                                          .sizeDelta = {0.0f, bandHeight},
                                          .pivot = {0.5f, 1.0f}}),
                     platform::colors::clear);
    auto half = [&overlay](const std::string& name, int origin) -> ui::Image& {
        ui::Image& image = AddDecoration(layout::CreateStretched(overlay, name), kOverlayColor);
        image.type = ui::ImageType::Filled;
        image.fillMethod = ui::FillMethod::Horizontal;
        image.fillOrigin = origin;
        image.SetFillAmount(game::StartGame::kStartFill);
        return image;
    };
    auto* start = overlay.AddComponent<game::StartGame>();
    start->image01 = &half("Left", ui::kFillOriginLeft);
    start->image02 = &half("Right", ui::kFillOriginRight);
    return start;
}

}  // namespace

HudParts BuildHud(SceneObject& slot) {
    HudParts parts;
    if (!slot.GetComponent<ui::RectTransform>()) {
        slot.AddComponent<ui::RectTransform>()->Stretch();
    }
    if (auto* canvas = slot.GetComponent<ui::Canvas>()) {
        canvas->sortOrder = kHudSortOrder;
    } else {
        slot.AddComponent<ui::Canvas>()->sortOrder = kHudSortOrder;
    }

    auto* menu = slot.AddComponent<game::MainMenuControler>();
    parts.menu = menu;
    BuildTopBar(slot, *menu, parts);
    BuildStartUp(slot, *menu);
    BuildSkipButton(slot, parts);
    BuildHudAids(slot);

    platform::TemplatePtr coinAnimator = CoinAnimatorTemplate();
    ResultPanel over = BuildResultPanel(slot, "GameOverPannel", "Game Over", "Retry", kRetryColor,
                                        false, coinAnimator);
    ResultPanel complete = BuildResultPanel(slot, "LevelCompletePannel", "Level Complete",
                                            "Continue", kContinueColor, true, coinAnimator);
    menu->gameOverPannel = over.panel;
    menu->gameOverCoinCountText = over.counter;
    menu->levelCompletePannel = complete.panel;
    menu->levelCompleteCoinCountText = complete.counter;
    menu->coinMultiplyerText = complete.multiplier;
    parts.gameOverButton = over.button;
    parts.levelCompleteButton = complete.button;

    BuildPayoutLines(*menu);
    parts.startOverlay = BuildStartOverlay(slot);
    return parts;
}

}  // namespace scenes
