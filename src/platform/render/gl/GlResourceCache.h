#pragma once
// GPU copies of meshes and bitmaps, keyed by their process-unique id. Either is uploaded again
// when its version changes; entries not used for a while are freed, so meshes and bitmaps that
// died do not hold GPU memory forever.

#include "platform/render/gl/GlApi.h"

#include <cstdint>
#include <unordered_map>

namespace platform {
class Bitmap;
class Mesh;
}  // namespace platform

namespace platform::gl {

struct GlMesh {
    GLuint vertexArray = 0;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    GLsizei indexCount = 0;
    uint64_t version = 0;
    uint64_t lastUsedFrame = 0;
};

struct GlTexture {
    GLuint texture = 0;
    uint64_t version = 0;
    uint64_t lastUsedFrame = 0;
};

class GlResourceCache {
  public:
    GlResourceCache() = default;
    ~GlResourceCache();
    GlResourceCache(const GlResourceCache&) = delete;
    GlResourceCache& operator=(const GlResourceCache&) = delete;

    const GlMesh& MeshFor(const Mesh& mesh);
    // Null gives a 1x1 white texture.
    GLuint TextureFor(const Bitmap* bitmap);

    // Call once per frame, after drawing: frees what has not been used for `keepFrames`.
    void EndFrame(uint64_t keepFrames = 300);

    int UploadsThisFrame() const { return uploads_; }
    size_t MeshCount() const { return meshes_.size(); }
    size_t TextureCount() const { return textures_.size(); }

  private:
    std::unordered_map<uint64_t, GlMesh> meshes_;
    std::unordered_map<uint64_t, GlTexture> textures_;
    GLuint white_ = 0;
    uint64_t frame_ = 1;
    int uploads_ = 0;
};

}  // namespace platform::gl
