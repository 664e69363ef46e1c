#pragma once
// A HUD button that buys the next level for requiredCoins coins. It is on screen only on levels 3
// and above, from the first frame until the level ends; once hidden it stays hidden for the scene
// load. A skip with too few coins buys nothing: a CoinPrice on the button, when there is one,
// shows the refusal and draws the price dimmed while the balance is short. A skip stores the next
// level and the reduced balance, reports "Level Skipped" with the new level and loads
// "MainGamePlay". Presses in the button's first kArmingSeconds (real time) do nothing: the new
// level's button stands where the old one was, and the second tap of a double tap must not buy a
// second skip.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform::ui {
class Button;
}

namespace game {

class GameControler;
class GamePlayControler;
class MainMenuControler;

class SkipLevelButton : public platform::Component {
  public:
    static constexpr const char* kSkipScene = "MainGamePlay";
    static constexpr int kFirstSkippableLevel = 3;
    static constexpr double kArmingSeconds = 0.5;

    platform::Ref<platform::ui::Button> button;
    platform::Ref<GamePlayControler> gamePlayControler;
    platform::Ref<MainMenuControler> menuControler;
    int requiredCoins = 50;

    void OnStart() override;
    void OnUpdate() override;

  private:
    void SkipLevel();
    void LogSkipRefused(const GameControler& state) const;

    double shownAt_ = 0.0;
};

}  // namespace game
