#pragma once
// Every key the game reads from the preference store, with its type and the values it can use.
// The file store checks a loaded file against it and recovers these keys from a damaged one.

#include "platform/services/PreferenceSchema.h"

namespace game {

const platform::PreferenceSchema& KnownPreferences();

}  // namespace game
