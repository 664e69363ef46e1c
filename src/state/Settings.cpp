/*
 * Reads and writes the two switches through StaticMethods. The constructor only fills in the keys,
 * so an object can be created before a store is installed, while the getters and setters need one.
 */
#include "state/Settings.h"

#include "state/Constants.h"
#include "state/StaticMethods.h"

namespace game {

namespace {

// Unlike StaticMethods::GetStatus, a missing switch reads as on.
bool ReadSwitch(const std::string& key) {
    // The key test comes first because GetInt gives 0 for a missing key, which would read as off.
    // No key gives true, a stored 0 false, a stored 1 true.
    return !StaticMethods::HasKey(key) || StaticMethods::GetInt(key) != 0;
}

}  // namespace

Settings::Settings() {
    Initialise();
}

void Settings::Initialise() {
    m_strSoundStatusDataString = Constants::s_strSoundStatusDataString;
    m_strHapticStatusDataString = Constants::s_strHapticStatusDataString;
}

bool Settings::SoundStatus() const {
    m_blnSoundStatus = ReadSwitch(m_strSoundStatusDataString);
    return m_blnSoundStatus;
}

void Settings::SetSoundStatus(bool value) {
    m_blnSoundStatus = value;
    StaticMethods::SetStatus(m_strSoundStatusDataString, value);
}

bool Settings::HapticStatus() const {
    m_blnHapticStatus = ReadSwitch(m_strHapticStatusDataString);
    return m_blnHapticStatus;
}

void Settings::SetHapticStatus(bool value) {
    m_blnHapticStatus = value;
    StaticMethods::SetStatus(m_strHapticStatusDataString, value);
}

}  // namespace game
