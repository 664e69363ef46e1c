/*
 * Imitates playback without making sound: each voice is a record of settings, a playing flag and a
 * clip position, looked up by id. Play and Stop switch the flag, and Update is where clip time
 * advances and clips end or wrap. Calls with an unknown id change nothing or return a neutral
 * value.
 */
#include "platform/audio/NullAudioDevice.h"

#include <cmath>

namespace platform {

namespace {
// Frame steps are sums of floats: 30 steps of 1/60 fall just short of 0.5. Counting a clip as
// finished within a microsecond of its end stops it on the frame a listener would expect.
constexpr double kEndTolerance = 1e-6;
}  // namespace

VoiceId NullAudioDevice::CreateVoice() {
    // Ids count up and are not recycled on destroy, so a stale id finds nothing instead of someone
    // else's voice.
    const VoiceId id = nextId_++;
    voices_.emplace(id, Voice{});
    return id;
}

void NullAudioDevice::DestroyVoice(VoiceId voice) {
    voices_.erase(voice);
}

void NullAudioDevice::SetClip(VoiceId voice, AudioClipPtr clip) {
    if (Voice* found = Find(voice)) {
        found->settings.clip = std::move(clip);
        found->playing = false;
        found->clipTime = 0.0;
    }
}

void NullAudioDevice::Play(VoiceId voice) {
    Voice* found = Find(voice);
    if (found == nullptr) {
        return;
    }
    const AudioClipPtr& clip = found->settings.clip;
    // Together with SetClip clearing the flag, this ensures that a playing voice has a clip with
    // samples, which Update relies on when it reads the length.
    found->playing = clip != nullptr && clip->SampleCount() > 0;
    found->clipTime = 0.0;
}

void NullAudioDevice::Stop(VoiceId voice) {
    if (Voice* found = Find(voice)) {
        found->playing = false;
        found->clipTime = 0.0;
    }
}

bool NullAudioDevice::IsPlaying(VoiceId voice) const {
    const Voice* found = Find(voice);
    return found != nullptr && found->playing;
}

double NullAudioDevice::PlaybackTime(VoiceId voice) const {
    const Voice* found = Find(voice);
    return found != nullptr && found->playing ? found->clipTime : 0.0;
}

void NullAudioDevice::SetVolume(VoiceId voice, float volume) {
    if (Voice* found = Find(voice)) {
        found->settings.volume = ClampVolume(volume, found->settings.volume);
    }
}

void NullAudioDevice::SetPitch(VoiceId voice, float pitch) {
    if (Voice* found = Find(voice)) {
        found->settings.pitch = ClampPitch(pitch, found->settings.pitch);
    }
}

void NullAudioDevice::SetLoop(VoiceId voice, bool loop) {
    if (Voice* found = Find(voice)) {
        found->settings.loop = loop;
    }
}

void NullAudioDevice::SetSpatialBlend(VoiceId voice, float blend) {
    if (Voice* found = Find(voice)) {
        found->settings.spatialBlend = ClampSpatialBlend(blend, found->settings.spatialBlend);
    }
}

void NullAudioDevice::SetVoicePosition(VoiceId voice, const glm::vec3& position) {
    if (Voice* found = Find(voice)) {
        found->settings.position = position;
    }
}

void NullAudioDevice::Update(double dt) {
    // Written as a negated comparison so that a NaN step is rejected along with zero and negative
    // ones.
    if (paused_ || !(dt > 0.0) || !std::isfinite(dt)) {
        return;
    }
    for (auto& entry : voices_) {
        Voice& voice = entry.second;
        if (!voice.playing) {
            continue;
        }
        const double length = voice.settings.clip->Length();
        // Pitch acts as playback speed: at pitch 2 a step of 0.1 s moves 0.2 s through the clip.
        voice.clipTime += dt * voice.settings.pitch;
        if (voice.clipTime < length - kEndTolerance) {
            continue;
        }
        if (voice.settings.loop) {
            // The overshoot carries into the next pass, so a 0.5 s loop that reaches 0.6 goes on
            // from 0.1, even after a step spanning several passes.
            voice.clipTime = std::fmod(voice.clipTime, length);
            // A time just short of the end, such as 0.4999999 of 0.5, passes through fmod
            // unchanged and has to be wrapped by hand.
            if (voice.clipTime > length - kEndTolerance) {
                voice.clipTime = 0.0;
            }
        } else {
            voice.playing = false;
            voice.clipTime = 0.0;
        }
    }
}

// The pointer refers to the stored voice itself: it shows later changes and must not be used after
// DestroyVoice.
const VoiceSettings* NullAudioDevice::Settings(VoiceId voice) const {
    const Voice* found = Find(voice);
    return found != nullptr ? &found->settings : nullptr;
}

NullAudioDevice::Voice* NullAudioDevice::Find(VoiceId voice) {
    auto it = voices_.find(voice);
    return it != voices_.end() ? &it->second : nullptr;
}

const NullAudioDevice::Voice* NullAudioDevice::Find(VoiceId voice) const {
    auto it = voices_.find(voice);
    return it != voices_.end() ? &it->second : nullptr;
}

}  // namespace platform
