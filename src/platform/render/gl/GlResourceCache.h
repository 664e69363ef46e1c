#pragma once
// GPU copies of meshes and bitmaps, keyed by their process-unique id. Either is uploaded again
// when its version changes; entries not used for a while are freed, so meshes and bitmaps that
// died do not hold GPU memory forever.

#include "platform/render/gl/GlApi.h"

#include <cstdint>
#include <unordered_map>

#include "platform/render/Bitmap.h"
#include "platform/render/gl/GlTextureAtlas.h"

namespace platform {
class Mesh;
}  // namespace platform

namespace platform::gl {

// What one instance of an instanced mesh draw carries (vertex attributes 3 to 12).
struct MeshInstance {
    float model[16];
    float normalMatrix[9];
    float colour[4];
    float uvTransform[4];  // tiling xy, offset zw
    float lit;             // 1 lit, 0 unlit
};

struct GlMesh {
    GLuint vertexArray = 0;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    GLsizei indexCount = 0;
    bool flatFaces = false;  // the three corners of every triangle share one normal
    uint64_t version = 0;
    uint64_t lastUsedFrame = 0;
};

struct GlTexture {
    GLuint texture = 0;
    bool opaque = false;  // every pixel's alpha is full
    uint64_t version = 0;
    uint64_t lastUsedFrame = 0;
};

class GlResourceCache {
  public:
    GlResourceCache();
    ~GlResourceCache();
    GlResourceCache(const GlResourceCache&) = delete;
    GlResourceCache& operator=(const GlResourceCache&) = delete;

    const GlMesh& MeshFor(const Mesh& mesh);
    // Null gives a 1x1 white texture.
    GLuint TextureFor(const Bitmap* bitmap);
    // Whether every pixel of the bitmap (uploaded by TextureFor) is fully opaque.
    bool TextureOpaque(const Bitmap* bitmap) const;
    // For quads (clamped, not mipmapped): the bitmap's place on a shared atlas page, or its own
    // texture (the whole uv square) when it is too large for one. Null is plain white.
    AtlasRegion QuadTextureFor(const Bitmap* bitmap);

    // Each mesh's vertex array reads its MeshInstance attributes from the start of this buffer;
    // fill it before an instanced draw.
    GLuint InstanceBuffer() const { return instanceBuffer_; }

    // Call once per frame, after drawing: frees what has not been used for `keepFrames`.
    void EndFrame(uint64_t keepFrames = 300);

    int UploadsThisFrame() const { return uploads_; }
    size_t MeshCount() const { return meshes_.size(); }
    size_t TextureCount() const { return textures_.size(); }
    size_t AtlasPageCount() const { return atlas_.PageCount(); }
    std::vector<AtlasGrowth> TakeAtlasGrowths() { return atlas_.TakeGrowths(); }

  private:
    std::unordered_map<uint64_t, GlMesh> meshes_;
    std::unordered_map<uint64_t, GlTexture> textures_;
    GlTextureAtlas atlas_;
    Bitmap whiteQuad_{1, 1, {255, 255, 255, 255}};
    GLuint instanceBuffer_ = 0;
    GLuint white_ = 0;
    uint64_t frame_ = 1;
    int uploads_ = 0;
};

}  // namespace platform::gl
