/*
 * Plays voices through OpenAL sources while keeping each voice's settings beside its source.
 * SetClip turns a clip into a buffer on first use, and the cache refers to clips only weakly, so a
 * buffer can be freed once its clip has expired. Changes to the blend, the voice position or the
 * listener go through PlaceSource, which recomputes where the source sits. Source 0 marks a voice
 * that got no source, and calls into OpenAL are skipped for it. A flag on each voice records a
 * global pause, so resuming restarts only what that pause held back.
 */
#include "platform/audio/openal/OpenAlAudioDevice.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/audio/SpatialPlacement.h"
#include "platform/core/Log.h"

namespace platform {

// Defined here so that the header needs no OpenAL types. It has no destructor that closes
// anything: Open's failure paths and the device's destructor do that by hand.
struct OpenAlAudioDevice::Handles {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    bool canReportDisconnect = false;
};

namespace {
// ALC_EXT_disconnect; spelled out so the build does not need alext.h.
constexpr ALCenum kAlcConnected = 0x313;
// ALC_EXT_EFX's ALC_MAX_AUXILIARY_SENDS, spelled out likewise. The game uses no effects, and
// each of the voices a context makes up front carries its sends' mixing state.
constexpr ALCint kAlcMaxAuxiliarySends = 0x20003;

std::vector<int16_t> ToPcm16(const std::vector<float>& samples) {
    std::vector<int16_t> pcm(samples.size());
    for (size_t i = 0; i < samples.size(); ++i) {
        // Clamping comes first because a louder sample would not fit in 16 bits. 1.0 becomes
        // 32767, -1.0 becomes -32767 and 0.5 rounds to 16384.
        pcm[i] = static_cast<int16_t>(std::lround(std::clamp(samples[i], -1.0f, 1.0f) * 32767.0f));
    }
    return pcm;
}

}  // namespace

std::unique_ptr<OpenAlAudioDevice> OpenAlAudioDevice::Open() {
    auto handles = std::make_unique<Handles>();
    handles->device = alcOpenDevice(nullptr);
    if (handles->device == nullptr) {
        return nullptr;
    }
    // Asked only of a device with the extension: others may refuse an attribute they do not know.
    const ALCint noSends[] = {kAlcMaxAuxiliarySends, 0, 0};
    const bool hasEffects = alcIsExtensionPresent(handles->device, "ALC_EXT_EFX") == ALC_TRUE;
    // In noSends the first zero is the number of sends asked for and the second ends the attribute
    // list.
    handles->context = alcCreateContext(handles->device, hasEffects ? noSends : nullptr);
    // The context must be current before the constructor runs, since its listener calls act on the
    // current context.
    if (handles->context == nullptr || alcMakeContextCurrent(handles->context) != ALC_TRUE) {
        if (handles->context != nullptr) {
            alcDestroyContext(handles->context);
        }
        alcCloseDevice(handles->device);
        return nullptr;
    }
    handles->canReportDisconnect =
        alcIsExtensionPresent(handles->device, "ALC_EXT_disconnect") == ALC_TRUE;
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<OpenAlAudioDevice>(new OpenAlAudioDevice(std::move(handles)));
}

OpenAlAudioDevice::OpenAlAudioDevice(std::unique_ptr<Handles> handles)
    : handles_(std::move(handles)) {
    const ALCchar* name = alcGetString(handles_->device, ALC_DEVICE_SPECIFIER);
    deviceName_ = name != nullptr ? name : "";
    // Sources are placed in listener space by PlaceSource, so the OpenAL listener never moves.
    alListener3f(AL_POSITION, 0.0f, 0.0f, 0.0f);
    // The first three values are the viewing direction and the last three the up direction.
    const ALfloat orientation[6] = {0.0f, 0.0f, -1.0f, 0.0f, 1.0f, 0.0f};
    alListenerfv(AL_ORIENTATION, orientation);
}

// The order matters: OpenAL refuses to delete a buffer that a source still holds, so sources go
// first, and both need the context to be current. The context is then released and destroyed
// before its device is closed.
OpenAlAudioDevice::~OpenAlAudioDevice() {
    for (auto& entry : voices_) {
        if (entry.second.source != 0) {
            alSourceStop(entry.second.source);
            alDeleteSources(1, &entry.second.source);
        }
    }
    for (auto& entry : buffers_) {
        alDeleteBuffers(1, &entry.second.buffer);
    }
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(handles_->context);
    alcCloseDevice(handles_->device);
}

VoiceId OpenAlAudioDevice::CreateVoice() {
    const VoiceId id = nextId_++;
    Voice voice;
    // Clears any earlier error, so that the check below reports on alGenSources alone.
    alGetError();
    alGenSources(1, &voice.source);
    if (alGetError() != AL_NO_ERROR) {
        // Out of hardware voices: this one keeps its settings but stays silent and never plays.
        Log::Warning("audio: no free OpenAL source, a sound will stay silent");
        voice.source = 0;
    } else {
        // Gain, pitch and looping need no call here, because a new source's OpenAL defaults match
        // those of VoiceSettings.
        alSourcei(voice.source, AL_SOURCE_RELATIVE, AL_TRUE);
        PlaceSource(voice);
    }
    voices_.emplace(id, voice);
    return id;
}

void OpenAlAudioDevice::DestroyVoice(VoiceId voice) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) {
        return;
    }
    if (it->second.source != 0) {
        alSourceStop(it->second.source);
        alDeleteSources(1, &it->second.source);
    }
    // Erasing the voice drops its hold on the clip, possibly the last one, so the sweep for unused
    // buffers has to follow.
    voices_.erase(it);
    ReleaseUnusedBuffers();
}

