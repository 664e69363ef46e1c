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
#include "scenes/UiKit.h"
#include "ui/CoinAnimation.h"
#include "ui/CoinPrice.h"
#include "ui/MainMenuControler.h"
#include "ui/RestartGame.h"
#include "ui/ResumeCountdown.h"
#include "ui/SkipLevelButton.h"
#include "ui/StartGame.h"
#include "ui/UiTheme.h"

namespace scenes {

namespace ui = platform::ui;
namespace layout = platform::ui::UiLayout;
using platform::Color;
using platform::SceneObject;
using platform::Vector2;

namespace {

const Vector2 kTop{0.5f, 1.0f};
const Vector2 kCentre{0.5f, 0.5f};
constexpr const char* kSafeLayerName = "SafeArea";

void FitOnSafeArea(SceneObject& box) {
    auto* rect = box.GetComponent<ui::RectTransform>();
    rect->safeArea = ui::SafeAreaMode::Fit;
    rect->safeAreaMargin = kPanelMargin;
}

BitmapPtr RingSprite(int size) {
    return CachedSprite("ring" + std::to_string(size), size, size, [size] {
        return platform::Sprites::ProgressMarker(size, false, glm::vec4(1.0f));
    });
}

// Like Ink and Hidden below, returns its argument, so the calls can be nested around the one that
// creates the object.
ui::Text& NotBold(ui::Text& label) {
    label.bold = false;
    return label;
}

// A dim rounded backing behind a HUD group, so white text reads over a bright sky.
void AddBacking(SceneObject& object, const Vector2& size, float radius) {
    kit::Decoration(object,
                    kit::PanelSprite(static_cast<int>(size.x), static_cast<int>(size.y), radius),
                    theme::kDim);
}

SceneObject& AddCoinIcon(SceneObject& parent, const Vector2& anchor, float size,
                         const Vector2& offset) {
    SceneObject& icon = layout::CreateAt(parent, "CoinIcon", anchor, {size, size}, offset);
    kit::Decoration(icon, kit::CoinSprite(static_cast<int>(size)));
    return icon;
}

ui::Text& Ink(ui::Text& label) {
    label.color = theme::kInk;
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
        kit::Decoration(root, kit::CoinSprite(72));
    });
}

// The coin template is captured by value because the builder may run after this function has
// returned.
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
    menu.levelText = &kit::Label(canvas, "LevelText", "Level 1", 64, kTop, {340, 90}, {0, -90});

    SceneObject& progress = layout::CreateAt(canvas, "LevelProgress", kTop, {480, 110}, {0, -210});
    AddBacking(progress, {480, 110}, 55);
    for (int i = 0; i < game::MainMenuControler::kLevelsPerGroup; ++i) {
        SceneObject& slot = layout::CreateAt(progress, "Slot" + std::to_string(i + 1),
                                             {0.1f + 0.2f * i, 0.5f}, {64, 64});
        kit::Decoration(slot, RingSprite(64), theme::kMarkerSlot);
        SceneObject& marker = layout::CreateAt(slot, "Marker", kCentre, {48, 48});
        kit::Decoration(marker, kit::CircleSprite(48), theme::kMarker);
    }
    menu.levelProgressContainer = &progress;
    // Beside the markers, not among them: every child of the container is a slot.
    kit::Decoration(layout::CreateAt(canvas, "CurLevelBadge", kTop, {84, 84}, {-350, -210}),
                    kit::CircleSprite(84), theme::kBadge);
    menu.curLevel = &kit::Label(canvas, "CurLevel", "1", 52, kTop, {100, 80}, {-350, -210});

    SceneObject& score = layout::CreateAt(canvas, "Score", {0.0f, 1.0f}, {260, 120}, {150, -90});
    AddBacking(score, {260, 120}, 40);
    kit::Label(score, "ScoreText", "0", 44, {0.5f, 0.7f}, {260, 60}, {0, 0});
    NotBold(kit::Label(score, "BestText", "best:0", 36, {0.5f, 0.2f}, {260, 48}, {0, 0}));
    menu.scoreContainer = &score;

    SceneObject& balance =
        layout::CreateAt(canvas, "CoinBalance", {1.0f, 1.0f}, {260, 100}, {-150, -90});
    balance.SetTag(game::CoinAnimation::kCoinContainerTag);
    AddBacking(balance, {260, 100}, 50);
    AddCoinIcon(balance, {0.0f, 0.5f}, 76, {48, 0});
    menu.coinCountMainText =
        &kit::Label(balance, "CoinCount", "0", 56, {0.62f, 0.5f}, {160, 90}, {0, 0});
    parts.coinContainer = &balance;
}

