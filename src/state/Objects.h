#pragma once
// The persisted unlocks of one category of shop objects. For a category C the store holds the
// selected index under C (missing reads as 0) and, for each unlocked object i, a key
// C + "_" + i in decimal (e.g. "PlayerObject_3") whose presence alone means unlocked. The store
// is the truth, so several instances for one category agree; nothing is ever locked again.
//
// The ObjectIndex property follows GameControler's form: ObjectIndex() / SetObjectIndex(int).

#include <string>

namespace game {

class Objects {
  public:
    // Reads and writes nothing.
    explicit Objects(std::string dataString);

    int ObjectIndex() const;
    // Selects any index, unlocked or not.
    void SetObjectIndex(int value);

    void SetUnlockObject(int objIndex);
    bool ObjectUnlocked(int objIndex) const;

    // Selects objIndex when it is the current selection or unlocked, and returns the selection
    // that holds afterwards. A locked object leaves the store untouched.
    int GetObjectIndex(int objIndex);

  private:
    std::string UnlockKey(int objIndex) const;

    mutable int m_intObjectIndex = 0;
    std::string m_strObjectIndexDataString;
};

}  // namespace game
