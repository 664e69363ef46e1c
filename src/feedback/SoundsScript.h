#pragma once
// One entry of the sound player's table: a sound by name with the settings its own audio source
// starts with. The first five fields are table data; the player sets `source` when it is created.

#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Ref.h"

namespace game {

struct SoundsScript {
    // Compared exactly, case-sensitive.
    std::string name;
    platform::AudioClipPtr clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    platform::Ref<platform::AudioSource> source;
};

}  // namespace game
