#pragma once
// The state of one play of a level (phase flags and counters) plus write-through access to the
// persisted progress: current level, high score, coin balance and the tutorial flag. A new one is
// created at every load of a gameplay scene, so nothing that is not persisted survives a reload.
//
// Properties are written as a getter named after the property and a setter Set<Name>, e.g.
// `int CurrentLevel() const` / `void SetCurrentLevel(int)`. Store-backed getters read the store on
// every call and refresh their cache field (mutable, since refreshing it is a side effect of a
// read); their setters write the cache and the store at once. Other properties live in memory.

#include <string>

namespace game {

class GameControler {
  public:
    GameControler();

    // Sets the store keys and returns the phase flags and counters to the start of a play. The
    // pre-phase flags, the score and the caches are left as they are.
    void Initialise();

    // True while the runner may move: started, and neither over, complete nor paused.
    bool GameStarted() const;

    bool GameStart() const { return m_blnGameStart; }
    void SetGameStart(bool value) { m_blnGameStart = value; }
    bool LevelComplete() const { return m_blnLevelComplete; }
    void SetLevelComplete(bool value) { m_blnLevelComplete = value; }
    bool PreLevelComplete() const { return m_blnPreLevelComplete; }
    void SetPreLevelComplete(bool value) { m_blnPreLevelComplete = value; }
    bool GameOver() const { return m_blnGameOver; }
    void SetGameOver(bool value) { m_blnGameOver = value; }
    bool PreGameOver() const { return m_blnPreGameOver; }
    void SetPreGameOver(bool value) { m_blnPreGameOver = value; }
    bool Pause() const { return m_blnPause; }
    void SetPause(bool value) { m_blnPause = value; }
    bool PostStart() const { return m_blnPostStart; }
    void SetPostStart(bool value) { m_blnPostStart = value; }

    // Stored level; a stored or missing 0 reads as 1 and a 0 is stored as 1.
    int CurrentLevel() const;
    void SetCurrentLevel(int value);

    // Score of this play, never persisted. Setting it raises the stored high score when beaten.
    int Score() const { return m_intScore; }
    void SetScore(int value);
    int HighScore() const;
    void SetHighScore(int value);

    // Coin balance; any value is accepted, callers check the balance before spending.
    int CoinCount() const;
    void SetCoinCount(int value);

    bool TutorialPassed() const;
    void SetTutorialPassed(bool value);

    int EnimyCount() const { return m_intEnimyCount; }
    void SetEnimyCount(int value) { m_intEnimyCount = value; }
    int DestroyedEnimyCount() const { return m_intDestroyedEnimyCount; }
    void SetDestroyedEnimyCount(int value) { m_intDestroyedEnimyCount = value; }
    int Multiplyer() const { return m_intMultiplyer; }
    void SetMultiplyer(int value) { m_intMultiplyer = value; }
    // Set once a result button has paid the coins out: from then on the multiplier is settled,
    // and shot balls still in flight no longer change it.
    bool CoinsPaid() const { return m_blnCoinsPaid; }
    void SetCoinsPaid(bool value) { m_blnCoinsPaid = value; }
    int WinCount() const { return m_intWinCount; }
    void SetWinCount(int value) { m_intWinCount = value; }
    int LooseCount() const { return m_intLooseCount; }
    void SetLooseCount(int value) { m_intLooseCount = value; }
    int Results() const { return m_intResults; }
    void SetResults(int value) { m_intResults = value; }

  private:
    bool m_blnGameStart = false;
    bool m_blnLevelComplete = false;
    bool m_blnPause = false;
    bool m_blnGameOver = false;
    bool m_blnPreGameOver = false;
    bool m_blnPreLevelComplete = false;
    bool m_blnPostStart = false;
    bool m_blnCoinsPaid = false;
    int m_intScore = 0;
    mutable int m_intHighScore = 0;
    int m_intEnimyCount = 0;
    int m_intDestroyedEnimyCount = 0;
    mutable int m_intCoinCount = 0;
    int m_intMultiplyer = 0;
    int m_intWinCount = 0;
    int m_intLooseCount = 0;
    int m_intResults = 0;
    mutable bool m_blnTutorialPassed = false;
    mutable int m_intCurrentLevel = 0;
    std::string m_strCurrentLevelDataString;
    std::string m_strHighScoreDataString;
    std::string m_strCoinCountDataString;
    std::string m_strTutorialPassedDataString;
};

}  // namespace game
