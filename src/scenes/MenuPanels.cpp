#include "scenes/MenuPanels.h"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "gameplay/GamePlayControler.h"
#include "platform/core/Assert.h"
#include "platform/core/Engine.h"
#include "platform/core/Template.h"
#include "platform/render/Sprites.h"
#include "platform/render/SymbolSprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiLayout.h"
#include "scenes/GameIcons.h"
#include "scenes/HudScene.h"
#include "scenes/LookSprites.h"
#include "scenes/ShopItems.h"
#include "scenes/SpriteCache.h"
#include "scenes/UiKit.h"
#include "state/Constants.h"
#include "state/Objects.h"
#include "ui/CartButton.h"
#include "ui/CartContainer.h"
#include "ui/CoinPrice.h"
#include "ui/ColourBlindToggle.h"
#include "ui/FireOptionButton.h"
#include "ui/ObjectButtons.h"
#include "ui/ObjectUpdate.h"
#include "ui/PlayerSelectionButton.h"
#include "ui/PlayerSelectionControler.h"
#include "ui/ScrollSnapRect.h"
#include "ui/SettingsButton.h"
#include "ui/SettingsContainer.h"
#include "ui/SettingsShortcut.h"
#include "ui/UiTheme.h"

namespace scenes {

namespace ui = platform::ui;
namespace layout = platform::ui::UiLayout;
using platform::Color;
using platform::SceneObject;
using platform::Vector2;

namespace {

constexpr int kItemSprite = 400;
constexpr float kPageSize = 760.0f;
// Narrower than the narrowest portrait canvas (979 units at 390 x 844), with a margin.
constexpr float kShopWidth = 940.0f;
// At least 44 CSS pixels on a 390-pixel-wide phone (0.4 CSS pixels a unit).
constexpr float kArrowWidth = 120.0f;

using kit::CircleSprite;
using kit::Label;
using kit::PanelSprite;
using kit::Picture;
using kit::PillButton;
using kit::PillSprite;
using theme::kBlue;
using theme::kGold;
using theme::kGreen;
using theme::kPanel;
using theme::kPanelBorder;
using theme::kRed;
using theme::kWhite;

// A dimmed full-screen layer with a rounded panel in its middle. The layer is a button without
// a handler: a press anywhere on the open panel (a swipe of its pages included) selects it, so
// the bootstrap does not take that press for the tap that starts the run.
SceneObject& Overlay(SceneObject& canvas, const std::string& name, const Vector2& panelSize,
                     SceneObject*& panel) {
    SceneObject& overlay = layout::CreateStretched(canvas, name);
    layout::AddImage(overlay, theme::kMenuBackdrop);
    ui::Button& catcher = *overlay.AddComponent<ui::Button>();
    catcher.tints.pressed = catcher.tints.normal;
    panel = &layout::CreateAt(overlay, "Panel", {0.5f, 0.5f}, panelSize);
    // Drawn for a portrait phone; on a shorter screen (a phone on its side, a notch) the panel
    // shrinks to fit, so that every button on it stays in reach.
    auto* rect = panel->GetComponent<ui::RectTransform>();
    rect->safeArea = ui::SafeAreaMode::Fit;
    rect->safeAreaMargin = kPanelMargin;
    Picture(*panel, PanelSprite(static_cast<int>(panelSize.x), static_cast<int>(panelSize.y), 48.0f,
                                kPanel, 6.0f, kPanelBorder));
    return overlay;
}

// A layer over the whole canvas for a HUD button, laid out on the safe area: the button keeps
// clear of a notch and stays in the canvas's drawing (and hit) order where it is built.
SceneObject& OnSafeArea(SceneObject& canvas, const std::string& name) {
    SceneObject& layer = layout::CreateStretched(canvas, name);
    layer.GetComponent<ui::RectTransform>()->safeArea = ui::SafeAreaMode::Inset;
    return layer;
}

ui::Button& IconButton(SceneObject& parent, const std::string& name, BitmapPtr icon,
                       const Vector2& anchor, float size, const Vector2& offset) {
    SceneObject& object = layout::CreateAt(parent, name, anchor, {size, size}, offset);
    Picture(object, CircleSprite(static_cast<int>(size), kBlue));
    ui::Button& button = *object.AddComponent<ui::Button>();
    // The glyph takes 65% of the button, so a 140 unit button carries a 91 unit icon. It is no
    // raycast target, which leaves presses to the disc that belongs to the button.
    SceneObject& glyph =
        layout::CreateAt(object, "Icon", {0.5f, 0.5f}, {size * 0.65f, size * 0.65f});
    Picture(glyph, std::move(icon)).raycastTarget = false;
    return button;
}

// A toggle whose child 0 is the "off" picture and child 1 the state image shown while on: an
// opaque disc with the "on" icon that covers the "off" picture.
ui::Button& Toggle(SceneObject& parent, const std::string& name, BitmapPtr off, BitmapPtr on,
                   const Vector2& offset) {
    constexpr float kSize = 220.0f;
    SceneObject& object = layout::CreateAt(parent, name, {0.5f, 0.5f}, {kSize, kSize}, offset);
    Picture(object, CircleSprite(static_cast<int>(kSize), kPanelBorder));
    ui::Button& button = *object.AddComponent<ui::Button>();
    // "Off" has to be created before "On", because the child index tells them apart. The "on" icon
    // hangs below the "On" disc, so switching that one child shows or hides both. None of the
    // pictures takes raycasts, so a press reaches the toggle itself.
    SceneObject& offImage = layout::CreateAt(object, "Off", {0.5f, 0.5f}, {150, 150});
    Picture(offImage, std::move(off), Color{1, 1, 1, 0.6f}).raycastTarget = false;
    SceneObject& onImage = layout::CreateStretched(object, "On");
    Picture(onImage, CircleSprite(static_cast<int>(kSize), kBlue)).raycastTarget = false;
    SceneObject& onIcon = layout::CreateAt(onImage, "Icon", {0.5f, 0.5f}, {150, 150});
    Picture(onIcon, std::move(on)).raycastTarget = false;
    return button;
}

}  // namespace

SettingsParts AddSettings(SceneObject& canvas) {
    SettingsParts parts;
    ui::Button& gear = IconButton(OnSafeArea(canvas, "SettingsButtonArea"), "SettingsButton",
                                  CachedSprite("gear", 128, 128, [] { return icons::Gear(128); }),
                                  {1.0f, 1.0f}, 140.0f, {-100.0f, kRightColumnY[0]});
    parts.button = gear.Owner().AddComponent<game::SettingsButton>();

    SceneObject* panel = nullptr;
    SceneObject& overlay = Overlay(canvas, "SettingsPannel", {820, 900}, panel);
    overlay.SetActive(false);
    Label(*panel, "Title", "SETTINGS", 80, {0.5f, 1.0f}, {700, 120}, {0, -100});
    ui::Button& sound = Toggle(
        *panel, "SoundButton",
        CachedSprite("soundOff", 150, 150, [] { return icons::SoundIcon(150, false); }),
        CachedSprite("soundOn", 150, 150, [] { return icons::SoundIcon(150, true); }), {-265, 110});
    ui::Button& haptic = Toggle(
        *panel, "HapticButton",
        CachedSprite("vibrationOff", 150, 150, [] { return icons::VibrationIcon(150, false); }),
        CachedSprite("vibrationOn", 150, 150, [] { return icons::VibrationIcon(150, true); }),
        {0, 110});
    // Symbols on balls, blocks and the ring chip for players who cannot tell the colours apart.
    ui::Button& symbols = Toggle(
        *panel, "ColourBlindButton",
        CachedSprite("symbolsOff", 150, 150, [] { return platform::SymbolTrio(150, false); }),
        CachedSprite("symbolsOn", 150, 150, [] { return platform::SymbolTrio(150, true); }),
        {265, 110});
    symbols.Owner().AddComponent<game::ColourBlindToggle>();
    Label(*panel, "SoundLabel", "SOUND", 40, {0.5f, 0.5f}, {260, 60}, {-265, -40});
    Label(*panel, "HapticLabel", "VIBRATION", 40, {0.5f, 0.5f}, {260, 60}, {0, -40});
    Label(*panel, "ColourBlindLabel", "SYMBOLS", 40, {0.5f, 0.5f}, {260, 60}, {265, -40});
    ui::Button& close =
        PillButton(*panel, "CloseButton", "CLOSE", kRed, {0.5f, 0.0f}, {420, 130}, {0, 120});
    // A door to the paint-splat playground, a separate little scene of its own.
    ui::Button& playground = PillButton(*panel, "PlaygroundButton", "PAINT PLAYGROUND", kGreen,
                                        {0.5f, 0.0f}, {560, 120}, {0, 265});
    platform::Engine& engine = canvas.GetEngine();
    playground.AddListener([&engine] {
        const bool loading = engine.Scenes().LoadScene("Splatter2D");
        JR_ASSERT(loading, "the playground scene is registered");
    });

    parts.panel = overlay.AddComponent<game::SettingsContainer>();
    parts.panel->soundButton = &sound;
    parts.panel->hapticButton = &haptic;
    parts.panel->closeButton = &close;
    parts.button->settingsPannel = &overlay;
    auto* shortcut = gear.Owner().AddComponent<game::SettingsShortcut>();
    shortcut->opener = parts.button;
    shortcut->panel = parts.panel;
    return parts;
}

namespace {

// The common form of a runner skin and a ball style, which lets one function build both shop tabs.
struct TabItem {
    std::string name;
    int price;
    BitmapPtr picture;
};

// The template may be instantiated long after the caller's item list is gone, so the lambda keeps
// its own copy of the picture pointer. The root is stretched to fill whatever slot it is placed
// in.
platform::TemplatePtr EquippedTemplate(const TabItem& item) {
    BitmapPtr picture = item.picture;
    return platform::MakeTemplate("Equipped" + item.name, [picture](SceneObject& root) {
        auto* rect = root.AddComponent<ui::RectTransform>();
        rect->Stretch();
        Picture(root, picture).raycastTarget = false;
    });
}

ShopTabParts AddShopTab(SceneObject& panel, const std::string& name,
                        const std::vector<TabItem>& items, const char* category,
                        const MenuLinks& links) {
    ShopTabParts parts;
    SceneObject& content = layout::CreateStretched(panel, name);
    parts.content = &content;

    // The viewport: the paged view's own rectangle, one page in size.
    SceneObject& view =
        layout::CreateAt(content, "Pages", {0.5f, 0.5f}, {kPageSize, kPageSize}, {0, 120});
    view.SetActive(false);  // filled in before the paged view's first enable
    layout::AddImage(view, Color{1, 1, 1, 0.06f});
    ui::ScrollRect& scroll = *view.AddComponent<ui::ScrollRect>();
    scroll.horizontal = true;
    scroll.vertical = false;
    SceneObject& pages = layout::CreateAt(view, "Content", {0.5f, 0.5f}, {kPageSize, kPageSize});
    scroll.SetContent(pages.GetComponent<ui::RectTransform>());

    game::ScrollSnapRect& snap = *view.AddComponent<game::ScrollSnapRect>();
    snap.objectType = category;
    for (size_t i = 0; i < items.size(); ++i) {
        SceneObject& page = layout::CreateAt(pages, "Page" + std::to_string(i), {0.5f, 0.5f},
                                             {kPageSize, kPageSize});
        SceneObject& picture = layout::CreateAt(page, "Item", {0.5f, 0.5f}, {440, 440}, {0, 60});
        Picture(picture, items[i].picture);
        Label(page, "Name", items[i].name, 64, {0.5f, 0.0f}, {700, 100}, {0, 90});
        snap.posObjects.emplace_back(&picture);
    }

    ui::Button& prev = PillButton(content, "Previous", "<", kBlue, {0.5f, 0.5f}, {kArrowWidth, 150},
                                  {-kPageSize / 2 + 20, 120});
    ui::Button& next = PillButton(content, "Next", ">", kBlue, {0.5f, 0.5f}, {kArrowWidth, 150},
                                  {kPageSize / 2 - 20, 120});
    snap.prevButton = &prev.Owner();
    snap.nextButton = &next.Owner();

    snap.unselectedPage = CachedSprite("pageIcon", 36, 36, [] {
        return platform::Sprites::ProgressMarker(36, false, ToVec4(kWhite));
    });
    snap.selectedPage = CachedSprite("pageIconSelected", 44, 44, [] {
        return platform::Sprites::ProgressMarker(44, true, ToVec4(kGold));
    });
    const float iconSpacing = 70.0f;
    SceneObject& icons =
        layout::CreateAt(content, "PageIcons", {0.5f, 0.5f},
                         {iconSpacing * static_cast<float>(items.size()), 60}, {0, -300});
    for (size_t i = 0; i < items.size(); ++i) {
        float x =
            (static_cast<float>(i) - 0.5f * static_cast<float>(items.size() - 1)) * iconSpacing;
        SceneObject& icon =
            layout::CreateAt(icons, "Icon" + std::to_string(i), {0.5f, 0.5f}, {36, 36}, {x, 0});
        Picture(icon, snap.unselectedPage).raycastTarget = false;
    }
    snap.pageSelectionIcons = &icons;

    // The buy group: the select button for owned items, the buy button with the price.
    SceneObject& group = layout::CreateAt(content, "BuyGroup", {0.5f, 0.0f}, {560, 150}, {0, 330});
    ui::Button& select = PillButton(group, "SelectButton", game::ObjectButtons::kSelectedText,
                                    kGreen, {0.5f, 0.5f}, {520, 140});
    SceneObject& buyObject = layout::CreateAt(group, "BuyButton", {0.5f, 0.5f}, {520, 140});
    Picture(buyObject, PillSprite(520, 140, kGold));
    ui::Button& buy = *buyObject.AddComponent<ui::Button>();
    SceneObject& coin = layout::CreateAt(buyObject, "Coin", {0.5f, 0.5f}, {80, 80}, {-120, 0});
    ui::Image& coinImage = Picture(coin, kit::CoinSprite(80));
    coinImage.raycastTarget = false;
    SceneObject& price = layout::CreateAt(buyObject, "Price", {0.5f, 0.5f}, {300, 120}, {50, 0});
    ui::Text& priceText =
        layout::AddText(price, std::to_string(items.empty() ? 0 : items[0].price), 60, kWhite);
    priceText.bold = true;
    auto* coinPrice = buyObject.AddComponent<game::CoinPrice>();
    coinPrice->price = items.empty() ? 0 : items[0].price;
    coinPrice->dimmed = {&priceText, &coinImage};
    coinPrice->note = &kit::RefusalNote(buyObject, {0.5f, 1.0f}, {0, 50});
    snap.buttons = {&select.Owner(), &buyObject};

    // The equipped item, top right of the tab.
    Label(content, "EquippedLabel", "EQUIPPED", 36, {1.0f, 1.0f}, {220, 50}, {-130, -45});
    SceneObject& slot =
        layout::CreateAt(content, "Equipped", {1.0f, 1.0f}, {100, 100}, {-130, -120});
    game::ObjectUpdate& equipped = *slot.AddComponent<game::ObjectUpdate>();
    equipped.objectName = category;
    equipped.objectType = category;
    equipped.parent = &slot;
    for (const TabItem& item : items) {
        equipped.objects.push_back(EquippedTemplate(item));
    }
    if (!equipped.objects.empty()) {
        SceneObject* shown =
            slot.GetEngine().Instantiate(equipped.objects[0], &slot.GetTransform());
        JR_ASSERT(shown != nullptr, "equipped item template");
    }

    game::ObjectButtons& buttons = *group.AddComponent<game::ObjectButtons>();
    buttons.checkButton = &select;
    buttons.spendCoinsButtons = &buy;
    buttons.snapObject = &snap;
    buttons.curGame = links.bootstrap;
    buttons.menuControler = links.hud;
    buttons.objectCategory = category;
    buttons.objectDisplay = &equipped;
    for (const TabItem& item : items) {
        buttons.coinValues.push_back(item.price);
    }

    view.SetActive(true);
    parts.pages = &snap;
    parts.buyGroup = &buttons;
    parts.equipped = &equipped;
    return parts;
}

}  // namespace

ShopParts AddShop(SceneObject& canvas, const MenuLinks& links, const ShopCatalogue& catalogue) {
    ShopParts parts;
    ui::Button& cart =
        IconButton(OnSafeArea(canvas, "CartButtonArea"), "CartButton",
                   CachedSprite("cart", 128, 128, [] { return icons::ShoppingCart(128); }),
                   {1.0f, 1.0f}, 140.0f, {-100.0f, kRightColumnY[1]});
    parts.button = cart.Owner().AddComponent<game::CartButton>();

    SceneObject* panel = nullptr;
    SceneObject& overlay = Overlay(canvas, "CartObjectPannel", {kShopWidth, 1560}, panel);
    overlay.SetActive(false);
    Label(*panel, "Title", "SHOP", 88, {0.5f, 1.0f}, {600, 120}, {0, -90});
    ui::Button& objectTab =
        PillButton(*panel, "ObjectTab", "RUNNERS", kBlue, {0.5f, 1.0f}, {380, 120}, {-200, -230});
    ui::Button& ballTab =
        PillButton(*panel, "BallTab", "BALLS", kBlue, {0.5f, 1.0f}, {380, 120}, {200, -230});
    ui::Button& close =
        PillButton(*panel, "CloseButton", "CLOSE", kRed, {0.5f, 0.0f}, {420, 120}, {0, 80});

    std::vector<TabItem> skins;
    for (const RunnerSkin& skin : catalogue.runners) {
        skins.push_back({skin.name, skin.price,
                         CachedSprite("skin" + skin.name, kItemSprite, kItemSprite,
                                      [skin] { return RunnerSkinSprite(skin, kItemSprite); })});
    }
    std::vector<TabItem> balls;
    for (const BallStyle& style : catalogue.balls) {
        balls.push_back({style.name, style.price,
                         CachedSprite("balls" + style.name, kItemSprite, kItemSprite,
                                      [style] { return BallStyleSprite(style, kItemSprite); })});
    }
    parts.skins = AddShopTab(*panel, "ObjectContainer", skins,
                             game::Constants::s_strPlayerObjectDataString, links);
    parts.balls = AddShopTab(*panel, "BallContainer", balls,
                             game::Constants::s_strBallObjectDataString, links);
    parts.balls.content->SetActive(false);

    game::CartContainer& shop = *overlay.AddComponent<game::CartContainer>();
    shop.curGame = links.bootstrap;
    shop.menuControler = links.hud;
    shop.closeButton = &close;
    shop.objectTabButton = &objectTab;
    shop.ballTabButton = &ballTab;
    shop.startupContainer = links.startupContainer;
    shop.objectContainer = parts.skins.content;
    shop.ballContainer = parts.balls.content;
    parts.panel = &shop;

    parts.button->cartObjectPannel = &overlay;
    parts.button->startupContainer = links.startupContainer;
    return parts;
}

FireOptionParts AddFireOptions(SceneObject& canvas, bool shown) {
    static const char* const kOptionNames[] = {"SINGLE", "DOUBLE", "TRIPLE", "SPREAD"};
    constexpr int kOptions = 4;
    FireOptionParts parts;
    SceneObject* panel = nullptr;
    SceneObject& overlay = Overlay(canvas, "FireOptionPannel", {900, 700}, panel);
    overlay.SetActive(shown);
    parts.panel = &overlay;
    Label(*panel, "Title", "FIRE MODE", 72, {0.5f, 1.0f}, {700, 110}, {0, -90});
    for (int option = 0; option < kOptions; ++option) {
        float x = (static_cast<float>(option) - 1.5f) * 200.0f;
        SceneObject& object = layout::CreateAt(*panel, "Option" + std::to_string(option),
                                               {0.5f, 0.5f}, {180, 180}, {x, -20});
        Picture(object, PanelSprite(180, 180, 30.0f, kBlue));
        object.AddComponent<ui::Button>();
        // One marker per option; the button shows only its own.
        for (int marker = 0; marker < kOptions; ++marker) {
            Label(object, "Marker" + std::to_string(marker), kOptionNames[marker], 36, {0.5f, 0.5f},
                  {180, 180});
        }
        game::FireOptionButton& button = *object.AddComponent<game::FireOptionButton>();
        button.optionIndex = option;
        button.fireOptionPannel = &overlay;
        parts.options.push_back(&button);
    }
    return parts;
}

SelectionParts AddSelection(SceneObject& canvas) {
    SelectionParts parts;
    ui::Button& open = PillButton(OnSafeArea(canvas, "LooksButtonArea"), "PlayerSelectionButton",
                                  "LOOKS", kBlue, {0.0f, 1.0f}, {240, 120}, {150.0f, -400.0f});
    parts.button = open.Owner().AddComponent<game::PlayerSelectionButton>();

    SceneObject* panel = nullptr;
    SceneObject& overlay = Overlay(canvas, "PlayerSelectionPannel", {940, 1300}, panel);
    overlay.SetActive(false);
    Label(*panel, "Title", "CHOOSE LOOKS", 72, {0.5f, 1.0f}, {800, 110}, {0, -90});
    game::PlayerSelectionControler& selection =
        *overlay.AddComponent<game::PlayerSelectionControler>();
    selection.selectionContainer = panel;

    struct Row {
        const char* title;
        float y;
        std::array<platform::Ref<SceneObject>, 2>* images;
        bool enemy;
    };
    Row rows[] = {{"RUNNER", 300.0f, &selection.playerImages, false},
                  {"ENEMIES", -180.0f, &selection.enimyImages, true}};
    for (const Row& row : rows) {
        Label(*panel, std::string(row.title) + "Label", row.title, 52, {0.5f, 0.5f}, {600, 80},
              {0, row.y + 200});
        for (int look = 1; look <= 2; ++look) {
            float x = look == 1 ? -210.0f : 210.0f;
            SceneObject& choice =
                layout::CreateAt(*panel, std::string(row.title) + std::to_string(look),
                                 {0.5f, 0.5f}, {340, 340}, {x, row.y});
            Picture(choice, PanelSprite(340, 340, 36.0f, kPanelBorder));
            ui::Button& button = *choice.AddComponent<ui::Button>();
            SceneObject& figure = layout::CreateAt(choice, "Figure", {0.5f, 0.5f}, {300, 300});
            Picture(figure,
                    CachedSprite(
                        "look" + std::to_string(look) + (row.enemy ? "enemy" : "runner"), 300, 300,
                        [look, enemy = row.enemy] { return LookSprite(look, enemy, 300); }))
                .raycastTarget = false;
            SceneObject& mark =
                layout::CreateAt(choice, "Chosen", {1.0f, 1.0f}, {90, 90}, {-40, -40});
            Picture(mark,
                    CachedSprite("tick", 90, 90, [] { return icons::Tick(90, ToVec4(kGreen)); }))
                .raycastTarget = false;
            (*row.images)[look - 1] = &mark;
            if (!row.enemy) {
                button.AddListener(selection,
                                   look == 1 ? &game::PlayerSelectionControler::SelectionButton01
                                             : &game::PlayerSelectionControler::SelectionButton02);
            } else {
                button.AddListener(selection,
                                   look == 1 ? &game::PlayerSelectionControler::SelectionButton03
                                             : &game::PlayerSelectionControler::SelectionButton04);
            }
        }
    }
    ui::Button& showroom = PillButton(*panel, "ShowroomButton", "SHOWROOM", kGreen, {0.5f, 0.0f},
                                      {400, 130}, {-220, 110});
    showroom.AddListener(selection, &game::PlayerSelectionControler::CloseSelectionContainer);
    // Back to the level, which goes on where it was.
    ui::Button& close =
        PillButton(*panel, "CloseButton", "CLOSE", kRed, {0.5f, 0.0f}, {400, 130}, {220, 110});
    close.AddListener(selection, &game::PlayerSelectionControler::ClosePannel);

    parts.panel = &selection;
    parts.button->playerSelectionContainer = &overlay;
    return parts;
}

// `links` and `catalogue` go to the shop alone, and `showFireOptions` to the fire mode overlay;
// the other two builders need nothing but the canvas. The widgets are created in the order of
// these calls, all on the same canvas.
MenuParts AddMenus(SceneObject& hudCanvas, const MenuLinks& links, const ShopCatalogue& catalogue,
                   bool showFireOptions) {
    MenuParts parts;
    parts.selection = AddSelection(hudCanvas);
    parts.settings = AddSettings(hudCanvas);
    parts.shop = AddShop(hudCanvas, links, catalogue);
    parts.fireOptions = AddFireOptions(hudCanvas, showFireOptions);
    return parts;
}

}  // namespace scenes