// The skip button at the right, with its price by a coin: it ends the right column, under the
// balance and the menus' gear and cart (kRightColumnY).
void BuildSkipButton(SceneObject& canvas, HudParts& parts) {
    SceneObject& skip =
        layout::CreateAt(canvas, "SkipButton", {1.0f, 1.0f}, {260, 120}, {-150, kRightColumnY[2]});
    kit::MakePillButton(skip, {260, 120}, theme::kBlue);
    kit::Label(skip, "Label", "Skip", 44, {0.5f, 0.7f}, {240, 60}, {0, 0});
    parts.skipButton = skip.AddComponent<game::SkipLevelButton>();
    SceneObject& coin = AddCoinIcon(skip, {0.35f, 0.27f}, 40, {0, 0});
    parts.skipPrice = &kit::Label(skip, "Price", std::to_string(parts.skipButton->requiredCoins),
                                  36, {0.6f, 0.27f}, {120, 44}, {0, 0});
    auto* price = skip.AddComponent<game::CoinPrice>();
    price->price = parts.skipButton->requiredCoins;
    price->dimmed = {parts.skipPrice, coin.GetComponent<ui::Image>()};
    // Beside the button, clear of the hint line under the column.
    price->note = &kit::RefusalNote(skip, {0.0f, 0.5f}, {-220, 0});
}

// Start-up group, instructions and the overlays the HUD only shows and hides.
void BuildStartUp(SceneObject& canvas, game::MainMenuControler& menu) {
    // The tap prompt and the steering instruction both hang under this object, so switching it off
    // hides them together. The numbered instructions are children of the canvas and do not depend
    // on it.
    SceneObject& startUp = layout::CreateStretched(canvas, "StartUpPannel");
    menu.startUpPannel = &startUp;

    SceneObject& startup = layout::CreateAt(startUp, "StartupContainer", {0.5f, 0.3f}, {900, 260});
    AddBacking(layout::CreateAt(startup, "TapToStartBacking", kCentre, {580, 130}, {0, 40}),
               {580, 130}, 65);
    kit::Label(startup, "TapToStart", "Tap to start", 80, kCentre, {900, 120}, {0, 40});
    SceneObject& hand = layout::CreateAt(startup, "Hand", kCentre, {90, 90}, {0, -90});
    kit::Decoration(hand, kit::CircleSprite(90), {1, 1, 1, 0.9f});
    menu.startupContainer = &startup;

    // The menu keeps the object and not its Text, hence the Owner() call here and the lookup of
    // the Text below to set its colour.
    menu.instructionsText = &NotBold(kit::Label(startUp, "InstructionsText", "Drag to steer", 56,
                                                {0.5f, 0.2f}, {900, 90}, {0, 0}))
                                 .Owner();
    menu.instructionsText->GetComponent<ui::Text>()->color = theme::kInk;

    // The three numbered instructions share one spot, so showing two at once would print one over
    // the other.
    menu.instruction01 =
        &Hidden(Ink(NotBold(kit::Label(canvas, "Instruction01", "Collect balls of your colour", 48,
                                       {0.5f, 0.4f}, {900, 80}, {0, 0})))
                    .Owner());
    menu.instruction02 = &Hidden(Ink(NotBold(kit::Label(canvas, "Instruction02", "Tap to throw", 48,
                                                        {0.5f, 0.4f}, {900, 80}, {0, 0})))
                                     .Owner());
    menu.instruction03 =
        &Hidden(Ink(NotBold(kit::Label(canvas, "Instruction03", "Hold to throw at the blocks", 48,
                                       {0.5f, 0.4f}, {900, 80}, {0, 0})))
                    .Owner());
    menu.tutorialsPannel = &Hidden(layout::CreateStretched(canvas, "TutorialsPannel"));
    menu.countDownTimerObject = &Hidden(
        Ink(kit::Label(canvas, "CountDownTimer", "3", 140, kCentre, {300, 200}, {0, 200})).Owner());

    // The menu gets only this outer object; the fill and the count have to be reached from it
    // through Bar. The count is created after the fill so that its digits draw over the orange.
    SceneObject& enemies =
        Hidden(layout::CreateAt(canvas, "EnimyCount", kTop, {500, 70}, {0, -300}));
    SceneObject& bar = layout::CreateStretched(enemies, "Bar");
    ui::Image& fill = kit::Decoration(layout::CreateStretched(bar, "Fill"), theme::kOrange);
    fill.type = ui::ImageType::Filled;
    kit::Label(bar, "Count", "0/0", 40, kCentre, {500, 70}, {0, 0});
    menu.enimyCountObject = &enemies;
}

// A result panel: title, a coin counter, an optional multiplier label and the button.
struct ResultPanel {
    SceneObject* panel = nullptr;
    ui::Text* counter = nullptr;
    // Null when the panel is built without a multiplier, as for game over.
    ui::Text* multiplier = nullptr;
    game::RestartGame* button = nullptr;
};

// Where a result panel's box sits on the screen, and how much the scene around it is dimmed.
struct BoxPlace {
    Vector2 anchor;
    // From the anchor point to the centre of the box, with y pointing up.
    Vector2 offset;
    Color backdrop;
};
// In the middle of the screen.
const BoxPlace kCentred{kCentre, {0, 0}, theme::kDim};
// In the upper half, over a lighter dim, so that the block that ended the run and the fallen
// runner stay in view below it.
const BoxPlace kHigh{kTop, {0, -490}, theme::kLightDim};

