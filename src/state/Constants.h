/*
 * Gathers strings and numbers as compile-time constants, with no state and no behaviour. Three
 * groups follow one another: keys under which values are stored, starting numbers for tuning, and
 * names by which sounds are asked for. A constant can be renamed with its uses, but changing a
 * key's string leaves values already saved under the old one unread.
 */
#pragma once
// The game's one table of preference-store keys, tuning defaults and sound names. Every other
// class quotes these values instead of repeating the literals. Entries without a reader today
// belong to the vocabulary all the same; keep them.

namespace game {

class Constants {
  public:
    // No object is ever needed: the members are static and are reached through the class name.
    Constants() = delete;

    // Preference-store keys. The odd spelling "Thrwo" is the constant's name, not its value.
    static constexpr const char* s_strCurrentLevelDataString = "CurrentLevel";
    static constexpr const char* s_strHighScoreDataString = "HighScore";
    static constexpr const char* s_strSoundStatusDataString = "SoundStatus";
    static constexpr const char* s_strHapticStatusDataString = "HapticStatus";
    static constexpr const char* s_strCoinCountDataString = "CoinCount";
    static constexpr const char* s_strTutorialPassedDataString = "TutorialPassed";
    static constexpr const char* s_strObjectOneIndexDataString = "ObjectOne";
    static constexpr const char* s_strObjectTwoIndexDataString = "ObjectTwo";
    static constexpr const char* s_strPlayerObjectDataString = "PlayerObject";
    // The same text is the tag of a track ball in TrackPieces.h, so check both uses before
    // changing it.
    static constexpr const char* s_strBallObjectDataString = "BallObject";
    static constexpr const char* s_strPlayerHealthDataString = "PlayerHealth";
    static constexpr const char* s_strPlayerMinSpeedDataString = "PlayerMinSpeed";
    static constexpr const char* s_strPlayerMaxSpeedDataString = "PlayerMaxSpeed";
    static constexpr const char* s_strPlayerThrwoSpeedDataString = "PlayerThrowSpeed";
    // This is a key; the number with nearly the same name, playerCatchmagnitude, is a tuning
    // default below.
    static constexpr const char* s_strPlayerCatchMagnitude = "CatchMagnitude";
    static constexpr const char* s_strArrowCount = "ArrowCount";
    static constexpr const char* s_strFireIndexDataString = "FireIndex";

    // Tuning defaults.
    static constexpr float ballBlastTimer = 5.0f;
    static constexpr float playerMaxHealth = 50.0f;
    static constexpr float enimyMaxHealth = 50.0f;
    static constexpr float playerCatchmagnitude = 5.0f;
    static constexpr float playerMinRunSpeed = 3.0f;
    // Keep this at or above playerMinRunSpeed, so that the two still form a range, now 3 to 6.
    static constexpr float playerMaxRunSpeed = 6.0f;
    static constexpr float throwSpeed = 1500.0f;
    // A whole number, like fireIndex, while the other defaults here are floats; s_strArrowCount is
    // the key, not this count.
    static constexpr int arrowCount = 1;
    static constexpr int fireIndex = 0;

    // Sound names of the named-sound player.
    static constexpr const char* s_strBallHitSound = "BallHit";
    static constexpr const char* s_strBallCatchSound = "BallCatch";
    static constexpr const char* s_strJumpSound = "Jump";
    static constexpr const char* s_strPunchSound = "Punch";
    static constexpr const char* s_strTouchSound = "Touch";
    static constexpr const char* s_strWinSound = "Win";
    static constexpr const char* s_strWinSound01 = "Win01";
    // The spelling "Loose" is part of the value, as is "EnimyShoot" below, so a sound has to be
    // registered under exactly that text.
    static constexpr const char* s_strLooseSound = "Loose";
    static constexpr const char* s_strJumpSound01 = "Jump01";
    static constexpr const char* s_strShootSound = "Shoot";
    static constexpr const char* s_strShoot01Sound = "Shoot01";
    static constexpr const char* s_strArrowHitSound = "ArrowHit";
    static constexpr const char* s_strPushSound = "Push";
    static constexpr const char* s_strEnimyShootSound = "EnimyShoot";
    // The value is "SmallHit", without the "Arrow" of the constant's name; search for both when
    // tracing this sound.
    static constexpr const char* s_strArrowHitSmallSound = "SmallHit";
    static constexpr const char* s_strGetPoints = "GetPoints";
    static constexpr const char* s_strGetBonus = "GetBonus";
    // Unlike the other sound values, this one carries the word "Sound" in the string itself.
    static constexpr const char* s_strCut = "CutSound";
    static constexpr const char* s_strHit = "Hit";
    static constexpr const char* s_strKick = "Kick";
    static constexpr const char* s_strTap = "Tap";
    static constexpr const char* s_strLevelUp = "LevelUp";
};

}  // namespace game
