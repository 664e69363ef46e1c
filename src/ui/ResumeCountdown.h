#pragma once
// After a pause during the run, the run waits for the player instead of going on at once and
// running the character into a block a second later:
// - a menu that held the run (settings, shop, looks) closes: a 3-2-1 countdown on the HUD's
//   countdown text, then the run goes on;
// - the game comes back from the background (a hidden page, a window that lost its focus or was
//   minimised; Input::ReturnedToForeground): "Tap to continue" over the screen, and the tap
//   starts the countdown. That tap belongs to the notice, so it fires no ball.
// While it waits the game state's Pause holds the runner. Before the first tap and after the
// end of the run it does nothing: a closing menu lets play start at once, as before.
//
// The menus reach it through MenuHud::HoldRun and MenuHud::ResumeRun.

#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Text.h"

namespace game {

class GameControler;

class ResumeCountdown : public platform::Component {
  public:
    static constexpr int kCounts = 3;
    // Real seconds per number: the finish's slow motion does not stretch it.
    static constexpr float kSecondsPerCount = 0.7f;

    // The HUD's countdown text (its countDownTimerObject) and the "Tap to continue" notice, a
    // screen-wide button.
    platform::Ref<platform::ui::Text> countDownText;
    platform::Ref<platform::SceneObject> tapToContinue;

    // A menu opened: the run holds while it is up; a countdown under way stops.
    void Hold();
    // The menu that held the run closed: during the run the countdown begins, otherwise the
    // pause ends at once.
    void ResumeAfterMenu();
    // Whether it is holding the run: showing "Tap to continue" or counting.
    bool Waiting() const { return state_ == State::Tap || state_ == State::Counting; }

    void OnStart() override;
    void OnUpdate() override;

  private:
    enum class State { Idle, Menu, Tap, Counting };

    std::shared_ptr<GameControler> GameState() const;
    bool RunUnderWay() const;
    void Continue();
    void StopCounting();
    void ShowNotice(bool shown);
    platform::Routine _CountDown();

    State state_ = State::Idle;
    platform::RoutineHandle counting_;
};

}  // namespace game
