/*
 * Makes the materials and procedural pictures the track pieces wear. Function-local statics build
 * the shared materials on first use and keep them for the life of the process, so a change made to
 * one shows on every piece using it; Solid instead returns a new material per call. Splat masks
 * come from small shape functions that give the coverage of a point, which MakeMask samples texel
 * by texel and SplatShapes wraps in transparent materials.
 */
#include "scenes/TrackLooks.h"

#include <cmath>
#include <memory>

#include "platform/render/Bitmap.h"
#include "platform/render/Sprites.h"
#include "scenes/TrackPieces.h"

namespace scenes::looks {
namespace {

constexpr int kSplatTexels = 64;

// Alpha coverage of one texel of a splat shape, for (u, v) in [-1, 1].
using ShapeFunction = float (*)(float u, float v);

// The outline is a radius of 0.62 with two sine waves on it, so it stays between 0.49 and 0.75.
// The waves use whole multiples of the angle, which lets the outline close without a step where
// atan2 jumps from pi to -pi.
float Blob(float u, float v) {
    const float r = std::sqrt(u * u + v * v);
    const float angle = std::atan2(v, u);
    const float edge = 0.62f + 0.08f * std::sin(5.0f * angle) + 0.05f * std::sin(11.0f * angle);
    float coverage = r < edge ? 1.0f : 0.0f;
    // Satellite drops around the blob.
    const float drops[4][3] = {
        {0.82f, 0.2f, 0.09f}, {-0.7f, 0.6f, 0.07f}, {-0.3f, -0.85f, 0.1f}, {0.5f, -0.7f, 0.06f}};
    // Each row holds a drop's centre u, centre v and radius.
    for (const auto& d : drops) {
        const float du = u - d[0], dv = v - d[1];
        if (du * du + dv * dv < d[2] * d[2]) {
            coverage = 1.0f;
        }
    }
    return coverage;
}

// Eight spikes: |cos(4 * angle)| peaks every 45 degrees, and the sixth power narrows the peaks. At
// angle 0 the radius is 0.95, and at 22.5 degrees the cosine is zero and leaves the core's 0.35.
float Star(float u, float v) {
    const float r = std::sqrt(u * u + v * v);
    const float angle = std::atan2(v, u);
    const float spikes = std::pow(std::fabs(std::cos(4.0f * angle)), 6.0f);
    return r < 0.35f + 0.6f * spikes ? 1.0f : 0.0f;
}

float Drip(float u, float v) {
    const float r = std::sqrt(u * u + (v - 0.25f) * (v - 0.25f));
    if (r < 0.5f) {
        return 1.0f;
    }
    // Three runs of paint down from the blob, ending in drops.
    const float runs[3][2] = {{-0.3f, -0.55f}, {0.05f, -0.85f}, {0.32f, -0.4f}};
    // Each row holds a run's centre u and the v where it ends. Runs start at v = 0.2, inside the
    // blob, so no gap shows, and the end drop's radius of about 0.11 is wider than the run's half
    // width of 0.07.
    for (const auto& run : runs) {
        if (std::fabs(u - run[0]) < 0.07f && v < 0.2f && v > run[1]) {
            return 1.0f;
        }
        const float du = u - run[0], dv = v - run[1];
        if (du * du + dv * dv < 0.012f) {
            return 1.0f;
        }
    }
    return 0.0f;
}

float Spray(float u, float v) {
    // A ring of dots of falling size around a small core: hashed cells, so it is deterministic.
    const float r = std::sqrt(u * u + v * v);
    if (r < 0.3f) {
        return 1.0f;
    }
    // Cuts the square into 12 by 12 cells; u = 0 falls in column 6.
    const int cu = static_cast<int>((u + 1.0f) * 6.0f);
    const int cv = static_cast<int>((v + 1.0f) * 6.0f);
    // Cell numbers reach 11 at most, so the larger product is about 812 million and fits a 32-bit
    // int.
    const unsigned hash =
        static_cast<unsigned>(cu * 73856093) ^ static_cast<unsigned>(cv * 19349663);
    if (r > 0.95f || hash % 3 != 0) {
        return 0.0f;
    }
    // Offset from the cell's centre in cell widths, from -0.5 to 0.5. The dot's radius below is
    // under 0.32 in the same unit, so a dot never touches its cell's border.
    const float fu = (u + 1.0f) * 6.0f - static_cast<float>(cu) - 0.5f;
    const float fv = (v + 1.0f) * 6.0f - static_cast<float>(cv) - 0.5f;
    const float size = 0.45f * (1.0f - r);
    return fu * fu + fv * fv < size * size ? 1.0f : 0.0f;
}

std::shared_ptr<const platform::Bitmap> MakeMask(ShapeFunction shape) {
    auto bitmap = std::make_shared<platform::Bitmap>(kSplatTexels, kSplatTexels);
    for (int y = 0; y < kSplatTexels; ++y) {
        for (int x = 0; x < kSplatTexels; ++x) {
            // Samples texel centres: x = 0 gives u = -0.984 and x = 63 gives 0.984. The v axis is
            // flipped, so row 0 is the top of the shape and Drip runs downwards.
            const float u = (static_cast<float>(x) + 0.5f) / kSplatTexels * 2.0f - 1.0f;
            const float v = 1.0f - (static_cast<float>(y) + 0.5f) / kSplatTexels * 2.0f;
            const auto alpha = static_cast<uint8_t>(255.0f * shape(u, v));
            bitmap->Set(x, y, {255, 255, 255, alpha});
        }
    }
    bitmap->MarkChanged();
    return bitmap;
}

}  // namespace

platform::MaterialPtr Solid(const char* name, platform::Color color,
                            platform::MaterialShader shader) {
    auto material = std::make_shared<platform::Material>(name, color, shader);
    // The queue follows the shader, so a transparent material gets the default queue of
    // transparent ones.
    material->renderQueue = platform::Material::DefaultQueue(shader);
    return material;
}

const std::vector<platform::MaterialPtr>& ObstacleMaterials() {
    static const std::vector<platform::MaterialPtr> materials{
        Solid("ObstacleRed", {0.95f, 0.18f, 0.22f, 1}),
        Solid("ObstacleGreen", {0.2f, 0.85f, 0.3f, 1}),
        Solid("ObstacleBlue", {0.2f, 0.45f, 1.0f, 1}),
        Solid("ObstacleAny", {0.72f, 0.36f, 0.95f, 1}),
    };
    return materials;
}

const platform::MaterialPtr& StaticObstacleMaterial() {
    static const platform::MaterialPtr stone = Solid("ObstacleStatic", {0.35f, 0.37f, 0.42f, 1});
    return stone;
}

const platform::MaterialPtr& ClosingWallMaterial() {
    static const platform::MaterialPtr wall = [] {
        platform::MaterialPtr made = Solid("ClosingWall", platform::colors::white);
        // Six squares across the wall; repeating the texture height / width times up it keeps
        // them square.
        made->texture =
            std::make_shared<const platform::Bitmap>(platform::Bitmap::Deferred(384, 384, [] {
                return platform::Sprites::TrackTile(384, platform::Sprites::TilePattern::Checker,
                                                    {0.62f, 0.54f, 0.92f, 1},
                                                    {0.54f, 0.46f, 0.84f, 1}, 6);
            }));
        // Taken from the default WallSpec, so a wall given other proportions would show stretched
        // squares. A wall half as high as wide gets a tiling of 0.5, which is three rows of the
        // six squares.
        const platform::Vector3 size = WallSpec{}.size;
        made->SetFloat("_Tiling", size.y / size.x);
        return made;
    }();
    return wall;
}

platform::Color MultiplierColor(int baseValue) {
    static const platform::Color table[] = {
        {1.0f, 0.85f, 0.2f, 1},  {1.0f, 0.55f, 0.15f, 1}, {1.0f, 0.3f, 0.55f, 1},
        {0.65f, 0.35f, 1.0f, 1}, {0.2f, 0.8f, 0.95f, 1},
    };
    const int count = static_cast<int>(sizeof table / sizeof table[0]);
    // The second remainder keeps the index in range for zero and negative values, where % gives a
    // negative result: 1 and 6 both give 0, while 0 gives (-1 + 5) % 5 = 4.
    const int index = ((baseValue - 1) % count + count) % count;
    return table[index];
}

const std::vector<platform::MaterialPtr>& SplatShapes() {
    static const std::vector<platform::MaterialPtr> shapes = [] {
        const ShapeFunction functions[] = {Blob, Star, Drip, Spray};
        const char* names[] = {"SplatBlob", "SplatStar", "SplatDrip", "SplatSpray"};
        std::vector<platform::MaterialPtr> made;
        // Shapes and names are paired by position, so a new shape needs an entry in both arrays
        // and a higher loop bound.
        for (int i = 0; i < 4; ++i) {
            auto material =
                Solid(names[i], platform::colors::white, platform::MaterialShader::Transparent);
            material->texture = MakeMask(functions[i]);
            made.push_back(material);
        }
        return made;
    }();
    return shapes;
}

}  // namespace scenes::looks
