// The game's sounds stay clearly audible all through a level: started from the loading screen as
// a player starts it, a collect sound at the start line and one with the camera at the finish
// reach the device at close to full gain.

#include <gtest/gtest.h>

#include <algorithm>

#include "feedback/SoundControler.h"
#include "gameplay/GamePlayControler.h"
#include "gameplay/PlayerControler.h"
#include "platform/audio/SpatialPlacement.h"
#include "platform/core/Engine.h"
#include "scenes/StartupScene.h"
#include "state/Constants.h"
#include "support/GameplayFixture.h"

namespace {

// The gain a positional voice gets from the device's distance model (inverse distance, clamped
// at the reference distance of 1), as the OpenAL backend is set up.
float DistanceGain(const platform::NullAudioDevice& device, const game::SoundsScript& entry) {
    const platform::VoiceSettings* voice = device.Settings(entry.source->Voice());
    if (!voice) {
        return 0.0f;
    }
    const glm::vec3 offset = platform::BlendedOffset(
        platform::ListenerSpaceOffset(device.Listener(), voice->position), voice->spatialBlend);
    return 1.0f / std::max(1.0f, glm::length(offset));
}

TEST(GameSounds, ACollectSoundIsAsLoudAtTheFinishAsAtTheStart) {
    testsupport::GameplayFixture f;
    ASSERT_TRUE(f.engine.Scenes().LoadSceneNow(scenes::kStartupSceneName));
    for (int i = 0; i < 600 && !f.engine.FindObjectOfType<game::GamePlayControler>(); ++i) {
        f.Step();
    }
    f.Step(2);
    game::SoundControler* sound = game::SoundControler::instance.Get();
    ASSERT_NE(sound, nullptr);
    auto bonus = std::find_if(sound->sounds.begin(), sound->sounds.end(), [](const auto& e) {
        return e.name == game::Constants::s_strGetBonus;
    });
    ASSERT_NE(bonus, sound->sounds.end());

    sound->PlaySound(bonus->name, 1.0f);
    f.Step();
    EXPECT_GT(DistanceGain(f.audio, *bonus), 0.9f) << "at the start line";

    // The camera follows the runner down the track to the finish.
    auto* runner = f.engine.FindObjectOfType<game::PlayerControler>();
    runner->GetTransform().SetPosition({0, 0, 190});
    f.Step(3);
    sound->StopSound(bonus->name);
    sound->PlaySound(bonus->name, 1.0f);
    f.Step();
    EXPECT_GT(DistanceGain(f.audio, *bonus), 0.9f) << "190 units down the track";
}

}  // namespace
