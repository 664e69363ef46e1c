/*
 * Checks how an AudioSource component drives its voice on the audio device. The fixture puts a
 * NullAudioDevice into the engine's services; the tests then change a source, step the engine and
 * read what reached the voice through Settings, IsPlaying and Listener. Engine steps advance the
 * device's time and carry moved objects' positions to it, so playback is counted in frames of 0.1
 * s. The last two tests create their source without a device: one never gets any, the other gets
 * it before Play.
 */
#include "platform/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioModule.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/core/Engine.h"

namespace platform {
namespace {

constexpr double kFrame = 0.1;

// 500 samples at 1000 Hz last 0.5 s, which is exactly five steps of kFrame.
AudioClipPtr HalfSecondClip() {
    return std::make_shared<AudioClip>("Half", 1000, std::vector<float>(500, 0.5f));
}

class AudioSourceTest : public ::testing::Test {
  protected:
    // Set before any source is made, because tests read Voice() straight after MakeSource without
    // playing first.
    void SetUp() override { engine.GetServices().audio = &audio; }

    // The scene object owns the returned source. Pass object when the test has to move, deactivate
    // or destroy the emitter itself.
    AudioSource& MakeSource(AudioSourceDef def, SceneObject** object = nullptr) {
        SceneObject& o = engine.CreateObject("Emitter");
        if (object) {
            *object = &o;
        }
        return *o.AddComponent<AudioSource>(std::move(def));
    }

