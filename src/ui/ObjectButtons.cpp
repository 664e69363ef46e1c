#include "ui/ObjectButtons.h"

#include <memory>
#include <string>

#include "gameplay/GamePlayControler.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Text.h"
#include "state/GameControler.h"
#include "state/Objects.h"
#include "state/StaticVariables.h"
#include "ui/CoinPrice.h"
#include "ui/GameEvents.h"
#include "ui/MenuHud.h"
#include "ui/ObjectUpdate.h"
#include "ui/ScrollSnapRect.h"

namespace game {

namespace {

// Only direct children are visited, and those without a Text are skipped, so icons and nested
// labels keep their content.
void SetChildTexts(const platform::Ref<platform::ui::Button>& button, const std::string& text) {
    platform::ui::Button* b = button.Get();
    if (!b) {
        return;
    }
    platform::Transform& transform = b->GetTransform();
    for (int i = 0; i < transform.ChildCount(); ++i) {
        if (auto* label = transform.GetChild(i).Object().GetComponent<platform::ui::Text>()) {
            label->text = text;
        }
    }
}

}  // namespace

void ObjectButtons::OnStart() {
    if (!curGame) {
        curGame = GetEngine().FindObjectOfType<GamePlayControler>();
    }
    if (!menuControler) {
        menuControler = MenuHud::Find(GetEngine());
    }
    // Taking the page in view as already seen keeps the first OnUpdate from rewriting the price
    // labels.
    curIndex = CurrentPage();
    if (platform::ui::Button* buy = spendCoinsButtons.Get()) {
        buy->AddListener(*this, &ObjectButtons::SpendCoins);
    }
    if (platform::ui::Button* check = checkButton.Get()) {
        check->AddListener(*this, &ObjectButtons::SelectObject);
    }
    if (!objectCategory.empty()) {
        Objects registry(objectCategory);
        if (GamePlayControler* game = curGame.Get()) {
            // Object 0 has to be owned from the start; without a gameplay controller the registry
            // is unlocked directly.
            game->UnlockInitialObject(registry);
        } else if (!registry.ObjectUnlocked(0)) {
            registry.SetUnlockObject(0);
        }
        // The display starts with object 0; show what the player has chosen.
        Display(registry.ObjectIndex());
        // The buttons describe the page in view, which may differ from the chosen object just
        // displayed.
        RefreshButtons(curIndex);
    }
}

void ObjectButtons::OnUpdate() {
    const int page = CurrentPage();
    if (CoinPrice* price = Price()) {
        price->price = PriceOf(page);
    }
    if (page == curIndex) {
        return;
    }
    if (page >= 0 && page < static_cast<int>(coinValues.size())) {
        SetChildTexts(spendCoinsButtons, std::to_string(coinValues[page]));
    }
    curIndex = page;
    RefreshButtons(page);
}

void ObjectButtons::SpendCoins() {
    const int page = CurrentPage();
    if (!objectCategory.empty()) {
        Objects registry(objectCategory);
        if (registry.ObjectUnlocked(page)) {
            // Owned already: choosing it again costs nothing.
            Select(registry, page);
            MenuHud::TouchFeedback(menuControler);
            return;
        }
    }
    GamePlayControler* game = curGame.Get();
    std::shared_ptr<GameControler> state =
        game && game->gameControler ? game->gameControler : StaticVariables::gameControler;
    const bool priced = page >= 0 && page < static_cast<int>(coinValues.size());
    if (state && priced) {
        const int price = coinValues[page];
        const int balance = state->CoinCount();
        platform::EventFields fields = platform::EventFields::object();
        fields["category"] = objectCategory;
        fields["item"] = page;
        fields["price"] = price;
        fields["balance"] = balance;
        if (balance < price) {
            LogGameEvent(GetEngine(), kPurchaseRefusedEvent, static_cast<float>(price),
                         state->CurrentLevel(), fields);
        }
        if (balance >= price) {
            state->SetCoinCount(balance - price);
            fields["balanceAfter"] = balance - price;
            LogGameEvent(GetEngine(), kPurchaseEvent, static_cast<float>(price),
                         state->CurrentLevel(), fields);
            MenuHud::ShowBalance(menuControler, balance, balance - price, 0.0f);
            if (!objectCategory.empty()) {
                Objects registry(objectCategory);
                registry.SetUnlockObject(page);
                Select(registry, page);
            }
        } else if (CoinPrice* shown = Price()) {
            shown->Refuse();
        }
    }
    MenuHud::TouchFeedback(menuControler);
}

void ObjectButtons::SelectObject() {
    if (!objectCategory.empty()) {
        Objects registry(objectCategory);
        const int page = CurrentPage();
        if (registry.ObjectUnlocked(page)) {
            Select(registry, page);
        }
    }
    MenuHud::TouchFeedback(menuControler);
}

// RefreshButtons reads the selected index from a registry of its own, so it has to run after
// GetObjectIndex(page).
void ObjectButtons::Select(Objects& registry, int page) {
    Display(registry.GetObjectIndex(page));
    RefreshButtons(page);
}

void ObjectButtons::Display(int index) {
    if (GamePlayControler* game = curGame.Get()) {
        game->DisplayObject(objectDisplay.Get(), index);
    } else if (ObjectUpdate* display = objectDisplay.Get()) {
        display->UpdateObject(index);
    }
}

void ObjectButtons::RefreshButtons(int page) {
    if (objectCategory.empty()) {
        return;
    }
    Objects registry(objectCategory);
    if (ScrollSnapRect* snap = snapObject.Get()) {
        snap->SetButtons(registry, page);
    }
    // With object 1 selected, page 1 reads "SELECTED" and page 2 reads "SELECT".
    SetChildTexts(checkButton, registry.ObjectIndex() == page ? kSelectedText : kSelectText);
}

int ObjectButtons::PriceOf(int page) const {
    const bool priced = page >= 0 && page < static_cast<int>(coinValues.size());
    return priced ? coinValues[page] : 0;
}

CoinPrice* ObjectButtons::Price() const {
    platform::ui::Button* buy = spendCoinsButtons.Get();
    return buy ? buy->Owner().GetComponent<CoinPrice>() : nullptr;
}

// Without a paged view the group acts as a shop with the single page 0.
int ObjectButtons::CurrentPage() const {
    ScrollSnapRect* snap = snapObject.Get();
    return snap ? snap->PageIndex() : 0;
}

}  // namespace game
