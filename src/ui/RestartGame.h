#pragma once
// The button of a result panel. After a completed level it continues with the next one, after a
// game over it retries the level: it pays the level's coins times the multiplier into the stored
// balance, stores the next level after a completed one, shows the coin reward animation, reports
// "Level Restart" and reloads "Brimvale" two seconds later. It acts once per scene load.
//
// When the app goes to the background with the level ended (see MainMenuControler), StoreResult
// stores the same payout and advance at once, so a phone that ends the app then keeps them;
// the button then pays nothing more and only goes on.
//
// The payout saturates: a balance plus coins x multiplier beyond the largest 32-bit balance is
// stored as that largest balance instead of wrapping round to a negative one.

#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Template.h"
#include "state/GameControler.h"

namespace platform::ui {
class Button;
}

namespace game {

class GamePlayControler;
class MainMenuControler;

class RestartGame : public platform::Component {
  public:
    static constexpr const char* kReloadScene = "Brimvale";
    static constexpr float kReloadDelay = 2.0f;
    static constexpr float kCoinAnimationLifetime = 5.0f;

    platform::Ref<platform::ui::Button> objButton;
    platform::Ref<GamePlayControler> curGame;
    std::shared_ptr<GameControler> gameControler;
    platform::Ref<MainMenuControler> menuControler;
    platform::TemplatePtr coinAnimator;
    // The objects whose transforms parent the animation after each kind of ending.
    platform::Ref<platform::SceneObject> levelCompleteCoinContainer;
    platform::Ref<platform::SceneObject> gameOverCoinContainer;
    bool restartClicked = false;

    // coins x multiplier, limited to the 32-bit range.
    static int Payout(int coins, int multiplyer);
    // balance + payout, limited to the 32-bit range.
    static int BalanceAfter(int balance, int payout);

    // Stores what the button stores: the payout and, after a completed level, the next level.
    // Once per scene load, by the button or before it; true when it stored something now.
    bool StoreResult();

    void OnStart() override;

  private:
    bool FindScene();
    void Restart();
    void ShowCoinAnimation(const platform::Ref<platform::SceneObject>& container);
    platform::Routine _WaitAndLoad(float waitTime);

    bool resultStored_ = false;
    int balanceBefore_ = 0;
    int balanceAfter_ = 0;
};

}  // namespace game
