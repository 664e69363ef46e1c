#pragma once
// Pages of one large texture that the bitmaps drawn as quads share (UI sprites, glyph atlases,
// particles, splats, the white of plain quads and ribbons), so that a pass of quads is one draw
// call per page however often its texture changes. Each bitmap keeps a border of its own edge
// pixels around it: sampled linearly without mipmaps, a region behaves exactly like a texture
// of its own clamped at the edges. Bitmaps larger than kMaxEdge keep a texture of their own.
//
// Regions are packed with stb_rect_pack's skyline, a bitmap at a time. A bitmap that changes is
// uploaded again in place (at a new place if its size changed); a page that no bitmap used for a
// while is freed with its regions.
//
// A page is kPageSize wide and only as tall as its regions need, in steps of kRowStep rows (a
// software driver keeps every texel of a texture, written or not). It grows when a region does
// not fit: a taller texture takes over the old one's rows, and the old one lives to the end of
// the frame for the quads already queued with it.

#include "platform/render/gl/GlApi.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

namespace platform {
class Bitmap;
}  // namespace platform

namespace platform::gl {

struct AtlasRegion {
    GLuint texture = 0;
    // Where the bitmap's 0..1 uv square lies on the page: page uv = xy + uv * zw.
    glm::vec4 uvRect{0.0f, 0.0f, 1.0f, 1.0f};
};

// A page that grew: uvs on `from` are uvs on `to` with v times `vScale`.
struct AtlasGrowth {
    GLuint from = 0;
    GLuint to = 0;
    float vScale = 1.0f;
};

class GlTextureAtlas {
  public:
    static constexpr int kPageSize = 2048;
    static constexpr int kRowStep = 128;
    static constexpr int kMaxEdge = 1024;

    GlTextureAtlas() = default;
    ~GlTextureAtlas();
    GlTextureAtlas(const GlTextureAtlas&) = delete;
    GlTextureAtlas& operator=(const GlTextureAtlas&) = delete;

    // The bitmap's region, uploaded first if it is new or changed (counted in `uploads`);
    // nothing for an empty bitmap or one larger than kMaxEdge on a side.
    std::optional<AtlasRegion> RegionFor(const Bitmap& bitmap, uint64_t frame, int& uploads);

    // Frees pages not used since `oldestKept` (and forgets their regions), and the textures that
    // pages grew out of. Call after drawing.
    void FreeUnusedSince(uint64_t oldestKept);

    size_t PageCount() const;

    // The pages that grew since the last call, oldest first.
    std::vector<AtlasGrowth> TakeGrowths() { return std::exchange(growths_, {}); }

  private:
    struct Packer;  // stb_rect_pack's state for one page
    struct Page {
        GLuint texture = 0;
        int rows = 0;  // of the texture; the packer places over the whole square
        std::shared_ptr<Packer> packer;
        uint64_t lastUsedFrame = 0;
    };
    struct Entry {
        size_t page = 0;
        int x = 0, y = 0;  // top-left of the bitmap inside its border, page pixels
        int width = 0, height = 0;
        uint64_t version = 0;
    };

    // A free place for a `width` x `height` block (border included), on a new page if needed.
    Entry Allocate(int width, int height);
    static bool PlaceOn(Page& page, int width, int height, int& x, int& y);
    // Makes the page's texture at least `bottom` rows tall, keeping what it holds.
    void Grow(Page& page, int bottom);

    std::vector<Page> pages_;      // a freed page keeps its slot with texture 0
    std::vector<GLuint> retired_;  // textures pages grew out of, freed after this frame's draws
    std::vector<AtlasGrowth> growths_;
    std::unordered_map<uint64_t, Entry> entries_;
};

}  // namespace platform::gl
