#include "ui/ResumeCountdown.h"

#include <string>

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "state/GameControler.h"
#include "ui/MenuHud.h"

namespace game {

void ResumeCountdown::OnStart() {
    if (countDownText) {
        countDownText->Owner().SetActive(false);
    }
    ShowNotice(false);
    if (platform::SceneObject* notice = tapToContinue.Get()) {
        if (auto* button = notice->GetComponent<platform::ui::Button>()) {
            button->AddListener(*this, &ResumeCountdown::Continue);
        }
    }
}

void ResumeCountdown::OnUpdate() {
    if (!GetInput().ReturnedToForeground() || !RunUnderWay() || state_ == State::Menu) {
        return;
    }
    StopCounting();
    state_ = State::Tap;
    GameState()->SetPause(true);
    ShowNotice(true);
}

void ResumeCountdown::Hold() {
    StopCounting();
    ShowNotice(false);
    state_ = State::Menu;
    if (std::shared_ptr<GameControler> state = GameState()) {
        state->SetPause(true);
    }
}

void ResumeCountdown::ResumeAfterMenu() {
    ShowNotice(false);
    std::shared_ptr<GameControler> state = GameState();
    if (!RunUnderWay()) {
        StopCounting();
        state_ = State::Idle;
        if (state) {
            state->SetPause(false);
        }
        return;
    }
    Continue();
}

void ResumeCountdown::Continue() {
    ShowNotice(false);
    StopCounting();
    state_ = State::Counting;
    counting_ = StartRoutine(_CountDown());
}

void ResumeCountdown::StopCounting() {
    if (counting_) {
        StopRoutine(counting_);
        counting_ = {};
    }
    if (countDownText) {
        countDownText->Owner().SetActive(false);
    }
}

void ResumeCountdown::ShowNotice(bool shown) {
    if (platform::SceneObject* notice = tapToContinue.Get()) {
        notice->SetActive(shown);
    }
}

std::shared_ptr<GameControler> ResumeCountdown::GameState() const {
    return MenuHud::GameState(MenuHud::Find(GetEngine()));
}

bool ResumeCountdown::RunUnderWay() const {
    std::shared_ptr<GameControler> state = GameState();
    return state && state->GameStart() && !state->GameOver() && !state->LevelComplete();
}

platform::Routine ResumeCountdown::_CountDown() {
    for (int count = kCounts; count > 0; --count) {
        if (countDownText) {
            countDownText->text = std::to_string(count);
            countDownText->Owner().SetActive(true);
        }
        co_await platform::WaitForSecondsRealtime{kSecondsPerCount};
    }
    if (countDownText) {
        countDownText->Owner().SetActive(false);
    }
    counting_ = {};
    state_ = State::Idle;
    if (std::shared_ptr<GameControler> state = GameState()) {
        state->SetPause(false);
    }
}

}  // namespace game
