#pragma once
// Draws the scene with OpenGL from inside the frame (the engine's render phase), so what is
// drawn is the frame's final state before end-of-frame destructions and scene changes. Also
// takes screenshots: the next drawn frame is read back and written as a PNG.
// The GL side lives between Attach and Detach, while the caller's context is current.

#include <functional>
#include <memory>
#include <string>

#include "platform/app/SceneRenderer.h"
#include "platform/core/EngineModule.h"
#include "platform/render/RenderFrame.h"

namespace platform {

class Engine;
class FontBake;
namespace gl {
class GlContext;
class GlRenderer;
}  // namespace gl

class SceneDrawer : public EngineModule {
  public:
    explicit SceneDrawer(Engine& engine);
    ~SceneDrawer() override;

    // Builds the renderer in `context` (current); false with `error` filled when it cannot.
    // With `fonts` (started) it takes its fonts from that bake instead of loading them.
    [[nodiscard]] bool Attach(gl::GlContext& context, std::string* error = nullptr,
                              FontBake* fonts = nullptr);
    // Frees the GL side; call while the context still exists.
    void Detach();
    bool Attached() const { return renderer_ != nullptr; }

    // Which frames are drawn (all when unset): a headless run draws only the one it captures.
    void SetDrawFilter(std::function<bool(long frame)> filter) { filter_ = std::move(filter); }
    // The next drawn frame is written to `path`; the outcome is reported through `done`.
    void RequestCapture(std::string path, std::function<void(bool written)> done = {});
    bool CapturePending() const { return !capturePath_.empty(); }

    void Run() override;

    // The draw list of the last drawn frame, and the bridge's CPU time on it.
    const RenderFrame& LastFrame() const { return frame_; }
    double LastFillSeconds() const { return fillSeconds_; }
    // The bridge and the renderer's CPU time on the last drawn frame.
    double LastDrawSeconds() const { return drawSeconds_; }
    long FramesDrawn() const { return framesDrawn_; }
    // GL draw calls of the last drawn frame (0 before the first).
    int LastDrawCalls() const;

  private:
    Engine& engine_;
    gl::GlContext* context_ = nullptr;
    std::unique_ptr<gl::GlRenderer> renderer_;
    std::unique_ptr<SceneRenderer> bridge_;
    std::function<bool(long)> filter_;
    std::string capturePath_;
    std::function<void(bool)> captureDone_;
    RenderFrame frame_;
    double fillSeconds_ = 0.0;
    double drawSeconds_ = 0.0;
    long framesDrawn_ = 0;
};

}  // namespace platform
