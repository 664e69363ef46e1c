/*
 * Loads, settles and serves the player's tuning values. The constructor runs Initialise, which
 * first copies the store keys and then passes each persisted value through SettleFloat or
 * SettleInt, so a store must be installed before a PlayerData is created. After that the accessors
 * exchange single values with the store, and PlayerObjectData gathers a set of them into one
 * record.
 */
#include "state/PlayerData.h"

#include "state/Constants.h"
#include "state/StaticMethods.h"

namespace game {

namespace {

// A stored 0 means "never set": the default stands in, and the result is written back.
float SettleFloat(const std::string& key, float defaultValue, float& cache) {
    const float stored = StaticMethods::GetFloat(key);
    // Only an exact 0 is replaced; a negative value is kept. With a default of 5, a stored 0 or a
    // missing key gives 5, while a stored 2 stays 2.
    cache = stored == 0.0f ? defaultValue : stored;
    // Written even when nothing changed, because a missing key and a stored 0 look the same here.
    // Afterwards the plain getters can read the store without knowing the default.
    StaticMethods::SetFloat(key, cache);
    return cache;
}

int SettleInt(const std::string& key, int defaultValue, int& cache) {
    const int stored = StaticMethods::GetInt(key);
    cache = stored == 0 ? defaultValue : stored;
    StaticMethods::SetInt(key, cache);
    return cache;
}

}  // namespace

PlayerData::PlayerData() {
    Initialise();
}

void PlayerData::Initialise() {
    m_strHealthDataString = Constants::s_strPlayerHealthDataString;
    m_strMinRunSpeedDataString = Constants::s_strPlayerMinSpeedDataString;
    m_strMaxRunSpeedDataString = Constants::s_strPlayerMaxSpeedDataString;
    m_strThrowSpeedDataString = Constants::s_strPlayerThrwoSpeedDataString;
    m_strCatchMagnitude = Constants::s_strPlayerCatchMagnitude;
    m_strArrowCount = Constants::s_strArrowCount;
    m_strFireIndex = Constants::s_strFireIndexDataString;

    // The keys above must be set before this point, since each call reads and writes under the key
    // it is given. The results land in the cache fields, so the return values are not needed.
    SettleFloat(m_strHealthDataString, Constants::playerMaxHealth, m_floatHealth);
    SettleFloat(m_strMinRunSpeedDataString, Constants::playerMinRunSpeed, m_floatMinRunSpeed);
    SettleFloat(m_strMaxRunSpeedDataString, Constants::playerMaxRunSpeed, m_floatMaxRunSpeed);
    SettleFloat(m_strCatchMagnitude, Constants::playerCatchmagnitude, m_floatCatchMagnitude);
    SettleFloat(m_strThrowSpeedDataString, Constants::throwSpeed, m_floatThrowSpeed);
    SettleInt(m_strArrowCount, Constants::arrowCount, m_intArrowCount);
    SettleInt(m_strFireIndex, Constants::fireIndex, m_intFireIndex);
}

float PlayerData::Health() const {
    m_floatHealth = StaticMethods::GetFloat(m_strHealthDataString);
    return m_floatHealth;
}

// A 0 set here is read back as 0 by Health, but the next PlayerData constructed takes it as never
// set and stores the default again.
void PlayerData::SetHealth(float value) {
    m_floatHealth = value;
    StaticMethods::SetFloat(m_strHealthDataString, value);
}

float PlayerData::CatchMagnitude() const {
    m_floatCatchMagnitude = StaticMethods::GetFloat(m_strCatchMagnitude);
    return m_floatCatchMagnitude;
}

void PlayerData::SetCatchMagnitude(float value) {
    m_floatCatchMagnitude = value;
    StaticMethods::SetFloat(m_strCatchMagnitude, value);
}

float PlayerData::MinRunSpeed() const {
    m_floatMinRunSpeed = StaticMethods::GetFloat(m_strMinRunSpeedDataString);
    return m_floatMinRunSpeed;
}

void PlayerData::SetMinRunSpeed(float value) {
    m_floatMinRunSpeed = value;
    StaticMethods::SetFloat(m_strMinRunSpeedDataString, value);
}

float PlayerData::MaxRunSpeed() const {
    m_floatMaxRunSpeed = StaticMethods::GetFloat(m_strMaxRunSpeedDataString);
    return m_floatMaxRunSpeed;
}

void PlayerData::SetMaxRunSpeed(float value) {
    m_floatMaxRunSpeed = value;
    StaticMethods::SetFloat(m_strMaxRunSpeedDataString, value);
}

float PlayerData::ThrowSpeed() const {
    m_floatThrowSpeed = StaticMethods::GetFloat(m_strThrowSpeedDataString);
    return m_floatThrowSpeed;
}

void PlayerData::SetThrowSpeed(float value) {
    m_floatThrowSpeed = value;
    StaticMethods::SetFloat(m_strThrowSpeedDataString, value);
}

int PlayerData::Arrowcount() const {
    m_intArrowCount = StaticMethods::GetInt(m_strArrowCount);
    return m_intArrowCount;
}

void PlayerData::SetArrowcount(int value) {
    m_intArrowCount = value;
    StaticMethods::SetInt(m_strArrowCount, value);
}

int PlayerData::FireIndex() const {
    m_intFireIndex = StaticMethods::GetInt(m_strFireIndex);
    return m_intFireIndex;
}

void PlayerData::SetFireIndex(int value) {
    m_intFireIndex = value;
    StaticMethods::SetInt(m_strFireIndex, value);
}

ObjectData PlayerData::PlayerObjectData() const {
    // Going through the getters makes the record reflect the store, including values written by
    // another PlayerData instance.
    const float health = Health();
    const float catchMagnitude = CatchMagnitude();
    const float minRunSpeed = MinRunSpeed();
    const float maxRunSpeed = MaxRunSpeed();
    const float throwForce = ThrowSpeed();
    // All seven parameters are floats, so a swapped pair would still compile; the order must match
    // the ObjectData constructor. Throw time and jump offset come from this object's memory and
    // are 0 until their setters are called.
    return ObjectData(health, m_floatThrowTime, catchMagnitude, minRunSpeed, maxRunSpeed,
                      throwForce, m_floatJumpOffset);
}

}  // namespace game