void OpenAlAudioDevice::SetClip(VoiceId voice, AudioClipPtr clip) {
    Voice* found = Find(voice);
    if (found == nullptr) {
        return;
    }
    // Without this, a clip set during a global pause would start by itself on ResumeAll.
    found->pausedByUs = false;
    found->settings.clip = std::move(clip);
    if (found->source != 0) {
        // A source must be stopped before its buffer changes.
        alSourceStop(found->source);
        const AudioClipPtr& current = found->settings.clip;
        const bool playable = current != nullptr && current->SampleCount() > 0;
        // Attaching buffer 0 detaches the old one, so a null or empty clip leaves the source with
        // nothing to play.
        alSourcei(found->source, AL_BUFFER, playable ? static_cast<ALint>(BufferFor(current)) : 0);
    }
    // Runs last because the previous clip's buffer cannot be deleted while this source still holds
    // it.
    ReleaseUnusedBuffers();
}

void OpenAlAudioDevice::Play(VoiceId voice) {
    Voice* found = Find(voice);
    if (found == nullptr || found->source == 0) {
        return;
    }
    const AudioClipPtr& clip = found->settings.clip;
    if (clip == nullptr || clip->SampleCount() == 0) {
        return;
    }
    // Playing a playing source restarts it from the beginning; stop first so a paused one does too.
    alSourceStop(found->source);
    alSourcePlay(found->source);
    // A voice started during a global pause is played and at once paused, which leaves it at its
    // beginning, flagged for ResumeAll to start.
    found->pausedByUs = paused_;
    if (paused_) {
        alSourcePause(found->source);
    }
}

void OpenAlAudioDevice::Stop(VoiceId voice) {
    Voice* found = Find(voice);
    if (found == nullptr || found->source == 0) {
        return;
    }
    alSourceStop(found->source);
    found->pausedByUs = false;
}

bool OpenAlAudioDevice::IsPlaying(VoiceId voice) const {
    const Voice* found = Find(voice);
    if (found == nullptr || found->source == 0) {
        return false;
    }
    ALint state = AL_STOPPED;
    alGetSourcei(found->source, AL_SOURCE_STATE, &state);
    // A voice held by a global pause still counts as playing, so callers do not mistake the pause
    // for the end of the sound.
    return state == AL_PLAYING || (state == AL_PAUSED && found->pausedByUs);
}

double OpenAlAudioDevice::PlaybackTime(VoiceId voice) const {
    if (!IsPlaying(voice)) {
        return 0.0;
    }
    ALfloat seconds = 0.0f;
    // Find cannot return null here, since IsPlaying has already found the voice and its source.
    alGetSourcef(Find(voice)->source, AL_SEC_OFFSET, &seconds);
    return seconds;
}

void OpenAlAudioDevice::SetVolume(VoiceId voice, float volume) {
    if (Voice* found = Find(voice)) {
        found->settings.volume = ClampVolume(volume, found->settings.volume);
        if (found->source != 0) {
            alSourcef(found->source, AL_GAIN, found->settings.volume);
        }
    }
}

void OpenAlAudioDevice::SetPitch(VoiceId voice, float pitch) {
    if (Voice* found = Find(voice)) {
        found->settings.pitch = ClampPitch(pitch, found->settings.pitch);
        if (found->source != 0) {
            alSourcef(found->source, AL_PITCH, found->settings.pitch);
        }
    }
}

