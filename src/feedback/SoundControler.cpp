#include "feedback/SoundControler.h"

#include "feedback/Vibration.h"
#include "platform/audio/AudioModule.h"
#include "platform/core/Engine.h"

namespace game {

SoundControler::SoundControler(std::vector<SoundsScript> entries) : sounds(std::move(entries)) {}

void SoundControler::OnCreate() {
    for (SoundsScript& entry : sounds) {
        platform::AudioSourceDef def;
        def.clip = entry.clip;
        def.volume = entry.volume;
        def.pitch = entry.pitch;
        def.loop = entry.loop;
        def.spatialBlend = entry.name == kFlatSoundName ? kFlatSpatialBlend : kPlacedSpatialBlend;
        entry.source = Owner().AddComponent<platform::AudioSource>(def);
    }
}

void SoundControler::OnStart() {
    instance = this;
    GetEngine().DontDestroyOnLoad(Owner());
    settings = std::make_shared<Settings>();
    // The haptics package starts on; a player who switched vibration off keeps it off.
    if (!settings->HapticStatus()) {
        Vibration::TapHapticOff();
    }
}

void SoundControler::OnUpdate() {
    if (platform::SceneObject* ears =
            GetEngine().GetModule<platform::AudioModule>().ListenerObject()) {
        GetTransform().SetPosition(ears->GetTransform().Position());
    }
}

// Null can also come back for a matching entry, when its source is not created yet or is already
// gone.
platform::AudioSource* SoundControler::FindSource(const std::string& name) const {
    for (const SoundsScript& entry : sounds) {
        if (entry.name == name) {
            return entry.source.Get();
        }
    }
    return nullptr;
}

void SoundControler::PlaySound(const std::string& name, float volume) {
    if (!settings || !settings->SoundStatus()) {
        return;
    }
    platform::AudioSource* source = FindSource(name);
    // The check comes before SetVolume, so a refused request leaves the volume of the running
    // sound alone too.
    if (!source || source->IsPlaying()) {
        return;
    }
    // Replaces the table's volume from OnCreate for this and later plays.
    source->SetVolume(volume);
    source->Play();
}

void SoundControler::StopSound(const std::string& name) {
    platform::AudioSource* source = FindSource(name);
    if (source && source->IsPlaying()) {
        source->Stop();
    }
}

void SoundControler::ChangePitch(const std::string& name, float pitch) {
    if (platform::AudioSource* source = FindSource(name)) {
        // The pitch stays on the source for later plays, because PlaySound sets the volume only.
        source->SetPitch(pitch);
    }
}

}  // namespace game
