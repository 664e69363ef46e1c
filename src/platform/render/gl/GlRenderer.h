#pragma once
// Draws a RenderFrame with OpenGL 3.3 core or OpenGL ES 3.0 (picked from the current context).
//
// Order of a frame: clear (and the depth under opaque UI rectangles to the near plane, so the
// scene behind them is never shaded); the sky; opaque meshes (by sort key; within a key, one
// instanced call per mesh and texture, nearest groups and instances first; what lies outside the
// view is skipped); line strips; decals in list order; transparent meshes back to front (neighbours
// with the same mesh and texture in one call); billboards back to front; 3D text; then the UI list
// in its own order on top. With edge smoothing on, everything before the UI is drawn offscreen and
// reaches the screen through a smoothing filter (one full-screen pass), so the UI stays as sharp as
// drawn. Quads, glyphs, ribbons and billboards take their textures from shared atlas pages, so each
// of those passes is one draw call unless a bitmap is too large for a page. All blending is
// premultiplied alpha (ONE, ONE_MINUS_SRC_ALPHA): textures are premultiplied at upload, colours in
// the shaders. Needs a current GL context for its whole life (construction, drawing and
// destruction).

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/Font.h"
#include "platform/render/RenderFrame.h"

namespace platform::gl {

class GlProgram;
class GlQuadBatch;
class GlResourceCache;
class GlSceneTarget;
struct MeshInstance;

struct RenderStats {
    int drawCalls = 0;
    int meshDraws = 0;  // meshes drawn (null meshes and empty ones are skipped)
    int triangles = 0;  // in mesh draws
    int uploads = 0;    // meshes and textures sent to the GPU this frame
    int uiElements = 0;
    int hiddenUnderUi = 0;  // opaque UI rectangles the scene was not shaded under
};

class GlRenderer {
  public:
    // Null (with a logged error, and `error` filled) when the shaders do not build. The default
    // (bold) font is `font` when given, else it is loaded here.
    static std::unique_ptr<GlRenderer> Create(std::string* error = nullptr,
                                              std::unique_ptr<Font> font = nullptr);
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // Draws into the currently bound framebuffer, `width` x `height` pixels.
    void Draw(const RenderFrame& frame, int width, int height) {
        Draw(frame, width, height, width, height);
    }
    // Lays the frame out on a screen of `width` x `height` pixels (the UI's coordinates) and
    // draws it into a framebuffer of `targetWidth` x `targetHeight`, which is smaller when the
    // screen is drawn at a lower resolution and scaled up for display.
    void Draw(const RenderFrame& frame, int width, int height, int targetWidth, int targetHeight);

    // Smooths the edges of the 3D scene with a post filter: for a framebuffer that is not
    // multisampled. Off by default.
    void SetEdgeSmoothing(bool on) { edgeSmoothing_ = on; }
    bool EdgeSmoothing() const { return edgeSmoothing_; }

    // Mesh textures blend their two nearest mipmap levels (on, the default) or read the
    // nearest one only: half the texel reads where a texture is minified, dear on a software
    // rasteriser, for a difference of a few levels of brightness along the lines where the
    // level changes.
    void SetMipBlending(bool on);
    bool MipBlending() const { return mipBlending_; }

    const RenderStats& Stats() const { return stats_; }
    // The bold font used where a text has none; null if it could not be loaded (text is skipped).
    const Font* DefaultFont() const { return defaultFont_.get(); }

  private:
    GlRenderer();
    struct View;

    void DrawSky(const RenderFrame& frame, const View& view, int width, int height);
    void DrawMeshes(const RenderFrame& frame, const View& view);
    void DrawInstances(const Mesh& mesh, unsigned texture, bool textured, bool blend,
                       const std::vector<MeshInstance>& instances);
    void DrawLines(const RenderFrame& frame, const View& view);
    void DrawDecals(const RenderFrame& frame, const View& view);
    void UseQuadProgram(const glm::mat4& viewProjection);
    void DrawBillboards(const RenderFrame& frame, const View& view);
    void DrawLabels(const RenderFrame& frame, const View& view);
    // Opaque UI rectangles hide the scene behind them: the depth under each is cleared to the
    // near plane before the scene is drawn, so the rasteriser never shades what they cover.
    void HideSceneUnderOpaqueUi(const RenderFrame& frame, int width, int height, int targetWidth,
                                int targetHeight);
    void DrawUi(const RenderFrame& frame, int width, int height);
    void SmoothEdges(int width, int height);
    void AddUiQuad(const UiQuad& quad);
    void AddUiText(const UiText& text);
    void FlushQuads();
    // Binds the quad texture of `bitmap` (atlas page or its own) and returns its uv rect.
    glm::vec4 UseQuadTexture(const Bitmap* bitmap);

    // Mesh programs by [textured][MeshOutline][flat faces]: each runs only the shading its draws
    // need.
    static constexpr int kOutlines = 3;
    std::unique_ptr<GlProgram> meshPrograms_[2][kOutlines][2];
    std::unique_ptr<GlProgram> quadPrograms_[2];  // [with partial fills]
    std::unique_ptr<GlProgram> smoothingProgram_;
    std::unique_ptr<GlSceneTarget> sceneTarget_;
    unsigned emptyVertexArray_ = 0;  // the full-screen triangle needs no vertex data
    bool edgeSmoothing_ = false;
    bool mipBlending_ = true;
    std::unique_ptr<GlResourceCache> cache_;
    std::unique_ptr<GlQuadBatch> batch_;
    std::unique_ptr<Font> defaultFont_;
    // Transparent draws that share a call, with where each lies on screen.
    struct TransparentBatch {
        const Mesh* mesh = nullptr;
        unsigned texture = 0;
        unsigned sampler = 0;
        bool textured = false;
        std::vector<MeshInstance> instances;
        std::vector<glm::vec4> rects;
    };
    std::vector<MeshInstance> instances_;  // reused between draws
    std::vector<TransparentBatch> transparentBatches_;
    unsigned repeatSampler_ = 0;
    unsigned clampSampler_ = 0;
    RenderStats stats_;
};

}  // namespace platform::gl
