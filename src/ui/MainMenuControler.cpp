#include "ui/MainMenuControler.h"

#include <cmath>
#include <string>

#include "feedback/EaseObjectScript.h"
#include "feedback/SoundControler.h"
#include "feedback/Vibration.h"
#include "gameplay/GamePlayControler.h"
#include "gameplay/PlayerControler.h"
#include "platform/core/Engine.h"
#include "platform/services/ShortestFloat.h"
#include "platform/ui/Image.h"
#include "state/Constants.h"
#include "state/StaticMethods.h"
#include "state/StaticVariables.h"
#include "ui/RestartGame.h"

namespace game {

using platform::Ref;
using platform::SceneObject;
using platform::ui::Text;

namespace {

// Waits compare game time with a little slack so that 60 frames of 1/60 s count as 1 s.
constexpr double kTimeTolerance = 1e-5;

// An empty handle is skipped, so a scene may leave out parts of the HUD.
void SetShown(const Ref<SceneObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

void SetText(const Ref<Text>& text, const std::string& value) {
    if (text) {
        text->text = value;
    }
}

// Gives null when the parent is missing, has too few children, or the child carries no Text;
// SetText then ignores the resulting handle.
Text* TextOnChild(const Ref<SceneObject>& parent, int index) {
    if (!parent || parent->GetTransform().ChildCount() <= index) {
        return nullptr;
    }
    return parent->GetTransform().GetChild(index).Object().GetComponent<Text>();
}

}  // namespace

// Multiples of five leave remainder 0 and become 5. A negative level has a negative remainder, so
// -1 gives 4 and the result stays within 1 to 5.
int MainMenuControler::ProgressPlace(int level) {
    int place = level % kLevelsPerGroup;
    return place <= 0 ? kLevelsPerGroup + place : place;
}

void MainMenuControler::OnStart() {
    SetShown(startUpPannel, true);
    curGame = GetEngine().FindObjectOfType<GamePlayControler>();
    if (curGame) {
        gameControler = curGame->gameControler;
    }
    if (!gameControler) {
        // A scene without a bootstrap is a defect of the scene; keep the HUD harmless.
        gameControler = std::make_shared<GameControler>();
    }
    const int level = gameControler->CurrentLevel();
    SetText(curLevel, std::to_string(level));

    SetShown(instructionsText, true);
    SetShown(startupContainer, true);
    for (const auto* hidden :
         {&countDownTimerObject, &gameOverPannel, &levelCompletePannel, &tutorialsPannel,
          &instruction01, &instruction02, &instruction03, &enimyCountObject}) {
        SetShown(*hidden, false);
    }

    // The score texts are found by child order: the first child shows the score, the second the
    // best score. Reordering them in the scene swaps the two.
    scoreText = TextOnChild(scoreContainer, 0);
    highScoreText = TextOnChild(scoreContainer, 1);
    SetText(scoreText, "0");
    SetText(highScoreText, "best:" + std::to_string(gameControler->HighScore()));
    SetText(levelText, "Level " + std::to_string(level));

    StartRoutine(_StartGame());
    StartRoutine(_LevelProgressUpdate());

    SetText(coinCountMainText, std::to_string(gameControler->CoinCount()));
    tutorial01 = gameControler->TutorialPassed();
    tutorial02 = tutorial01;
    // Sent as soon as the HUD starts; the separate kLevelStarted event waits in _StartGame until
    // play begins.
    ReportProgression(platform::ProgressionStatus::Start);
}

void MainMenuControler::OnUpdate() {
    if (gameControler->Score() != curScore) {
        curScore = gameControler->Score();
        SetText(scoreText, std::to_string(curScore));
    }
    if (gameControler->GameOver() && !gameOver) {
        GameOverUpdate();
    }
    if (gameControler->LevelComplete() && !levelComplete) {
        LevelCompleteUpdate();
    } else if (levelComplete) {
        // Shot balls still in flight when the ring ran empty may hit a block later; the label
        // follows them until the coins are paid, so it shows what the button pays.
        ShowMultiplyer();
    }
    const int storedLevel = StaticMethods::GetInt(Constants::s_strCurrentLevelDataString);
    if (storedLevel == 0 || storedLevel == 1) {
        tutorial01 = true;
    }
    if (gameControler->GameStart()) {
        if (instruction01 && instruction01->ActiveSelf()) {
            instruction01->SetActive(false);
        }
        if (instruction02 && instruction02->ActiveSelf()) {
            instruction02->SetActive(false);
        }
    }
}

void MainMenuControler::OnApplicationPause(bool paused) {
    if (!paused || !gameControler) {
        return;
    }
    // The same panel the button would be pressed on: level complete first, as the button does.
    const Ref<SceneObject>& panel = gameControler->LevelComplete() ? levelCompletePannel
                                    : gameControler->GameOver()    ? gameOverPannel
                                                                   : Ref<SceneObject>{};
    if (!panel) {
        return;
    }
    if (auto* button = panel->GetComponentInChildren<RestartGame>(/*includeInactive=*/true)) {
        button->StoreResult();
    }
}

void MainMenuControler::GameOverUpdate() {
    StartRoutine(_WaitAndEnableDissable(gameOverPannel, true, waitOffset));
    Vibration::TapFailureVibrate();
    gameOver = true;
    ReportProgression(platform::ProgressionStatus::Fail);
    LogLevelEvent(kLevelFailed, gameControler->CurrentLevel(), 0, LevelEndFields());
}

void MainMenuControler::ShowMultiplyer() {
    const std::string text = "x" + std::to_string(gameControler->Multiplyer());
    if (coinMultiplyerText && coinMultiplyerText->text != text) {
        SetText(coinMultiplyerText, text);
    }
}

void MainMenuControler::LevelCompleteUpdate() {
    ShowMultiplyer();
    StartRoutine(_WaitAndEnableDissable(levelCompletePannel, true, waitOffset));
    levelComplete = true;
    // A finished level gives the same haptic as a failed one.
    Vibration::TapFailureVibrate();
    ReportProgression(platform::ProgressionStatus::Complete);
    LogLevelEvent(kLevelComplete, gameControler->CurrentLevel(), gameControler->Score(),
                  LevelEndFields());
}

platform::EventFields MainMenuControler::LevelEndFields() const {
    // Rounded to the millisecond and the centimetre: enough for the report, short lines.
    auto round = [](double value, double step) {
        return platform::ShortestDoubleForFloat(
            static_cast<float>(std::round(value / step) * step));
    };
    const platform::Time& time = GetTime();
    platform::EventFields fields = platform::EventFields::object();
    const PlayerControler* runner = GetEngine().FindObjectOfType<PlayerControler>();
    const RunRecord record = runner ? runner->runRecord : RunRecord{};
    const float start = record.startTime >= 0.0f ? record.startTime : time.time;
    fields["seconds"] = round(time.time - start, 0.001);
    fields["realSeconds"] = round(
        playStartRealtime_ >= 0.0 ? time.realtimeSinceStartup - playStartRealtime_ : 0.0, 0.001);
    const bool finished = record.finishTime >= 0.0f;
    fields["runSeconds"] = round((finished ? record.finishTime : time.time) - start, 0.001);
    fields["finishSeconds"] = finished ? round(time.time - record.finishTime, 0.001) : 0.0;
    fields["endedBy"] = record.endedBy.empty() ? "unknown" : record.endedBy;
    fields["endX"] = round(record.endPosition.x, 0.01);
    fields["endZ"] = round(record.endPosition.z, 0.01);
    fields["ringAtFinish"] = record.ringAtFinish;
    fields["balls"] = coinCount;
    const int multiplier = gameControler->Multiplyer();
    const int balance = gameControler->CoinCount();
    fields["multiplierShown"] = multiplier;
    // What the result button will pay if nothing changes the multiplier before it is pressed.
    const int payout = RestartGame::Payout(coinCount, multiplier);
    fields["payout"] = payout;
    fields["balanceAfter"] = RestartGame::BalanceAfter(balance, payout);
    return fields;
}

void MainMenuControler::ReportProgression(platform::ProgressionStatus status) {
    const std::string level = std::to_string(gameControler->CurrentLevel());
    // Without an analytics service the report is dropped and the game carries on.
    if (platform::Analytics* analytics = GetEngine().GetServices().analytics) {
        analytics->Progression(status, level);
    }
}

// Catches null before a std::string is built from it, which would be undefined behaviour. String
// literals and the kLevel constants resolve to this overload.
void MainMenuControler::LogLevelEvent(const char* eventName, int level, int score) {
    if (eventName == nullptr) {
        return;
    }
    LogLevelEvent(std::string(eventName), level, score);
}

void MainMenuControler::LogLevelEvent(const std::string& eventName, int level, int score) {
    LogLevelEvent(eventName, level, score, platform::EventFields::object());
}

void MainMenuControler::LogLevelEvent(const std::string& eventName, int level, int score,
                                      const platform::EventFields& fields) {
    platform::AppEventParams params;
    params["Level Numer"] = level;
    if (score > 0) {
        params["Score"] = coinCount;
    }
    static constexpr const char* kEvents[][2] = {
        {kLevelStarted, "level_started"}, {kLevelComplete, "level_complete"},
        {kLevelFailed, "level_failed"},   {kLevelRestart, "level_restart"},
        {kLevelSkipped, "level_skipped"},
    };
    for (const auto& entry : kEvents) {
        if (eventName == entry[0]) {
            if (platform::AppEvents* appEvents = GetEngine().GetServices().appEvents) {
                if (fields.empty()) {
                    appEvents->LogEvent(entry[1], static_cast<float>(level), params);
                } else {
                    appEvents->LogDetailedEvent(entry[1], static_cast<float>(level), params,
                                                fields);
                }
            }
            return;
        }
    }
}

void MainMenuControler::UpdateCoins(int minCount, int maxCount, float waitTime) {
    SetCoins(coinCountMainText, minCount, maxCount, waitTime);
}

void MainMenuControler::SetCoins(Ref<Text> countText, int minCount, int maxCount, float waitTime) {
    StartRoutine(_CoinCountUpdate(countText, minCount, maxCount, waitTime));
}

void MainMenuControler::PlayTouchSound() {
    if (SoundControler* sound = StaticVariables::soundControler.Get()) {
        sound->PlaySound(Constants::s_strTouchSound, 1.0f);
    }
    Vibration::TapSelectionVibrate();
}

// Only raises the flag; _StartGame and OnUpdate notice it and hide the start-up parts and
// instructions.
void MainMenuControler::StartGameButton() {
    gameControler->SetGameStart(true);
}

void MainMenuControler::UpdatePlayerObject() {
    SetShown(instruction01, true);
    SetShown(instructionsText, true);
    SetShown(instruction02, false);
}

// Relies on child order: the counter's first child is a group whose first child is the fill image
// and second the label. With 3 of 12 the fill becomes 0.25 and the label "3/12".
void MainMenuControler::UpdateEnimyCount(int enimyCount, int totalEnimyCount) {
    if (!enimyCountObject || enimyCountObject->GetTransform().ChildCount() < 1) {
        return;
    }
    platform::Transform& group = enimyCountObject->GetTransform().GetChild(0);
    if (group.ChildCount() >= 1) {
        if (auto* fill = group.GetChild(0).Object().GetComponent<platform::ui::Image>()) {
            // Both counts are converted first, as integer division would give 0 for every count
            // below the total.
            fill->SetFillAmount(static_cast<float>(enimyCount) /
                                static_cast<float>(totalEnimyCount));
        }
    }
    if (group.ChildCount() >= 2) {
        if (auto* label = group.GetChild(1).Object().GetComponent<Text>()) {
            label->text = std::to_string(enimyCount) + "/" + std::to_string(totalEnimyCount);
        }
    }
}

platform::Routine MainMenuControler::_StartGame() {
    while (!gameControler->GameStart()) {
        co_await platform::NextFrame{};
    }
    SetShown(startupContainer, false);
    playStartRealtime_ = GetTime().realtimeSinceStartup;
    LogLevelEvent(kLevelStarted, gameControler->CurrentLevel(), 0);
    SetShown(instructionsText, false);
}

// Reveals the progress markers one slot per frame, so their growth starts slightly staggered.
// Level 7 has place 2: slots 0 and 1 grow in, slot 1 gets the current-level colour, and the rest
// stay hidden.
platform::Routine MainMenuControler::_LevelProgressUpdate() {
    if (!levelProgressContainer) {
        co_return;
    }
    const int place = ProgressPlace(gameControler->CurrentLevel());
    platform::Transform& slots = levelProgressContainer->GetTransform();
    // Holds a reference to the container's transform, so it may be called only while the container
    // exists.
    auto markerOf = [&slots](int slot) -> SceneObject* {
        if (slot >= slots.ChildCount() || slots.GetChild(slot).ChildCount() < 1) {
            return nullptr;
        }
        return &slots.GetChild(slot).GetChild(0).Object();
    };
    // All markers are hidden before the first wait, so those for later slots do not show while
    // earlier ones start.
    for (int i = 0; i < slots.ChildCount(); ++i) {
        if (SceneObject* marker = markerOf(i)) {
            marker->SetActive(false);
        }
    }
    for (int i = 0; levelProgressContainer && i < slots.ChildCount(); ++i) {
        if (i > 0) {
            co_await platform::NextFrame{};
            // The container can be destroyed during the wait, which would leave slots dangling.
            if (!levelProgressContainer) {
                co_return;
            }
        }
        SceneObject* marker = markerOf(i);
        if (!marker) {
            continue;
        }
        if (i < place) {
            // Shrunk before it is activated, so the marker does not appear at full size ahead of
            // its animation.
            marker->GetTransform().SetLocalScale({0.0f, 0.0f, 0.0f});
            marker->SetActive(true);
            if (i == place - 1) {
                if (auto* image = marker->GetComponent<platform::ui::Image>()) {
                    image->color = kCurrentMarkerColor;
                }
            }
            EaseObjectScript::EasyEaseSize(*this, marker, {0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f},
                                           1.0f, 0.0f, "BackEaseOut");
        } else {
            marker->SetActive(false);
        }
    }
}

// Counting from 0 to 3 writes 0, 1 and 2 on successive frames, then 3. If minCount is not below
// maxCount, the final value is written straight after the wait. The duration grows with the
// difference: 300 coins take 300 frames.
platform::Routine MainMenuControler::_CoinCountUpdate(Ref<Text> countText, int minCount,
                                                      int maxCount, float waitTime) {
    int counter = minCount;
    co_await platform::WaitForSeconds{waitTime};
    while (counter < maxCount) {
        SetText(countText, std::to_string(counter));
        ++counter;
        co_await platform::NextFrame{};
    }
    SetText(countText, std::to_string(maxCount));
}

// Besides the delayed switch of obj, this settles the level's coins. The score is read after the
// wait, so points added in the meantime count.
platform::Routine MainMenuControler::_WaitAndEnableDissable(Ref<SceneObject> obj, bool status,
                                                            float waitTime) {
    const double start = GetTime().time;
    while (GetTime().time - start + kTimeTolerance < waitTime) {
        co_await platform::NextFrame{};
    }
    // A completed level takes precedence if both endings are set.
    if (gameControler->LevelComplete()) {
        // A coinCount that is already set is kept. Otherwise it is a hundredth of the score,
        // rounded down: 1250 points give 12 coins.
        if (coinCount == 0) {
            coinCount = gameControler->Score() / 100;
        }
        SetCoins(levelCompleteCoinCountText, 0, coinCount, 0.5f);
    } else if (gameControler->GameOver()) {
        if (coinCount == 0) {
            coinCount = gameControler->Score() / 100;
        }
        SetCoins(gameOverCoinCountText, 0, coinCount, 0.5f);
    }
    // The counter started above waits half a second of its own, so the panel is open before the
    // numbers begin to run.
    SetShown(obj, status);
}

}  // namespace game
