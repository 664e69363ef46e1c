#pragma once
// The global registry: four process-wide slots through which any code reaches the current game
// state, the sound player, the sound and haptic settings and the player tuning data. The slots
// start empty and the gameplay bootstrap fills them, in the order gameControler, soundControler,
// settings, playerData, each time a gameplay scene is created. They are never cleared.
//
// Ownership:
// - gameControler and playerData are replaced by new objects at every gameplay load. They are
//   shared with the bootstrap of the scene that created them, because a background load builds
//   the new scene (and so replaces the slots) while the old scene may still be running: the old
//   objects then stay valid for the old scene and are released with its last holder. Nothing
//   ever points at a released object.
// - soundControler is the sound player component, which lives on its own persistent scene
//   object; the slot is a weak handle that reads as empty if that object is ever destroyed.
// - settings is created once by the sound player and lives for the whole process; the registry
//   shares it so that reading the slot can never dangle.

#include <memory>

#include "platform/core/Ref.h"
#include "state/GameControler.h"
#include "state/PlayerData.h"
#include "state/Settings.h"

namespace game {

class SoundControler;

class StaticVariables {
  public:
    StaticVariables() = delete;

    inline static std::shared_ptr<GameControler> gameControler;
    inline static platform::Ref<SoundControler> soundControler;
    inline static std::shared_ptr<Settings> settings;
    inline static std::shared_ptr<PlayerData> playerData;
};

}  // namespace game
