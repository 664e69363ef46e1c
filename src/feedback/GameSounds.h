#pragma once
// The game's sound table with clips synthesised in code, and the one call a scene builder makes
// to put the sound player on an object.

#include <vector>

#include "feedback/SoundControler.h"
#include "feedback/SoundsScript.h"
#include "platform/core/SceneObject.h"

namespace game {

// "Touch", "Tap", "Jump", "GetBonus" and "Hit", each at volume 1, pitch 1, not looping.
std::vector<SoundsScript> GameSoundTable();

// Adds a sound player with GameSoundTable() to `object`.
SoundControler& AddGameSoundPlayer(platform::SceneObject& object);

}  // namespace game
