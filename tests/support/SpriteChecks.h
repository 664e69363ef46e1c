#pragma once
// Checks for sprites drawn in code: clear corners, an opaque body where the drawing says, and
// anti-aliased edges. One table of cases per sprite family runs them.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/Bitmap.h"

namespace testsupport {

struct SpriteCase {
    const char* name;
    std::function<platform::Bitmap()> make;
    int width;
    int height;
    // Points (as fractions of the size) that must be opaque.
    std::vector<glm::vec2> opaque;
    // Points that must be fully transparent (besides the four corners, always checked).
    std::vector<glm::vec2> clear;
};

inline void PrintTo(const SpriteCase& c, std::ostream* os) {
    *os << c.name;
}

inline std::string SpriteCaseName(const ::testing::TestParamInfo<SpriteCase>& info) {
    return info.param.name;
}

inline const glm::vec2 kSpriteCentre(0.5f, 0.5f);

inline platform::Rgba8 Sample(const platform::Bitmap& b, glm::vec2 at) {
    const int x = std::min(static_cast<int>(at.x * b.Width()), b.Width() - 1);
    const int y = std::min(static_cast<int>(at.y * b.Height()), b.Height() - 1);
    return b.At(x, y);
}

inline void ExpectClearCornersAndOpaqueBody(const SpriteCase& c) {
    const platform::Bitmap bitmap = c.make();
    ASSERT_EQ(bitmap.Width(), c.width);
    ASSERT_EQ(bitmap.Height(), c.height);
    const int w = bitmap.Width() - 1, h = bitmap.Height() - 1;
    for (const auto& [x, y] : {std::pair{0, 0}, {w, 0}, {0, h}, {w, h}}) {
        EXPECT_EQ(bitmap.At(x, y).a, 0) << "corner " << x << "," << y;
    }
    for (glm::vec2 p : c.opaque) {
        EXPECT_GE(Sample(bitmap, p).a, 250) << "at " << p.x << "," << p.y;
    }
    for (glm::vec2 p : c.clear) {
        EXPECT_EQ(Sample(bitmap, p).a, 0) << "at " << p.x << "," << p.y;
    }
}

inline void ExpectAntiAliasedEdges(const SpriteCase& c) {
    const platform::Bitmap bitmap = c.make();
    int partial = 0;
    for (const platform::Rgba8& p : bitmap.Pixels()) {
        partial += p.a > 10 && p.a < 245;
    }
    EXPECT_GT(partial, 8);
}

}  // namespace testsupport