    // Declared before the engine and therefore destroyed after it: the services hold a plain
    // pointer to this device, and sources may still exist when the engine is torn down.
    NullAudioDevice audio;
    Engine engine;
};

TEST_F(AudioSourceTest, SettingsReachTheVoiceClampedAsTheDeviceClamps) {
    // The fields are given by position: clip, volume, pitch, loop, spatial blend and, last,
    // playOnAwake, which is left out here.
    AudioSource& source = MakeSource({HalfSecondClip(), 0.4f, 2.0f, true, 0.8f});
    const VoiceSettings* voice = audio.Settings(source.Voice());
    ASSERT_NE(voice, nullptr);
    EXPECT_FLOAT_EQ(voice->volume, 0.4f);
    EXPECT_FLOAT_EQ(voice->pitch, 2.0f);
    EXPECT_TRUE(voice->loop);
    EXPECT_FLOAT_EQ(voice->spatialBlend, 0.8f);
    EXPECT_FALSE(source.IsPlaying()) << "playOnAwake is off by default";

    // All three values are out of range. The getters must report the clamped value the voice
    // holds, not the one passed in. The settings pointer fetched above is read again, so it has to
    // show the voice's current state.
    source.SetVolume(3.0f);
    source.SetPitch(100.0f);
    source.SetSpatialBlend(-1.0f);
    EXPECT_FLOAT_EQ(source.Volume(), voice->volume);
    EXPECT_FLOAT_EQ(source.Pitch(), voice->pitch);
    EXPECT_FLOAT_EQ(source.SpatialBlend(), 0.0f);
    EXPECT_FLOAT_EQ(voice->pitch, AudioDevice::kMaxPitch);
}

TEST_F(AudioSourceTest, AClipPlaysForItsLengthOnTheFrameClock) {
    AudioSource& source = MakeSource({HalfSecondClip()});
    source.Play();
    // After four frames 0.4 s have been played and the source still plays; the fifth reaches 0.5 s
    // and ends it.
    for (int frame = 1; frame <= 4; ++frame) {
        engine.Step(kFrame);
        EXPECT_TRUE(source.IsPlaying()) << "frame " << frame;
    }
    engine.Step(kFrame);
    EXPECT_FALSE(source.IsPlaying()) << "still playing after its length";
}

TEST_F(AudioSourceTest, TheDeviceRunsOnUnscaledTime) {
    AudioSource& source = MakeSource({HalfSecondClip()});
    // With a scale of 0 the game's delta time is 0 in every frame, yet five frames of real time
    // must still bring the clip to its end.
    engine.GetTime().timeScale = 0.0f;
    source.Play();
    for (int frame = 0; frame < 5; ++frame) {
        engine.Step(kFrame);
    }
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, VoiceFollowsTheObjectsWorldPosition) {
    SceneObject* object = nullptr;
    AudioSource& source = MakeSource({HalfSecondClip()}, &object);
    SceneObject& parent = engine.CreateObject("Parent");
    parent.GetTransform().SetPosition({10, 0, 0});
    object->GetTransform().SetParent(&parent.GetTransform(), false);
    object->GetTransform().SetLocalPosition({0, 2, 0});
    source.Play();
    // The parent's (10, 0, 0) plus the local (0, 2, 0). No frame has run yet, so Play itself must
    // have sent the position.
    EXPECT_EQ(audio.Settings(source.Voice())->position, Vector3(10, 2, 0));

    // Only the parent moves. The next frame has to pick up the child's new world position: (-4, 0,
    // 1) plus (0, 2, 0).
    parent.GetTransform().SetPosition({-4, 0, 1});
    engine.Step(kFrame);
    EXPECT_EQ(audio.Settings(source.Voice())->position, Vector3(-4, 2, 1));
}

TEST_F(AudioSourceTest, DisableStopsAndDestroyReleasesTheVoice) {
    SceneObject* object = nullptr;
    // The source loops, so the clip cannot end by itself and only deactivating the object can stop
    // it. The id is kept because the source is gone after the destruction.
    AudioSource& source = MakeSource({HalfSecondClip(), 1.0f, 1.0f, true}, &object);
    const VoiceId voice = source.Voice();
    source.Play();
    object->SetActive(false);
    EXPECT_FALSE(audio.IsPlaying(voice));

    engine.Destroy(object);
    // Destroy takes effect during a frame, so the voice is looked up only after this step; null
    // settings mean that the device no longer knows it.
    engine.Step(kFrame);
    EXPECT_EQ(audio.Settings(voice), nullptr);
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsWhenEnabled) {
    // The last field turns playOnAwake on. No frame is stepped, so adding the component is enough
    // to start it.
    AudioSource& source = MakeSource({HalfSecondClip(), 1.0f, 1.0f, true, 0.0f, true});
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(AudioSourceTest, ListenerComesFromTheListenerComponentElseTheMainCamera) {
    SceneObject& camera = engine.CreateObject("Camera");
    camera.SetTag(AudioModule::kMainCameraTag);
    camera.GetTransform().SetPosition({0, 5, -10});
    MakeSource({HalfSecondClip()});
    engine.Step(kFrame);
    EXPECT_EQ(audio.Listener().position, Vector3(0, 5, -10));

    SceneObject& ears = engine.CreateObject("Ears");
    ears.GetTransform().SetPosition({1, 1, 1});
    // A yaw of 90 degrees turns the forward axis from +z to +x, hence the expected forward.x of 1.
    ears.GetTransform().SetEulerAngles({0, 90, 0});
    ears.AddComponent<AudioListener>();
    engine.Step(kFrame);
    EXPECT_EQ(audio.Listener().position, Vector3(1, 1, 1));
    EXPECT_NEAR(audio.Listener().forward.x, 1.0f, 1e-5f);

    // Deactivating the object takes its listener out of use, and the tagged camera serves again
    // from the next frame.
    ears.SetActive(false);
    engine.Step(kFrame);
    EXPECT_EQ(audio.Listener().position, Vector3(0, 5, -10));
}

// No audio service is set here. The setters must still keep their values, and Play, Stop and the
// destruction must cope without a voice.
TEST(AudioSourceWithoutDeviceTest, KeepsStateAndReportsNotPlaying) {
    Engine engine;
    SceneObject& object = engine.CreateObject("Emitter");
    AudioSource& source = *object.AddComponent<AudioSource>(AudioSourceDef{HalfSecondClip()});
    source.SetVolume(0.3f);
    source.SetLoop(true);
    source.Play();
    engine.Step(kFrame);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.Voice(), kNoVoice);
    EXPECT_FLOAT_EQ(source.Volume(), 0.3f);
    EXPECT_TRUE(source.Loop());
    source.Stop();
    engine.Destroy(&object);
    engine.Step(kFrame);
}

// The pitch is set while there is no voice, so the source has to remember it and apply it to the
// voice that exists once Play has run.
TEST(AudioSourceLateDeviceTest, AVoiceIsMadeWhenADeviceAppearsWithTheKeptSettings) {
    NullAudioDevice audio;
    Engine engine;
    AudioSource& source =
        *engine.CreateObject("Emitter").AddComponent<AudioSource>(AudioSourceDef{HalfSecondClip()});
    source.SetPitch(1.5f);
    engine.GetServices().audio = &audio;
    source.Play();
    ASSERT_TRUE(source.IsPlaying());
    EXPECT_FLOAT_EQ(audio.Settings(source.Voice())->pitch, 1.5f);
}

}  // namespace
}  // namespace platform
