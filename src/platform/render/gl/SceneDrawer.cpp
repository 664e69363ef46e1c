#include "platform/render/gl/SceneDrawer.h"

#include <chrono>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/FontBake.h"
#include "platform/render/PngFile.h"
#include "platform/render/gl/GlContext.h"
#include "platform/render/gl/GlRenderer.h"

namespace platform {

SceneDrawer::SceneDrawer(Engine& engine) : EngineModule(FramePhase::Render), engine_(engine) {}

SceneDrawer::~SceneDrawer() {
    // The owner detaches while its context lives; a renderer left here has lost its context,
    // and freeing GL objects without one would be worse than leaking them at exit.
    if (renderer_) {
        (void)renderer_.release();
    }
}

bool SceneDrawer::Attach(gl::GlContext& context, std::string* error, FontBake* fonts) {
    context.MakeCurrent();
    const bool baked = fonts && fonts->Started();
    renderer_ = gl::GlRenderer::Create(error, baked ? fonts->TakeBold() : nullptr);
    if (!renderer_) {
        return false;
    }
    // A GPU without multisampling smooths edges with the post filter. A software rasteriser
    // does without: the filter is a full-screen pass, and there one costs about as much as the
    // whole scene (bench_render: 18 -> 38 ms a frame on two cores).
    renderer_->SetEdgeSmoothing(!context.Multisampled() && !context.IsSoftware());
    // Trilinear filtering doubles the price of the track's texture there (bench_level_window:
    // about 6 % of a frame), for a change of at most a few levels of brightness.
    renderer_->SetMipBlending(!context.IsSoftware());
    context_ = &context;
    bridge_ = std::make_unique<SceneRenderer>(renderer_->DefaultFont());
    if (baked) {
        bridge_->SetRegularFont(fonts->TakeRegular());
    }
    return true;
}

void SceneDrawer::Detach() {
    if (context_) {
        context_->MakeCurrent();
    }
    renderer_.reset();
    bridge_.reset();
    context_ = nullptr;
}

int SceneDrawer::LastDrawCalls() const {
    return renderer_ ? renderer_->Stats().drawCalls : 0;
}

void SceneDrawer::RequestCapture(std::string path, std::function<void(bool)> done) {
    capturePath_ = std::move(path);
    captureDone_ = std::move(done);
}

void SceneDrawer::Run() {
    if (!renderer_ || (filter_ && !filter_(engine_.FrameCount()) && capturePath_.empty())) {
        return;
    }
    const int width = context_->DrawableWidth();
    const int height = context_->DrawableHeight();
    const int targetWidth = context_->FramebufferWidth();
    const int targetHeight = context_->FramebufferHeight();
    const auto start = std::chrono::steady_clock::now();
    bridge_->Fill(engine_, frame_);
    fillSeconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    renderer_->Draw(frame_, width, height, targetWidth, targetHeight);
    drawSeconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ++framesDrawn_;
    if (!capturePath_.empty()) {
        const std::string path = std::move(capturePath_);
        capturePath_.clear();
        const bool written = WritePng(gl::ReadPixels(targetWidth, targetHeight), path);
        if (written) {
            Log::Info("screenshot of frame " + std::to_string(engine_.FrameCount()) +
                      " written to " + path);
        }
        if (auto done = std::move(captureDone_)) {
            captureDone_ = nullptr;
            done(written);
        }
    }
}

}  // namespace platform