void OpenAlAudioDevice::SetLoop(VoiceId voice, bool loop) {
    if (Voice* found = Find(voice)) {
        found->settings.loop = loop;
        if (found->source != 0) {
            alSourcei(found->source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
        }
    }
}

void OpenAlAudioDevice::SetSpatialBlend(VoiceId voice, float blend) {
    if (Voice* found = Find(voice)) {
        found->settings.spatialBlend = ClampSpatialBlend(blend, found->settings.spatialBlend);
        PlaceSource(*found);
    }
}

void OpenAlAudioDevice::SetVoicePosition(VoiceId voice, const glm::vec3& position) {
    if (Voice* found = Find(voice)) {
        found->settings.position = position;
        PlaceSource(*found);
    }
}

void OpenAlAudioDevice::SetListener(const ListenerPose& pose) {
    listener_ = pose;
    // Source positions are relative to the listener, so a listener move changes the placement of
    // every voice, including those that stood still.
    for (const auto& entry : voices_) {
        PlaceSource(entry.second);
    }
}

void OpenAlAudioDevice::PauseAll() {
    if (paused_) {
        return;
    }
    paused_ = true;
    for (auto& entry : voices_) {
        Voice& voice = entry.second;
        // Starting from AL_STOPPED lets a voice without a source fall through the check below.
        ALint state = AL_STOPPED;
        if (voice.source != 0) {
            alGetSourcei(voice.source, AL_SOURCE_STATE, &state);
        }
        if (state == AL_PLAYING) {
            alSourcePause(voice.source);
            // Only sources that were really playing are flagged, so finished or stopped ones stay
            // silent on resume.
            voice.pausedByUs = true;
        }
    }
}

void OpenAlAudioDevice::ResumeAll() {
    if (!paused_) {
        return;
    }
    paused_ = false;
    for (auto& entry : voices_) {
        Voice& voice = entry.second;
        // The flag is set only on voices with a source, so no check for 0 is needed; playing a
        // paused source continues from where it halted.
        if (voice.pausedByUs) {
            voice.pausedByUs = false;
            alSourcePlay(voice.source);
        }
    }
}

void OpenAlAudioDevice::Update(double /*dt*/) {
    // The step is unused because OpenAL advances playback itself; the one task here is to notice a
    // lost device, and to log it once.
    if (!handles_->canReportDisconnect || reportedDisconnect_) {
        return;
    }
    ALCint connected = ALC_TRUE;
    alcGetIntegerv(handles_->device, kAlcConnected, 1, &connected);
    if (connected == ALC_FALSE) {
        // OpenAL stops every source itself; the game goes on and simply hears nothing.
        reportedDisconnect_ = true;
        Log::Warning("audio device lost, running silently");
    }
}

OpenAlAudioDevice::Voice* OpenAlAudioDevice::Find(VoiceId voice) {
    auto it = voices_.find(voice);
    return it != voices_.end() ? &it->second : nullptr;
}

const OpenAlAudioDevice::Voice* OpenAlAudioDevice::Find(VoiceId voice) const {
    auto it = voices_.find(voice);
    return it != voices_.end() ? &it->second : nullptr;
}

unsigned OpenAlAudioDevice::BufferFor(const AudioClipPtr& clip) {
    auto it = buffers_.find(clip.get());
    if (it != buffers_.end()) {
        // The cache is keyed by address, which alone does not prove it is the same clip; the
        // locked weak pointer does.
        if (it->second.clip.lock() == clip) {
            return it->second.buffer;
        }
        // A dead clip's address reused by a new one: no source holds the old buffer any more.
        alDeleteBuffers(1, &it->second.buffer);
        buffers_.erase(it);
    }
    CachedBuffer cached{clip, 0};
    const std::vector<int16_t> pcm = ToPcm16(clip->Samples());
    alGetError();
    alGenBuffers(1, &cached.buffer);
    // OpenAL copies the samples, so the local vector can go once the call returns.
    alBufferData(cached.buffer, AL_FORMAT_MONO16, pcm.data(),
                 static_cast<ALsizei>(pcm.size() * sizeof(int16_t)), clip->SampleRate());
    // One check covers both creating and filling the buffer. A failure is not cached, so the next
    // SetClip with this clip tries the upload again.
    if (alGetError() != AL_NO_ERROR) {
        Log::Warning("audio: could not upload clip \"" + clip->Name() + "\", it will stay silent");
        alDeleteBuffers(1, &cached.buffer);
        return 0;
    }
    buffers_.emplace(clip.get(), cached);
    return cached.buffer;
}

// Nothing is triggered by a clip's expiry itself, so DestroyVoice and SetClip call this sweep.
// Voices own their clips, so an expired entry is no longer attached to a source.
void OpenAlAudioDevice::ReleaseUnusedBuffers() {
    for (auto it = buffers_.begin(); it != buffers_.end();) {
        if (it->second.clip.expired()) {
            alDeleteBuffers(1, &it->second.buffer);
            it = buffers_.erase(it);
        } else {
            ++it;
        }
    }
}

void OpenAlAudioDevice::PlaceSource(const Voice& voice) const {
    if (voice.source == 0) {
        return;
    }
    const glm::vec3 local = ListenerSpaceOffset(listener_, voice.settings.position);
    // At blend 1 a voice 3 units ahead gives (0, 0, 3) here and reaches OpenAL with z = -3.
    const glm::vec3 placed = BlendedOffset(local, voice.settings.spatialBlend);
    // OpenAL's listener looks down -z.
    alSource3f(voice.source, AL_POSITION, placed.x, placed.y, -placed.z);
}

}  // namespace platform
