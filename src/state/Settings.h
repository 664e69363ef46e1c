#pragma once
// The player's two switches, sound and vibration, persisted in the preference store as integer
// keys holding 1 (on) or 0 (off). A switch the player never touched has no key and reads as on;
// reading never creates a key. Every get goes to the store; the cache fields only mirror it.
//
// Properties follow GameControler's form: getter named after the property, setter Set<Name>.

#include <string>

namespace game {

class Settings {
  public:
    Settings();

    // Sets the store keys; reads nothing.
    void Initialise();

    bool SoundStatus() const;
    void SetSoundStatus(bool value);
    bool HapticStatus() const;
    void SetHapticStatus(bool value);

  private:
    mutable bool m_blnSoundStatus = true;
    mutable bool m_blnHapticStatus = true;
    std::string m_strSoundStatusDataString;
    std::string m_strHapticStatusDataString;
};

}  // namespace game
