/*
 * Builds the sound player's table by synthesising one clip for each name in a fixed list, then
 * passes that table to a new player component.
 */
#include "feedback/GameSounds.h"

#include "feedback/GameClips.h"
#include "state/Constants.h"

namespace game {

std::vector<SoundsScript> GameSoundTable() {
    const char* const names[] = {Constants::s_strTouchSound, Constants::s_strTap,
                                 Constants::s_strJumpSound, Constants::s_strGetBonus,
                                 Constants::s_strHit};
    std::vector<SoundsScript> table;
    for (const char* name : names) {
        SoundsScript entry;
        entry.name = name;
        // A name without a recipe gives a null clip but still gets an entry, so these constants
        // must match the recipe names exactly.
        entry.clip = platform::SynthesizeGameClip(name);
        table.push_back(std::move(entry));
    }
    return table;
}

SoundControler& AddGameSoundPlayer(platform::SceneObject& object) {
    return *object.AddComponent<SoundControler>(GameSoundTable());
}

}  // namespace game
