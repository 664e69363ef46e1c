#include "ui/SkipLevelButton.h"

#include <limits>

#include "gameplay/GamePlayControler.h"
#include "platform/core/Assert.h"
#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "ui/CoinPrice.h"
#include "ui/GameEvents.h"
#include "ui/MainMenuControler.h"

namespace game {

void SkipLevelButton::OnStart() {
    button = GetComponent<platform::ui::Button>();
    gamePlayControler = GetEngine().FindObjectOfType<GamePlayControler>();
    menuControler = GetEngine().FindObjectOfType<MainMenuControler>();
    shownAt_ = GetTime().unscaledTime;
    if (button) {
        button->AddListener(*this, &SkipLevelButton::SkipLevel);
    }
}

void SkipLevelButton::OnUpdate() {
    if (CoinPrice* price = GetComponent<CoinPrice>()) {
        price->price = requiredCoins;
    }
    if (!gamePlayControler || !gamePlayControler->gameControler) {
        return;
    }
    const GameControler& state = *gamePlayControler->gameControler;
    const bool hide =
        state.LevelComplete() || state.GameOver() || state.CurrentLevel() < kFirstSkippableLevel;
    if (hide && Owner().ActiveSelf()) {
        Owner().SetActive(false);
        SetEnabled(false);
    }
}

// A skip pressed with too few coins: nothing happens on screen, but the log keeps it.
void SkipLevelButton::LogSkipRefused(const GameControler& state) const {
    platform::EventFields fields = platform::EventFields::object();
    fields["price"] = requiredCoins;
    fields["balance"] = state.CoinCount();
    LogGameEvent(GetEngine(), kSkipRefusedEvent, static_cast<float>(requiredCoins),
                 state.CurrentLevel(), fields);
}

void SkipLevelButton::SkipLevel() {
    if (!gamePlayControler || !gamePlayControler->gameControler) {
        return;
    }
    if (GetTime().unscaledTime - shownAt_ < kArmingSeconds) {
        return;
    }
    GameControler& state = *gamePlayControler->gameControler;
    if (state.CoinCount() < requiredCoins) {
        // Nothing is bought; the button says why.
        if (CoinPrice* price = GetComponent<CoinPrice>()) {
            price->Refuse();
        }
        LogSkipRefused(state);
        return;
    }
    const int level = state.CurrentLevel();
    if (level < std::numeric_limits<int>::max()) {
        state.SetCurrentLevel(level + 1);
    }
    state.SetCoinCount(state.CoinCount() - requiredCoins);
    if (menuControler) {
        platform::EventFields skip = platform::EventFields::object();
        skip["fromLevel"] = level;
        skip["price"] = requiredCoins;
        skip["balanceAfter"] = state.CoinCount();
        menuControler->LogLevelEvent(MainMenuControler::kLevelSkipped, state.CurrentLevel(), 0,
                                     skip);
    }
    const bool loading = GetEngine().Scenes().LoadScene(kSkipScene);
    JR_ASSERT(loading, std::string("scene ") + kSkipScene);
}

}  // namespace game
