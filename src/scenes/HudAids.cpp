#include "scenes/HudAids.h"

#include <string>

#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiLayout.h"
#include "scenes/AidLooks.h"
#include "scenes/UiKit.h"
#include "ui/CoinPops.h"
#include "ui/MainMenuControler.h"
#include "ui/PayoutLine.h"
#include "ui/RingColourChip.h"
#include "ui/TeachingHints.h"
#include "ui/UiTheme.h"

namespace scenes {

namespace ui = platform::ui;
namespace layout = platform::ui::UiLayout;
using platform::SceneObject;

namespace {

void BuildChip(SceneObject& canvas) {
    // Taking y as the centre, as kRightColumnY does, the chip covers 490 to 590 below the top
    // edge.
    SceneObject& chip = layout::CreateAt(canvas, "RingChip", {0.0f, 1.0f}, {260, 100}, {150, -540});
    kit::Decoration(chip, kit::PanelSprite(260, 100, 50), theme::kDim);
    SceneObject& discObject = layout::CreateAt(chip, "Disc", {0.0f, 0.5f}, {76, 76}, {52, 0});
    ui::Image& disc =
        kit::Decoration(discObject, kit::CircleSprite(76), game::RingColourChip::kNoKindColor);
    SceneObject& symbolObject = layout::CreateAt(discObject, "Symbol", {0.5f, 0.5f}, {56, 56});
    ui::Image& symbol = kit::Decoration(symbolObject, looks::SymbolSprites()[0]);
    // Hidden to match the disc, which starts in the colour for no kind; sprite 0 is merely what
    // the image is created with.
    symbolObject.SetActive(false);
    SceneObject& countObject = layout::CreateAt(chip, "RunCoins", {0.62f, 0.5f}, {150, 90});
    ui::Text& count = layout::AddText(countObject, "0", 56);
    count.bold = true;

    auto* component = chip.AddComponent<game::RingColourChip>();
    component->disc = &disc;
    component->symbol = &symbol;
    component->count = &count;
    component->symbolSprites = looks::SymbolSprites();
}

void BuildHint(SceneObject& canvas) {
    // Across the screen with a small margin, whatever the phone's shape; hung from the top just
    // under the right column and the ring chip, so that on wider screens it does not slide up
    // over them.
    SceneObject& hint = layout::CreateChild(canvas, "Hint",
                                            {.anchorMin = {0.03f, 1.0f},
                                             .anchorMax = {0.97f, 1.0f},
                                             .anchoredPosition = {0, -670},
                                             .sizeDelta = {0, 124}});
    kit::Decoration(hint, kit::PanelSprite(960, 124, 50), theme::kDim);
    SceneObject& lineObject = layout::CreateStretched(hint, "Line", 12.0f);
    // Room for two lines: on the narrowest canvas the longest hint wraps once.
    ui::Text& line = layout::AddText(lineObject, "", 36);
    line.bold = true;
    hint.SetActive(false);
    auto* hints = canvas.AddComponent<game::TeachingHints>();
    hints->hint = &hint;
    hints->hintText = &line;
}

void BuildPops(SceneObject& canvas) {
    SceneObject& layer = layout::CreateStretched(canvas, "CoinPops");
    canvas.AddComponent<game::CoinPops>()->layer = &layer;
}

// Under the coin counter of a result panel's box.
void BuildPayout(SceneObject* panel, ui::Text* counter) {
    // A menu without this panel or its counter gets no payout line. The same happens, without an
    // error, when the call comes before the menu's fields are set.
    if (!panel || !counter) {
        return;
    }
    platform::Transform* box = panel->GetTransform().Find("Box");
    SceneObject& parent = box ? box->Object() : *panel;
    // In the 900 high box of BuildResultPanel the line covers 105 to 195 below the centre: under
    // the multiplier label, which ends at 100, and above the button, whose top is at 225.
    SceneObject& lineObject =
        layout::CreateAt(parent, "Payout", {0.5f, 0.5f}, {760, 90}, {0, -150});
    ui::Text& line = layout::AddText(lineObject, "", 56, theme::kPaleGold);
    line.bold = true;
    auto* payout = lineObject.AddComponent<game::PayoutLine>();
    payout->counter = counter;
    payout->line = &line;
}

}  // namespace

void BuildHudAids(SceneObject& canvas, SceneObject& controls) {
    BuildChip(controls);
    BuildHint(controls);
    BuildPops(canvas);
}

void BuildPayoutLines(game::MainMenuControler& menu) {
    BuildPayout(menu.levelCompletePannel.Get(), menu.levelCompleteCoinCountText.Get());
    BuildPayout(menu.gameOverPannel.Get(), menu.gameOverCoinCountText.Get());
}

}  // namespace scenes