ResultPanel BuildResultPanel(SceneObject& canvas, const std::string& name, const std::string& title,
                             const std::string& buttonText, const Color& buttonColor,
                             bool withMultiplier, const platform::TemplatePtr& coinAnimator,
                             const BoxPlace& place) {
    ResultPanel result;
    SceneObject& panel = layout::CreateStretched(canvas, name);
    // The dimmed backdrop catches taps so that nothing behind the panel reacts.
    layout::AddImage(panel, place.backdrop);
    SceneObject& box = layout::CreateAt(panel, "Box", place.anchor, {860, 900}, place.offset);
    FitOnSafeArea(box);
    kit::Decoration(box,
                    kit::PanelSprite(860, 900, 60, theme::kResultPanel, 6.0f, theme::kPanelBorder));
    kit::Label(box, "Title", title, 84, kTop, {800, 120}, {0, -110}).color = theme::kGold;

    SceneObject& coins = layout::CreateAt(box, "CoinContainer", kCentre, {420, 130}, {0, 90});
    AddBacking(coins, {420, 130}, 65);
    AddCoinIcon(coins, {0.2f, 0.5f}, 100, {0, 0});
    result.counter = &kit::Label(coins, "CoinCount", "0", 90, {0.65f, 0.5f}, {260, 120}, {0, 0});
    if (withMultiplier) {
        result.multiplier = &kit::Label(box, "Multiplyer", "x1", 76, kCentre, {300, 100}, {0, -50});
    }

    SceneObject& buttonObject = layout::CreateAt(box, "Button", {0.5f, 0.0f}, {520, 150}, {0, 150});
    kit::MakePillButton(buttonObject, {520, 150}, buttonColor);
    kit::Label(buttonObject, "Label", buttonText, 64, kCentre, {500, 130}, {0, 0});
    result.button = buttonObject.AddComponent<game::RestartGame>();
    result.button->coinAnimator = coinAnimator;
    result.button->gameOverCoinContainer = &coins;
    result.button->levelCompleteCoinContainer = &coins;
    result.panel = &panel;
    return result;
}

// Two halves closing the view at first; they shrink away from the centre. They catch no
// presses: the buttons under them work from the first frame on, and a press below them reaches
// the track and its steering stick.
game::StartGame* BuildStartOverlay(SceneObject& canvas) {
    SceneObject& overlay = layout::CreateStretched(canvas, "StartOverlay");
    auto half = [&overlay](const std::string& name, int origin) -> ui::Image& {
        ui::Image& image = kit::Decoration(layout::CreateStretched(overlay, name), theme::kCurtain);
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

// "Tap to continue" over the whole screen, and the countdown after it, for a run coming back
// from a pause.
game::ResumeCountdown* BuildResume(SceneObject& canvas, game::MainMenuControler& menu) {
    SceneObject& notice = Hidden(layout::CreateStretched(canvas, "TapToContinue"));
    layout::AddButton(notice, theme::kLightDim);
    AddBacking(layout::CreateAt(notice, "Backing", kCentre, {680, 130}, {0, 0}), {680, 130}, 65);
    kit::Label(notice, "Label", "Tap to continue", 80, kCentre, {900, 120}, {0, 0});
    auto* resume = canvas.AddComponent<game::ResumeCountdown>();
    resume->tapToContinue = &notice;
    if (menu.countDownTimerObject) {
        resume->countDownText = menu.countDownTimerObject->GetComponent<ui::Text>();
    }
    return resume;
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

    // The HUD's controls keep to the part of the screen that no notch, rounded corner or home
    // bar covers; full-screen backdrops stay on the canvas and reach under those edges.
    SceneObject& controls = layout::CreateStretched(slot, kSafeLayerName);
    controls.GetComponent<ui::RectTransform>()->safeArea = ui::SafeAreaMode::Inset;

    auto* menu = slot.AddComponent<game::MainMenuControler>();
    parts.menu = menu;
    BuildTopBar(controls, *menu, parts);
    BuildStartUp(controls, *menu);
    BuildSkipButton(controls, parts);
    BuildHudAids(slot, controls);

    platform::TemplatePtr coinAnimator = CoinAnimatorTemplate();
    ResultPanel over = BuildResultPanel(slot, "GameOverPannel", "Game Over", "Retry",
                                        theme::kOrange, false, coinAnimator, kHigh);
    ResultPanel complete =
        BuildResultPanel(slot, "LevelCompletePannel", "Level Complete", "Continue", theme::kGreen,
                         true, coinAnimator, kCentred);
    menu->gameOverPannel = over.panel;
    menu->gameOverCoinCountText = over.counter;
    menu->levelCompletePannel = complete.panel;
    menu->levelCompleteCoinCountText = complete.counter;
    menu->coinMultiplyerText = complete.multiplier;
    parts.gameOverButton = over.button;
    parts.levelCompleteButton = complete.button;

    BuildPayoutLines(*menu);
    parts.resume = BuildResume(slot, *menu);
    parts.startOverlay = BuildStartOverlay(slot);
    return parts;
}

}  // namespace scenes
