#pragma once
// The player's persisted tuning values with their first-run defaults. Construction settles every
// persisted value: a missing or zero value is replaced by its default, and the result is written
// back, so after construction all seven keys exist in the store.
//
// Properties follow GameControler's form: getter named after the property, setter Set<Name>;
// store-backed getters read the store on every call and refresh their mutable cache, setters write
// the cache and the store at once. ThrowTime and JumpOffset live in memory only.

#include <string>

#include "state/ObjectData.h"

namespace game {

class PlayerData {
  public:
    PlayerData();

    float Health() const;
    void SetHealth(float value);
    float ThrowTime() const { return m_floatThrowTime; }
    void SetThrowTime(float value) { m_floatThrowTime = value; }
    float CatchMagnitude() const;
    void SetCatchMagnitude(float value);
    float MinRunSpeed() const;
    void SetMinRunSpeed(float value);
    float MaxRunSpeed() const;
    void SetMaxRunSpeed(float value);
    float ThrowSpeed() const;
    void SetThrowSpeed(float value);
    float JumpOffset() const { return m_floatJumpOffset; }
    void SetJumpOffset(float value) { m_floatJumpOffset = value; }
    int Arrowcount() const;
    void SetArrowcount(int value);
    int FireIndex() const;
    void SetFireIndex(int value);

    // A new record of the current values; the five stored ones are read from the store.
    ObjectData PlayerObjectData() const;

  private:
    void Initialise();

    mutable float m_floatHealth = 0.0f;
    float m_floatThrowTime = 0.0f;
    mutable float m_floatCatchMagnitude = 0.0f;
    mutable float m_floatMinRunSpeed = 0.0f;
    mutable float m_floatMaxRunSpeed = 0.0f;
    mutable float m_floatThrowSpeed = 0.0f;
    float m_floatJumpOffset = 0.0f;
    mutable int m_intArrowCount = 0;
    mutable int m_intFireIndex = 0;
    std::string m_strHealthDataString;
    std::string m_strMinRunSpeedDataString;
    std::string m_strMaxRunSpeedDataString;
    std::string m_strThrowSpeedDataString;
    std::string m_strCatchMagnitude;
    std::string m_strArrowCount;
    std::string m_strFireIndex;
};

}  // namespace game
