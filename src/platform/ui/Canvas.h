#pragma once
// The root of one screen of UI. Its children are laid out in canvas units: a reference space of
// 1080 x 1920 scaled to the screen. The scale blends the width and height ratios
// geometrically: scaleFactor = 2 ^ lerp(log2(screenW / refW), log2(screenH / refH), match),
// so with match 0.5 a screen of twice the width and the same height scales by sqrt(2). The
// canvas itself spans the whole screen: screen size / scaleFactor canvas units.
// Higher sortOrder draws (and takes pointer hits) on top; on equal order the later canvas wins.

#include <vector>

#include "platform/core/Math.h"
#include "platform/ui/UiBehaviour.h"

namespace platform::ui {

class Graphic;

class Canvas : public UiBehaviour {
  public:
    Vector2 referenceResolution{1080.0f, 1920.0f};
    float matchWidthOrHeight = 0.5f;  // 0: scale by width, 1: by height
    int sortOrder = 0;

    // Screen pixels per canvas unit, for the engine's current screen size.
    float ScaleFactor() const;
    // The canvas's own size in canvas units.
    Vector2 Size() const;
    // Active, enabled graphics of this canvas in drawing order (parents before children,
    // siblings in order); later ones are drawn over earlier ones.
    void CollectGraphics(std::vector<Graphic*>& out) const;
};

// Active, enabled root canvases from bottom to top (the order they are drawn in).
std::vector<Canvas*> CanvasesInDrawOrder(Engine& engine);

}  // namespace platform::ui
