// Frame cost of the GL renderer: 200 lit boxes on a tiled track with fog, a few particles and a
// typical game UI (panels, buttons, coin counter, progress markers, text), offscreen at 540x960.
// `bench_render --png=FILE` writes the frame as a picture instead; JR_BENCH_SAMPLES=0 measures
// without multisampling (4x by default, as the game asks for on a GPU); the argument turns the
// edge smoothing post filter on (1) or off (0), as the game has it without multisampling.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/Mesh.h"
#include "platform/render/PngFile.h"
#include "platform/render/Sprites.h"
#include "platform/render/gl/GlContext.h"
#include "platform/render/gl/GlRenderer.h"
#include "scenes/GameIcons.h"

namespace {

using namespace platform;

// BuildFrame composes one fixed RenderFrame from the bitmaps in Assets, and the command line
// decides whether that frame is timed or written as a picture. Both paths get their context and
// renderer from Target, which creates them once on first use. The frame holds raw pointers to the
// bitmaps, so an Assets object must outlive every Draw of a frame built from it.
constexpr int kWidth = 540;
constexpr int kHeight = 960;

// The bitmaps are generated in memory when the object is constructed, which both callers do before
// drawing. Their addresses go into the frame, so the object must stay where it is while the frame
// is in use.
struct Assets {
    Bitmap track = Sprites::TrackTile(128, Sprites::TilePattern::Stripes, {0.98f, 0.86f, 0.62f, 1},
                                      {0.95f, 0.72f, 0.45f, 1}, 2);
    Bitmap panel = Sprites::RoundedPanel(96, 96, 32, glm::vec4(1), 6, {1, 1, 1, 1});
    Bitmap button = Sprites::PillButton(400, 120, {0.30f, 0.82f, 0.36f, 1});
    Bitmap coin = scenes::icons::Coin(96);
    Bitmap markerOn = Sprites::ProgressMarker(48, true, {1.0f, 0.55f, 0.15f, 1});
    Bitmap markerOff = Sprites::ProgressMarker(48, false, {1, 1, 1, 1});
    Bitmap gear = scenes::icons::Gear(96);
    Bitmap cart = scenes::icons::ShoppingCart(96);
    Bitmap sound = scenes::icons::SoundIcon(96, true);
    Bitmap vibration = scenes::icons::VibrationIcon(96, false);
    Bitmap particle = Sprites::SoftParticle(64);
    Bitmap splat = Sprites::PaintSplat(128, 5);
};

// Positions, sizes and colours come from index arithmetic rather than random numbers, so every
// call with the same assets gives the same scene and timings can be compared between runs.
RenderFrame BuildFrame(const Assets& a) {
    RenderFrame frame;
    frame.camera.position = {0, 7, -9};
    frame.camera.forward = glm::normalize(glm::vec3(0, -0.45f, 1));
    frame.camera.fieldOfView = 60;
    frame.camera.clearColour = {0.55f, 0.82f, 1.0f, 1};
    frame.camera.fogColour = {0.72f, 0.90f, 1.0f, 1};
    frame.camera.fogStart = 30;
    frame.camera.fogEnd = 110;
    frame.light.direction = {-0.4f, -1.0f, 0.6f};
    frame.ambient = {0.42f, 0.45f, 0.55f};
    frame.light.intensity = 0.9f;

    MeshDraw track;
    track.mesh = Mesh::Plane().get();
    track.model =
        glm::translate(glm::mat4(1), {0, 0, 60}) * glm::scale(glm::mat4(1), {0.6f, 1, 14});
    track.texture = &a.track;
    track.uvTiling = {1, 28};
    frame.meshes.push_back(track);

    const glm::vec4 palette[] = {{1.0f, 0.36f, 0.42f, 1},
                                 {0.25f, 0.72f, 1.0f, 1},
                                 {1.0f, 0.80f, 0.20f, 1},
                                 {0.45f, 0.90f, 0.45f, 1},
                                 {0.75f, 0.50f, 1.0f, 1}};
    for (int i = 0; i < 200; ++i) {
        MeshDraw box;
        // Every seventh item is a sphere, which makes 29 of the 200, so the batch mixes two
        // meshes.
        box.mesh = (i % 7 == 0 ? Mesh::Sphere() : Mesh::Box()).get();
        // Rows of five. In odd rows the items are also pushed 6 units aside, even i to the right
        // and odd i to the left. For i = 7 the column term is 0 and the shift -6, so x = -6, z =
        // 4.6 and h = 1.
        const float x = (i % 5 - 2) * 1.1f + (i % 2 == 0 ? 6.0f : -6.0f) * ((i / 5) % 2);
        const float z = 2.0f + (i / 5) * 2.6f;
        const float h = 0.6f + (i % 3) * 0.4f;
        // Applied right to left: scale, turn, then move. Lifting by half the height rests each
        // item on y = 0 whatever its h.
        box.model = glm::translate(glm::mat4(1), {x, h * 0.5f, z}) *
                    glm::rotate(glm::mat4(1), i * 0.3f, {0, 1, 0}) *
                    glm::scale(glm::mat4(1), glm::vec3(0.8f, h, 0.8f));
        box.colour = palette[i % 5];
        frame.meshes.push_back(box);
    }
    // The splats run along the track from z = 4 to z = 76.5, with x kept within 2 of the centre.
    // Stepping the palette by 3 still visits all five colours.
    for (int i = 0; i < 30; ++i) {
        Decal splat;
        splat.texture = &a.splat;
        splat.colour = palette[(i * 3) % 5];
        splat.model =
            glm::translate(glm::mat4(1), {std::sin(i * 2.1f) * 2.0f, 0, 4.0f + i * 2.5f}) *
            glm::rotate(glm::mat4(1), i * 1.7f, {0, 1, 0}) *
            glm::scale(glm::mat4(1), glm::vec3(1.4f));
        frame.decals.push_back(splat);
    }
    MeshDraw ghost;
    ghost.mesh = Mesh::Capsule().get();
    ghost.model =
        glm::translate(glm::mat4(1), {0, 1.0f, 1.5f}) * glm::scale(glm::mat4(1), glm::vec3(0.7f));
    ghost.colour = {1, 1, 1, 0.5f};
    // Half alpha together with the transparent shader, so the frame also includes a blended mesh.
    ghost.shader = ShaderKind::Transparent;
    frame.meshes.push_back(ghost);
    // The sparks follow an ellipse around z = 2, at three heights: 2.2, 2.5 and 2.8.
    for (int i = 0; i < 12; ++i) {
        Billboard spark;
        spark.position = {std::sin(i * 0.8f) * 1.5f, 2.2f + (i % 3) * 0.3f,
                          2.0f + std::cos(i * 0.8f)};
        spark.size = 0.5f;
        spark.texture = &a.particle;
        spark.colour = {1.0f, 0.85f, 0.3f, 1};
        spark.additive = true;
        frame.billboards.push_back(spark);
    }
    frame.labels.push_back({"+1", {1.6f, 2.6f, 3}, 0.8f, {1.0f, 0.95f, 0.3f, 1}});
    // The two edge lines are raised by 0.05 so that they do not share the track's plane at y = 0,
    // where their depths would tie.
    frame.lines.push_back({{{-2.5f, 0.05f, 0}, {-2.5f, 0.05f, 40}}, 0.12f, {1, 1, 1, 1}});
    frame.lines.push_back({{{2.5f, 0.05f, 0}, {2.5f, 0.05f, 40}}, 0.12f, {1, 1, 1, 1}});

    // Adds a quad and returns its index, so callers can set further fields afterwards. An index
    // stays valid while frame.ui grows; a reference might not. UI positions are in pixels with y
    // growing downwards, so the bottom row is placed from kHeight.
    auto quad = [&](const Bitmap* sprite, glm::vec2 position, glm::vec2 size,
                    glm::vec4 colour = glm::vec4(1)) {
        UiQuad q;
        q.sprite = sprite;
        q.position = position;
        q.size = size;
        q.colour = colour;
        frame.AddUi(q);
        return frame.ui.size() - 1;
    };
    auto text = [&](const std::string& s, glm::vec2 position, glm::vec2 size, float fontSize,
                    TextAlign align = TextAlign::Center) {
        UiText t;
        t.text = s;
        t.position = position;
        t.size = size;
        t.fontSize = fontSize;
        t.align = align;
        t.shadowOffset = {0, 3};
        frame.AddUi(t);
    };
    // Top bar: coin counter, level progress, settings.
    const size_t coinPanel = quad(&a.panel, {20, 24}, {180, 64}, {0, 0, 0, 0.28f});
    frame.ui[coinPanel].quad.slice = 30;
    frame.ui[coinPanel].quad.sliceScale = 0.9f;
    quad(&a.coin, {26, 28}, {56, 56});
    text("1250", {86, 24}, {110, 64}, 38, TextAlign::Left);
    quad(&a.gear, {kWidth - 84.0f, 26}, {60, 60});
    // Three markers on and two off. At 46 pixels apart and 36 wide they span 160 to 380, centred
    // in the 540 width.
    for (int i = 0; i < 5; ++i) {
        quad(i < 3 ? &a.markerOn : &a.markerOff, {160.0f + i * 46, 110}, {36, 36});
    }
    text("LEVEL 7", {0, 150}, {kWidth, 60}, 44);
    // Bottom: start button with a radial timer and the shop.
    quad(&a.button, {70, kHeight - 230.0f}, {400, 120});
    // The caption's box is the size of the button but 8 pixels higher, so the text sits slightly
    // above the button's middle.
    text("TAP TO START", {70, kHeight - 238.0f}, {400, 120}, 42);
    const size_t timer =
        quad(&a.panel, {kWidth - 110.0f, kHeight - 110.0f}, {80, 80}, {1, 0.4f, 0.5f, 1});
    // A radial fill from the top at 0.7 shows 70 percent of the panel, which brings the
    // partial-fill path into the frame.
    frame.ui[timer].quad.fill = FillMethod::Radial;
    frame.ui[timer].quad.fillOrigin = FillOrigin::Top;
    frame.ui[timer].quad.fillAmount = 0.7f;
    quad(&a.cart, {30, kHeight - 100.0f}, {70, 70});
    quad(&a.sound, {120, kHeight - 100.0f}, {70, 70});
    quad(&a.vibration, {210, kHeight - 100.0f}, {70, 70});
    quad(&a.splat, {330, 300}, {120, 120}, {1, 0.3f, 0.6f, 0.9f});
    return frame;
}

// The renderer is declared after the context so that it is destroyed first, while its GL objects
// still have a context. The error text comes from whichever of the two could not be created.
struct Offscreen {
    std::unique_ptr<gl::GlContext> context;
    std::unique_ptr<gl::GlRenderer> renderer;
    std::string error;
};

// The static local is built on the first call and shared by every later run in the process. A
// failure is kept too and not retried. The renderer stays null if either step fails, so callers
// need to test only that.
Offscreen& Target() {
    static Offscreen target = [] {
        Offscreen t;
        gl::GlContextOptions options;
        options.width = kWidth;
        options.height = kHeight;
        options.headless = true;
        options.vsync = false;
        // Unset means 4 samples. A value that does not start with a number becomes 0, the same as
        // switching multisampling off.
        options.samples =
            std::getenv("JR_BENCH_SAMPLES") ? std::atoi(std::getenv("JR_BENCH_SAMPLES")) : 4;
        t.context = gl::GlContext::Create(options, &t.error);
        if (t.context) {
            t.renderer = gl::GlRenderer::Create(&t.error);
        }
        return t;
    }();
    return target;
}

void BM_RenderFrame(benchmark::State& state) {
    Offscreen& target = Target();
    if (!target.renderer) {
        state.SkipWithError(("no GL context: " + target.error).c_str());
        return;
    }
    // Assets and frame are built once outside the loop, so the time covers drawing only. The
    // assets come first because the frame points into them.
    const Assets assets;
    const RenderFrame frame = BuildFrame(assets);
    // Set on every run, because the renderer is shared and would otherwise keep the previous run's
    // choice.
    target.renderer->SetEdgeSmoothing(state.range(0) != 0);
    for (auto _ : state) {
        target.renderer->Draw(frame, kWidth, kHeight);
        // Wait for the GPU so the time is the whole frame, not just the command submission.
        benchmark::DoNotOptimize(gl::ReadPixels(1, 1));
    }
    state.counters["drawCalls"] = target.renderer->Stats().drawCalls;
}
BENCHMARK(BM_RenderFrame)->ArgName("smoothing")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Must come before anything calls Target, since SDL reads the variable when it starts video.
    // The 1 replaces a value already set.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    std::string png;
    for (int i = 1; i < argc; ++i) {
        // The 6 is the length of the prefix, and what follows is the path. If the option is
        // repeated the last one wins; an empty path falls through to the benchmarks.
        if (std::strncmp(argv[i], "--png=", 6) == 0) {
            png = argv[i] + 6;
        }
    }
    if (!png.empty()) {
        Offscreen& target = Target();
        if (!target.renderer) {
            std::fprintf(stderr, "no GL context: %s\n", target.error.c_str());
            return 1;
        }
        const Assets assets;
        target.renderer->Draw(BuildFrame(assets), kWidth, kHeight);
        // Reads the whole frame back, and the exit code tells a calling script whether the picture
        // was written.
        return WritePng(gl::ReadPixels(kWidth, kHeight), png) ? 0 : 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
