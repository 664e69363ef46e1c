#include "ui/RestartGame.h"

#include <cstdint>
#include <limits>

#include "gameplay/GamePlayControler.h"
#include "platform/core/Assert.h"
#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "ui/MainMenuControler.h"

namespace game {

namespace {

constexpr double kTimeTolerance = 1e-5;

// Callers compute in 64 bits, where a product or sum of two 32-bit values always fits, and narrow
// only here. For example, 2000000000 coins x 2 = 4000000000 becomes 2147483647.
int Saturate(std::int64_t value) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
    constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
    return static_cast<int>(value > kMax ? kMax : (value < kMin ? kMin : value));
}

}  // namespace

int RestartGame::Payout(int coins, int multiplyer) {
    return Saturate(static_cast<std::int64_t>(coins) * multiplyer);
}

int RestartGame::BalanceAfter(int balance, int payout) {
    return Saturate(static_cast<std::int64_t>(balance) + payout);
}

void RestartGame::OnStart() {
    objButton = GetComponent<platform::ui::Button>();
    FindScene();
    if (objButton) {
        objButton->AddListener(*this, &RestartGame::Restart);
    }
}

// The bootstrap, its game state and the HUD; StoreResult may come before the first frame.
bool RestartGame::FindScene() {
    if (!curGame) {
        curGame = GetEngine().FindObjectOfType<GamePlayControler>();
    }
    if (!menuControler) {
        menuControler = GetEngine().FindObjectOfType<MainMenuControler>();
    }
    if (curGame && !gameControler) {
        gameControler = curGame->gameControler;
    }
    return gameControler && menuControler;
}

bool RestartGame::StoreResult() {
    if (resultStored_ || !FindScene()) {
        return false;
    }
    resultStored_ = true;
    if (gameControler->LevelComplete()) {
        const int level = gameControler->CurrentLevel();
        if (level < std::numeric_limits<int>::max()) {
            gameControler->SetCurrentLevel(level + 1);
        }
    }
    balanceBefore_ = gameControler->CoinCount();
    const int payout = Payout(menuControler->coinCount, gameControler->Multiplyer());
    gameControler->SetCoinsPaid(true);  // the multiplier is settled from now on
    balanceAfter_ = BalanceAfter(balanceBefore_, payout);
    gameControler->SetCoinCount(balanceAfter_);
    return true;
}

void RestartGame::Restart() {
    if (restartClicked || !FindScene()) {
        return;
    }
    MainMenuControler& menu = *menuControler;
    // Stored already when the app went to the background with this panel up; not twice.
    StoreResult();
    if (gameControler->LevelComplete()) {
        ShowCoinAnimation(levelCompleteCoinContainer);
    } else if (gameControler->GameOver() && menu.coinCount >= 1) {
        ShowCoinAnimation(gameOverCoinContainer);
    }
    menu.UpdateCoins(balanceBefore_, balanceAfter_, 0.0f);
    restartClicked = true;
    StartRoutine(_WaitAndLoad(kReloadDelay));
    menu.PlayTouchSound();
    platform::EventFields paid = platform::EventFields::object();
    paid["outcome"] = gameControler->LevelComplete() ? "complete" : "fail";
    paid["balls"] = menu.coinCount;
    paid["multiplierPaid"] = gameControler->Multiplyer();
    paid["payout"] = balanceAfter_ - balanceBefore_;
    paid["balanceAfter"] = balanceAfter_;
    menu.LogLevelEvent(MainMenuControler::kLevelRestart, gameControler->CurrentLevel(), 0, paid);
}

void RestartGame::ShowCoinAnimation(const platform::Ref<platform::SceneObject>& container) {
    if (!coinAnimator || !container) {
        return;
    }
    platform::Engine& engine = GetEngine();
    if (platform::SceneObject* copy =
            engine.Instantiate(coinAnimator, &container->GetTransform())) {
        engine.Destroy(copy, kCoinAnimationLifetime);
    }
}

platform::Routine RestartGame::_WaitAndLoad(float waitTime) {
    const double start = GetTime().time;
    // The tolerance ends the wait on a frame that misses the delay by a rounding error: at
    // 1.999995 of 2 seconds the sum is 2.000005, so no further frame is spent.
    while (GetTime().time - start + kTimeTolerance < waitTime) {
        co_await platform::NextFrame{};
    }
    const bool loading = GetEngine().Scenes().LoadScene(kReloadScene);
    JR_ASSERT(loading, std::string("scene ") + kReloadScene);
}

}  // namespace game
