/*
 * Synthesizes the game's sounds by name and checks the samples that come out. Per-name tests, run
 * once for each entry of kGameSoundNames, look at one clip's length, level and edges, and at
 * whether a second call gives the same samples. Plain tests then compare clips with one another
 * and pin down which names have a recipe. No device or engine is involved, so a failure here
 * points at the synthesis itself.
 */
#include "feedback/GameClips.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// The order counts as well as the spelling, since GameClipNames() is compared with this array
// element by element.
const char* const kGameSoundNames[] = {"Touch", "Tap", "Jump", "GetBonus", "Hit"};

class GameClipTest : public ::testing::TestWithParam<const char*> {};

TEST_P(GameClipTest, IsShortAudibleInRangeAndStartsAndEndsOnSilence) {
    const AudioClipPtr clip = SynthesizeGameClip(GetParam());
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Name(), GetParam());
    ASSERT_GT(clip->SampleCount(), 0u);
    EXPECT_LT(clip->Length(), 1.5);
    EXPECT_GT(clip->Length(), 0.02);

    float peak = 0.0f;
    for (float sample : clip->Samples()) {
        ASSERT_TRUE(std::isfinite(sample));
        ASSERT_LE(std::fabs(sample), 1.0f);
        peak = std::max(peak, std::fabs(sample));
    }
    EXPECT_GT(peak, 0.2f) << "too quiet to hear";
    // A clip that begins or ends away from zero clicks.
    EXPECT_LT(std::fabs(clip->Samples().front()), 0.02f);
    EXPECT_LT(std::fabs(clip->Samples().back()), 0.02f);
}

TEST_P(GameClipTest, IsTheSameOnEveryCall) {
    const AudioClipPtr first = SynthesizeGameClip(GetParam());
    const AudioClipPtr second = SynthesizeGameClip(GetParam());
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->SampleRate(), second->SampleRate());
    EXPECT_EQ(first->Samples(), second->Samples());
}

INSTANTIATE_TEST_SUITE_P(EachGameSound, GameClipTest, ::testing::ValuesIn(kGameSoundNames),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             // The sound name becomes part of the test name, where GoogleTest
                             // accepts only letters, digits and underscores and wants no
                             // duplicates.
                             return std::string(info.param);
                         });

// Normalised correlation over the common length: 1 for identical shapes.
double Similarity(const AudioClip& a, const AudioClip& b) {
    const size_t count = std::min(a.SampleCount(), b.SampleCount());
    double dot = 0.0, energyA = 0.0, energyB = 0.0;
    for (size_t i = 0; i < count; ++i) {
        dot += a.Samples()[i] * b.Samples()[i];
        energyA += a.Samples()[i] * a.Samples()[i];
        energyB += b.Samples()[i] * b.Samples()[i];
    }
    // The absolute value makes an inverted copy count as identical. The small term keeps a silent
    // clip from dividing by zero, so it scores 0. No time shift is tried, so clips are compared
    // only as aligned at their first samples.
    return std::fabs(dot) / std::sqrt(energyA * energyB + 1e-12);
}

TEST(GameClips, AreClearlyDistinctFromEachOther) {
    for (const char* first : kGameSoundNames) {
        for (const char* second : kGameSoundNames) {
            // Comparing pointers is enough here because both loops walk the same array.
            if (first == second) {
                continue;
            }
            const AudioClipPtr a = SynthesizeGameClip(first);
            const AudioClipPtr b = SynthesizeGameClip(second);
            EXPECT_LT(Similarity(*a, *b), 0.5) << first << " sounds like " << second;
        }
    }
}

TEST(GameClips, NamesListEveryRecipeAndOnlyExactNamesHaveOne) {
    EXPECT_EQ(GameClipNames(),
              std::vector<std::string>(std::begin(kGameSoundNames), std::end(kGameSoundNames)));
    for (const char* unknown : {"", "touch", "Touch ", "TouchSound", "Win", "BallHit"}) {
        EXPECT_EQ(SynthesizeGameClip(unknown), nullptr) << '"' << unknown << '"';
    }
}

}  // namespace
}  // namespace platform
