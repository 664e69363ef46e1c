#pragma once
// The bridge from the scene to the draw list: each frame it walks the live objects and fills a
// RenderFrame with what the render and UI components describe. It touches no GL, so it runs
// (and is tested) headless; a backend draws the frame it fills.
//
// What it reads:
// - the main camera (Camera::Main) and the first enabled directional Light;
// - MeshRenderer and SkinnedMeshRenderer (a body part posed by the Animator above it), their
//   drawn material's colour, texture, shading and "_Tiling" (repeats along the mesh's V);
// - LineRenderer and TrailRenderer as line strips, ParticleSystem (with a
//   ParticleSystemRenderer) as billboards, TextMesh as labels, SpriteRenderer as textured quads;
// - every active Canvas, bottom to top, its Images and Texts in painter's order. The toolkit
//   measures the screen from the bottom left, y up; the draw list from the top left, y down.

#include <memory>

#include "platform/render/Bitmap.h"
#include "platform/render/Font.h"
#include "platform/render/RenderFrame.h"

namespace platform {

class Engine;

class SceneRenderer {
  public:
    // `boldFont` measures best-fit UI text (null: texts keep their own size); it must outlive
    // this bridge. The regular font is loaded on first use by a non-bold text.
    explicit SceneRenderer(const Font* boldFont = nullptr);
    ~SceneRenderer();

    // The regular font, already loaded (null: it could not be); no load on first use then.
    void SetRegularFont(std::unique_ptr<Font> font) {
        regularFont_ = std::move(font);
        regularTried_ = true;
    }

    // Clears `frame` and fills it from the engine's live scenes, for a screen of the engine's size.
    void Fill(Engine& engine, RenderFrame& frame);

  private:
    void FillWorld(Engine& engine, RenderFrame& frame);
    void FillUi(Engine& engine, RenderFrame& frame);
    const Font* RegularFont();

    const Font* boldFont_;
    std::unique_ptr<Font> regularFont_;
    bool regularTried_ = false;
    Bitmap particleTexture_;
};

}  // namespace platform
