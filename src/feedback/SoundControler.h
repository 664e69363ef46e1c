#pragma once
// The game's sound player: a table of named sounds, each with its own audio source on the
// player's object, played, stopped and re-pitched by exact name. Play requests are gated by the
// persisted sound switch; stop and pitch requests are not.
//
// PlaySound never interrupts a sound that is still playing; to start one over, call StopSound and
// then PlaySound. Names without an entry are ignored. The first entry with a matching name wins.
//
// Lifecycle: on creation every entry gets its source (no sound starts). On the first frame the
// player records itself in `instance`, survives scene loads from then on, and creates the game's
// one Settings. Play requests made before that first frame are dropped, as there is no switch to
// read yet.

#include <memory>
#include <string>
#include <vector>

#include "feedback/SoundsScript.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "state/Settings.h"

namespace game {

class SoundControler : public platform::Component {
  public:
    // The entry name that gets a plain stereo source; every other entry is mostly positional.
    static constexpr const char* kFlatSoundName = "TouchSound";
    static constexpr float kFlatSpatialBlend = 0.0f;
    static constexpr float kPlacedSpatialBlend = 0.8f;

    // The last player to reach its first frame; reads empty once that player is destroyed.
    inline static platform::Ref<SoundControler> instance;

    explicit SoundControler(std::vector<SoundsScript> entries = {});

    std::shared_ptr<Settings> settings;
    std::vector<SoundsScript> sounds;

    void PlaySound(const std::string& name, float volume);
    void StopSound(const std::string& name);
    void ChangePitch(const std::string& name, float pitch);

    void OnCreate() override;
    void OnStart() override;
    // Keeps the player where the listener (the camera) is: its sources are mostly positional,
    // and left at the world origin they faded to near silence as the camera ran down the track.
    void OnUpdate() override;

  private:
    // The source of the first entry named `name`, or nullptr.
    platform::AudioSource* FindSource(const std::string& name) const;
};

}  // namespace game
