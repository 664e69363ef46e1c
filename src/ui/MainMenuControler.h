#pragma once
// The heads-up display of a level and the referee of its ending. It shows the level number, the
// level's place in its group of five, the coin balance and the score, keeps the start-up screen up
// until play begins, and every frame watches the game state for GameOver and LevelComplete. On an
// ending it plays the end-of-level haptic, reports the result, and after waitOffset seconds opens
// the matching result panel, whose counter then counts up to the level's coins.
//
// When the app goes to the background after the level has ended (its result panel up, or about
// to come up), it has the panel's button store the level's result at once: a phone may end a
// background app without warning, and the coins and the advance would be lost with it.
//
// It also serves the other menu components: the touch feedback of every menu button
// (PlayTouchSound), the animated balance counter (UpdateCoins) and the level reports
// (LogLevelEvent).
//
// Scene references are weak handles that the scene builder fills; the HUD owns none of them.
// It holds the game state shared with the scene's bootstrap, which created it.

#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"
#include "platform/services/Analytics.h"
#include "platform/ui/Text.h"
#include "state/GameControler.h"
#include "ui/UiTheme.h"

namespace game {

class GamePlayControler;

class MainMenuControler : public platform::Component {
  public:
    // App-event names as the game passes them to LogLevelEvent.
    static constexpr const char* kLevelStarted = "Level Started";
    static constexpr const char* kLevelComplete = "Level Complete";
    static constexpr const char* kLevelFailed = "Level Failed";
    static constexpr const char* kLevelRestart = "Level Restart";
    static constexpr const char* kLevelSkipped = "Level Skipped";
    // The colour of the current level's progress marker, the level badge's: red 255, green 77,
    // blue 0.
    static constexpr platform::Color kCurrentMarkerColor = theme::kBadge;
    static constexpr int kLevelsPerGroup = 5;

    platform::Ref<GamePlayControler> curGame;
    std::shared_ptr<GameControler> gameControler;
    platform::Ref<platform::ui::Text> levelText;
    platform::Ref<platform::ui::Text> curLevel;
    platform::Ref<platform::SceneObject> startupContainer;
    platform::Ref<platform::SceneObject> levelProgressContainer;
    platform::Ref<platform::SceneObject> scoreContainer;
    platform::Ref<platform::SceneObject> gameOverPannel;
    platform::Ref<platform::SceneObject> levelCompletePannel;
    platform::Ref<platform::SceneObject> startUpPannel;
    platform::Ref<platform::SceneObject> tutorialsPannel;
    platform::Ref<platform::SceneObject> instructionsText;
    platform::Ref<platform::SceneObject> countDownTimerObject;
    platform::Ref<platform::SceneObject> enimyCountObject;
    platform::Ref<platform::SceneObject> instruction01;
    platform::Ref<platform::SceneObject> instruction02;
    platform::Ref<platform::SceneObject> instruction03;
    platform::Ref<platform::ui::Text> levelCompleteCoinCountText;
    platform::Ref<platform::ui::Text> gameOverCoinCountText;
    platform::Ref<platform::ui::Text> coinCountMainText;
    platform::Ref<platform::ui::Text> coinMultiplyerText;
    int coinCount = 0;
    float waitOffset = 1.0f;
    bool tutorial01 = false;
    bool tutorial02 = false;

    // The level's place in its group of five: 1 to 5 (level 6 gives 1, level 10 gives 5).
    static int ProgressPlace(int level);

    // Counts the balance text up from minCount to maxCount, one per frame after waitTime.
    void UpdateCoins(int minCount, int maxCount, float waitTime);
    // Plays "Touch" through the sound player and requests the selection haptic.
    void PlayTouchSound();
    // Sends one of the five level events to the app-event service; any other name sends nothing.
    void LogLevelEvent(const std::string& eventName, int level, int score);
    // A null name sends nothing, as an unknown one does.
    void LogLevelEvent(const char* eventName, int level, int score);
    // The same with fields of the game's own after the parameters (the level's end, the payout).
    void LogLevelEvent(const std::string& eventName, int level, int score,
                       const platform::EventFields& fields);

    void StartGameButton();
    void UpdatePlayerObject();
    void UpdateEnimyCount(int enimyCount, int totalEnimyCount);

    void OnStart() override;
    void OnUpdate() override;
    void OnApplicationPause(bool paused) override;

  private:
    void SetCoins(platform::Ref<platform::ui::Text> countText, int minCount, int maxCount,
                  float waitTime);
    void GameOverUpdate();
    void LevelCompleteUpdate();
    // The multiplier label of the level-complete panel, "x" and the game state's multiplier.
    void ShowMultiplyer();
    void ReportProgression(platform::ProgressionStatus status);
    // How the level ended, for its end event: times, where and by what, ring, balls, coins.
    platform::EventFields LevelEndFields() const;

    platform::Routine _StartGame();
    platform::Routine _LevelProgressUpdate();
    platform::Routine _CoinCountUpdate(platform::Ref<platform::ui::Text> countText, int minCount,
                                       int maxCount, float waitTime);
    platform::Routine _WaitAndEnableDissable(platform::Ref<platform::SceneObject> obj, bool status,
                                             float waitTime);

    platform::Ref<platform::ui::Text> scoreText;
    platform::Ref<platform::ui::Text> highScoreText;
    int curScore = 0;
    bool gameOver = false;
    bool levelComplete = false;
    double playStartRealtime_ = -1.0;  // real time when play started; -1 before
};

}  // namespace game
