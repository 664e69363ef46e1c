#pragma once
// The 2D splatter playground: a walled room seen by an orthographic camera, a character that
// paints the floor as it runs right, a turret at the world origin that shoots paint at taps,
// tap splashes on the coloured shapes and walls, and a slingshot ball that takes the colour of
// the shapes it passes through. It shares nothing with the runner.

namespace platform {
class SceneBuild;
}

namespace scenes {

// Layer of everything shots and taps can paint.
inline constexpr int kSplattableLayer = 8;

void BuildSplatter2DScene(platform::SceneBuild& build);

}  // namespace scenes
