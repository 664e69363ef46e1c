/*
 * Keeps the selection and the unlock marks of one object category under keys built from a single
 * base string. GetObjectIndex ties them together: it reads the selection, tests the unlock key,
 * and writes only when a different, unlocked index is asked for.
 */
#include "state/Objects.h"

#include <utility>

#include "state/StaticMethods.h"

namespace game {

Objects::Objects(std::string dataString) : m_strObjectIndexDataString(std::move(dataString)) {}

int Objects::ObjectIndex() const {
    m_intObjectIndex = StaticMethods::GetInt(m_strObjectIndexDataString);
    return m_intObjectIndex;
}

void Objects::SetObjectIndex(int value) {
    m_intObjectIndex = value;
    StaticMethods::SetInt(m_strObjectIndexDataString, value);
}

void Objects::SetUnlockObject(int objIndex) {
    StaticMethods::SetInt(UnlockKey(objIndex), 1);
}

bool Objects::ObjectUnlocked(int objIndex) const {
    return StaticMethods::HasKey(UnlockKey(objIndex));
}

int Objects::GetObjectIndex(int objIndex) {
    const int selected = ObjectIndex();
    // The current selection needs no unlock key, so index 0 is accepted even in an empty store,
    // where the selection reads as 0.
    if (objIndex == selected) {
        return selected;
    }
    if (ObjectUnlocked(objIndex)) {
        SetObjectIndex(objIndex);
        return objIndex;
    }
    return selected;
}

std::string Objects::UnlockKey(int objIndex) const {
    return m_strObjectIndexDataString + "_" + std::to_string(objIndex);
}

}  // namespace game
