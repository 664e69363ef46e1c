#pragma once
// The buy-button group of a shop tab. The buy button (spendCoinsButtons) carries the price of
// the page in view of the paged view snapObject: its direct children with a text show that
// price once the page first changes. Buying takes the price from the coin balance, lets the
// HUD count the balance text down, and, when the group sells a category (objectCategory, an
// Objects registry name), unlocks and selects the page's item. An item already owned is never
// charged again: the view shows the check button ("select") instead of the buy button, and
// either button then simply selects it. A balance below the price refuses the purchase: a
// CoinPrice on the buy button, when there is one, shows the refusal, and draws the price dimmed
// while the balance is short.

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"

namespace game {

class GamePlayControler;
class MainMenuControler;
class CoinPrice;
class ObjectUpdate;
class Objects;
class ScrollSnapRect;

class ObjectButtons : public platform::Component {
  public:
    static constexpr const char* kSelectText = "SELECT";
    static constexpr const char* kSelectedText = "SELECTED";

    platform::Ref<platform::ui::Button> checkButton;
    platform::Ref<platform::ui::Button> spendCoinsButtons;
    platform::Ref<ScrollSnapRect> snapObject;
    platform::Ref<GamePlayControler> curGame;
    platform::Ref<MainMenuControler> menuControler;
    std::string objectType = "PlayerObjectSelection";
    std::vector<int> coinValues;
    // The registry category this group sells; empty sells nothing but the deduction.
    std::string objectCategory;
    // Optional display that shows the selected item.
    platform::Ref<ObjectUpdate> objectDisplay;

    void SpendCoins();
    // Selects the page's item when it is owned (the check button's handler).
    void SelectObject();

    void OnStart() override;
    void OnUpdate() override;

  private:
    int CurrentPage() const;
    int PriceOf(int page) const;
    CoinPrice* Price() const;
    void Select(Objects& registry, int page);
    void Display(int index);
    void RefreshButtons(int page);

    int curIndex = 0;
};

}  // namespace game
