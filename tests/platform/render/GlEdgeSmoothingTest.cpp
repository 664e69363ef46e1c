// Edge smoothing on a framebuffer without multisampling: a tilted white square on black, drawn
// with the filter off and on.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/Mesh.h"
#include "platform/render/PngFile.h"
#include "platform/render/gl/GlRenderer.h"
#include "support/OffscreenGlSuite.h"

namespace platform::gl {
namespace {

constexpr int kWidth = 160;
constexpr int kHeight = 160;

class GlEdgeSmoothingTest : public test_support::OffscreenGlSuite<kWidth, kHeight, 0> {
  protected:
    void SetUp() override {
        OffscreenGlSuite::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        ASSERT_FALSE(context_->Multisampled());
    }

    // A white unlit square turned 20 degrees, with a white UI bar across the bottom rows.
    static Bitmap Render(bool smoothing, const char* png) {
        RenderFrame frame;
        frame.camera.position = {0, 0, -5};
        frame.camera.forward = {0, 0, 1};
        frame.camera.clearColour = {0, 0, 0, 1};
        frame.camera.fogEnd = 0.0f;
        MeshDraw square;
        square.mesh = Mesh::Quad().get();
        square.model = glm::rotate(glm::mat4(1.0f), glm::radians(20.0f), {0, 0, 1}) *
                       glm::scale(glm::mat4(1.0f), glm::vec3(3.0f));
        square.shader = ShaderKind::Unlit;
        frame.meshes.push_back(square);
        UiQuad bar;
        bar.position = {0, kHeight - 10.0f};
        bar.size = {kWidth, 10};
        frame.AddUi(bar);
        renderer_->SetEdgeSmoothing(smoothing);
        renderer_->Draw(frame, kWidth, kHeight);
        Bitmap pixels = ReadPixels(kWidth, kHeight);
        WritePng(pixels, std::string(JR_TEST_BINARY_DIR) + "/" + png);
        return pixels;
    }
};

// Pixels of the scene (above the UI bar) that are neither black nor white: a staircase edge has
// none, a smoothed one a run of them along every edge.
int InBetween(const Bitmap& image) {
    int count = 0;
    for (int y = 0; y < kHeight - 10; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const int g = image.At(x, y).g;
            count += g > 40 && g < 215;
        }
    }
    return count;
}

TEST_F(GlEdgeSmoothingTest, TheFilterSoftensStaircaseEdgesAndKeepsFlatAreasAndTheUi) {
    const Bitmap hard = Render(false, "render_edges_hard.png");
    const int hardCalls = renderer_->Stats().drawCalls;
    const Bitmap smooth = Render(true, "render_edges_smoothed.png");

    EXPECT_LT(InBetween(hard), 10);
    EXPECT_GT(InBetween(smooth), 100) << "four edges of some 100 pixels each";
    EXPECT_EQ(renderer_->Stats().drawCalls, hardCalls + 1) << "one full-screen pass";
    for (const Bitmap* image : {&hard, &smooth}) {
        EXPECT_EQ(image->At(kWidth / 2, kHeight / 2).g, 255) << "inside the square";
        EXPECT_EQ(image->At(2, 2).g, 0) << "the background";
        EXPECT_EQ(image->At(kWidth / 2, kHeight - 5).g, 255) << "the UI bar";
        EXPECT_EQ(image->At(kWidth / 2, kHeight - 12).g, 0) << "just above the bar: not smeared";
    }
}

}  // namespace
}  // namespace platform::gl
