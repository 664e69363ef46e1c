#include "platform/core/Random.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

namespace platform {
namespace {

TEST(Random, SameSeedGivesSameSequence) {
    Random a(42);
    Random b(42);
    Random c(43);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        float va = a.Range(-5.0f, 5.0f);
        EXPECT_EQ(va, b.Range(-5.0f, 5.0f));
        differs |= va != c.Range(-5.0f, 5.0f);
    }
    EXPECT_TRUE(differs);
}

TEST(Random, IntegerRangeNeverDrawsTheUpperEnd) {
    struct Case {
        int min;
        int max;
    };
    // The cases cover a negative lower end, where {-2, 1} must yield -2, -1 and 0, and a range
    // with one value, where {0, 1} must yield 0. With 2000 draws over at most three values, a
    // missing one is not bad luck.
    for (Case c : {Case{0, 2}, Case{3, 5}, Case{-2, 1}, Case{0, 1}}) {
        Random r(7);
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            int v = r.Range(c.min, c.max);
            ASSERT_GE(v, c.min);
            ASSERT_LT(v, c.max);
            seen.insert(v);
        }
        EXPECT_EQ(static_cast<int>(seen.size()), c.max - c.min) << "every value occurs";
    }
    // An empty range is allowed and gives back its lower end.
    Random r(1);
    EXPECT_EQ(r.Range(5, 5), 5);
}

TEST(Random, FloatRangeIncludesBothEnds) {
    Random r(3);
    // The two start at the opposite ends, so the first draw replaces them and they then track the
    // real extremes.
    float lo = 1.0f;
    float hi = 0.0f;
    for (int i = 0; i < 100000; ++i) {
        float v = r.Range(0.0f, 1.0f);
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    EXPECT_LT(lo, 1e-3f);
    EXPECT_GT(hi, 1.0f - 1e-3f);
}

// Both ends of a float range are drawable: with this seed the first draw has all of its 24 top
// bits set (found by a search), and that must give the upper bound itself, not a step below it.
TEST(Random, FloatRangeDrawsItsUpperBoundExactly) {
    constexpr std::uint32_t kSeed = 14784396;
    ASSERT_EQ(std::mt19937(kSeed)() >> 8, 0xFFFFFFu) << "the search's premise";
    EXPECT_EQ(Random(kSeed).Value(), 1.0f);
    EXPECT_EQ(Random(kSeed).Range(2.0f, 5.0f), 5.0f);
    EXPECT_EQ(Random(kSeed).Range(-1.0f, -0.5f), -0.5f);
}

TEST(Random, UnitCirclePointsStayInsideAndCoverTheDisc) {
    Random r(11);
    int inner = 0;  // inside radius 1/sqrt(2): half the disc's area
    int quadrants[4] = {0, 0, 0, 0};
    const int n = 20000;
    for (int i = 0; i < n; ++i) {
        Vector2 p = r.InsideUnitCircle();
        ASSERT_LE(glm::length(p), 1.0f + 1e-6f);
        // Picking the radius evenly would put about 71% of the points in here and crowd the
        // centre; an even spread over the area puts 50% here.
        inner += glm::length(p) < 0.70710678f ? 1 : 0;
        quadrants[(p.x >= 0 ? 1 : 0) + (p.y >= 0 ? 2 : 0)]++;
    }
    // With 20000 points the standard deviation of this share is about 0.0035, so 0.02 leaves ample
    // room for chance yet catches a wrong distribution.
    EXPECT_NEAR(inner / static_cast<double>(n), 0.5, 0.02) << "uniform over area";
    for (int q : quadrants) {
        EXPECT_NEAR(q / static_cast<double>(n), 0.25, 0.02);
    }
}

}  // namespace
}  // namespace platform
