#include "state/GameControler.h"

#include "state/Constants.h"
#include "state/StaticMethods.h"

namespace game {

GameControler::GameControler() {
    Initialise();
}

void GameControler::Initialise() {
    m_strCurrentLevelDataString = Constants::s_strCurrentLevelDataString;
    m_strHighScoreDataString = Constants::s_strHighScoreDataString;
    m_strCoinCountDataString = Constants::s_strCoinCountDataString;
    m_strTutorialPassedDataString = Constants::s_strTutorialPassedDataString;
    SetPostStart(false);
    SetGameStart(false);
    SetLevelComplete(false);
    SetPause(false);
    SetGameOver(false);
    SetEnimyCount(3);
    SetDestroyedEnimyCount(0);
    SetMultiplyer(1);
    SetCoinsPaid(false);
    SetWinCount(0);
    SetLooseCount(0);
    SetResults(0);
}

bool GameControler::GameStarted() const {
    return m_blnGameStart && !m_blnGameOver && !m_blnLevelComplete && !m_blnPause;
}

int GameControler::CurrentLevel() const {
    m_intCurrentLevel = StaticMethods::GetInt(m_strCurrentLevelDataString);
    // Only the returned value is lifted from 0 to 1; the cache keeps the 0 and nothing is written
    // back. Negative values pass unchanged.
    return m_intCurrentLevel == 0 ? 1 : m_intCurrentLevel;
}

void GameControler::SetCurrentLevel(int value) {
    m_intCurrentLevel = value == 0 ? 1 : value;
    StaticMethods::SetInt(m_strCurrentLevelDataString, m_intCurrentLevel);
}

void GameControler::SetScore(int value) {
    m_intScore = value;
    // Compares with the persisted record, not the cache, which may be stale. With 120 stored, a
    // score of 120 writes nothing and 121 becomes the new record.
    m_intHighScore = StaticMethods::GetInt(m_strHighScoreDataString);
    if (m_intHighScore < value) {
        SetHighScore(value);
    }
}

int GameControler::HighScore() const {
    m_intHighScore = StaticMethods::GetInt(m_strHighScoreDataString);
    return m_intHighScore;
}

void GameControler::SetHighScore(int value) {
    m_intHighScore = value;
    StaticMethods::SetInt(m_strHighScoreDataString, value);
}

int GameControler::CoinCount() const {
    m_intCoinCount = StaticMethods::GetInt(m_strCoinCountDataString);
    return m_intCoinCount;
}

void GameControler::SetCoinCount(int value) {
    m_intCoinCount = value;
    StaticMethods::SetInt(m_strCoinCountDataString, value);
}

bool GameControler::TutorialPassed() const {
    m_blnTutorialPassed = StaticMethods::GetStatus(m_strTutorialPassedDataString);
    return m_blnTutorialPassed;
}

void GameControler::SetTutorialPassed(bool value) {
    m_blnTutorialPassed = value;
    StaticMethods::SetStatus(m_strTutorialPassedDataString, value);
}

}  // namespace game
