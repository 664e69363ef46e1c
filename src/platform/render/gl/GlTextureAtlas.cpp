/*
 * Packs small bitmaps into shared page textures, so that many quads can be drawn with one texture
 * bound. RegionFor finds or allocates a place, uploads the pixels if the version changed, stamps
 * the page and returns its uv rectangle. Pages start short and grow downwards; a growth replaces
 * the page's texture, and the old one lives until the next FreeUnusedSince. Entries refer to pages
 * by index, so a freed page leaves an empty slot that Allocate fills again. Space is reclaimed by
 * whole pages, not by single bitmaps.
 */
#include "platform/render/gl/GlTextureAtlas.h"

#include <stb/stb_rect_pack.h>

#include <algorithm>

#include "platform/render/Bitmap.h"

namespace platform::gl {

namespace {
// Linear filtering at a quad's edge reads half a texel beyond it; the border makes that the
// bitmap's own edge colour instead of a neighbour's.
constexpr int kBorder = 1;

// Rows per upload: a glyph sheet goes up in strips rather than through a copy of its own size.
constexpr int kStripRows = 64;

// Rows [first, first + count) of the bitmap with its border, premultiplied (as every texture is
// kept), with its edge pixels repeated around it.
void PremultipliedWithBorder(const Bitmap& bitmap, int first, int count, std::vector<Rgba8>& out) {
    const int w = bitmap.Width(), h = bitmap.Height();
    const int bw = w + 2 * kBorder;
    out.resize(static_cast<size_t>(bw) * count);
    for (int row = 0; row < count; ++row) {
        // Clamping repeats the edge rows: for a bitmap 10 rows high, bordered row 0 reads row 0
        // and bordered row 11 reads row 9.
        const int sy = std::clamp(first + row - kBorder, 0, h - 1);
        for (int x = 0; x < bw; ++x) {
            Rgba8 p = bitmap.At(std::clamp(x - kBorder, 0, w - 1), sy);
            p.r = static_cast<uint8_t>((p.r * p.a + 127) / 255);
            p.g = static_cast<uint8_t>((p.g * p.a + 127) / 255);
            p.b = static_cast<uint8_t>((p.b * p.a + 127) / 255);
            out[static_cast<size_t>(row) * bw + x] = p;
        }
    }
}

// A page texture of `rows` rows, its texels undefined.
GLuint NewPageTexture(int rows) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    // The new texture is left bound, and Grow relies on that for its copy.
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, GlTextureAtlas::kPageSize, rows, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, nullptr);
    // No mipmaps: the level count must say so, or the page is incomplete for some drivers.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    return texture;
}

int RowsFor(int bottom) {
    const int step = GlTextureAtlas::kRowStep;
    // Rounds up to a whole number of steps, capped at the page size. If the step were 256, a
    // bottom of 300 would give 555 / 256 * 256 = 512 rows.
    return std::min(GlTextureAtlas::kPageSize, (bottom + step - 1) / step * step);
}
}  // namespace

GlTextureAtlas::~GlTextureAtlas() {
    for (Page& page : pages_) {
        if (page.texture) {
            glDeleteTextures(1, &page.texture);
        }
    }
    if (!retired_.empty()) {
        glDeleteTextures(static_cast<GLsizei>(retired_.size()), retired_.data());
    }
}

void GlTextureAtlas::Grow(Page& page, int bottom) {
    const int rows = RowsFor(bottom);
    if (rows <= page.rows) {
        return;
    }
    const GLuint grown = NewPageTexture(rows);
    // The old rows come across through a framebuffer reading the old texture.
    GLint readBinding = 0;
    // Only the read binding is changed and put back, so a frame being drawn keeps its target.
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &readBinding);
    GLuint reader = 0;
    glGenFramebuffers(1, &reader);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, reader);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, page.texture,
                           0);
    // Copies into the texture bound by NewPageTexture. Rows below the old height stay undefined
    // until a bitmap is uploaded there.
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, kPageSize, page.rows);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(readBinding));
    glDeleteFramebuffers(1, &reader);
    // Not deleted yet, because quads gathered earlier in the frame may still name this texture.
    retired_.push_back(page.texture);
    // The last value scales old v coordinates to the taller page: going from 256 to 512 rows gives
    // 0.5, so row 128 moves from v 0.5 to 0.25.
    growths_.push_back({page.texture, grown, static_cast<float>(page.rows) / rows});
    page.texture = grown;
    page.rows = rows;
}

size_t GlTextureAtlas::PageCount() const {
    return static_cast<size_t>(
        std::count_if(pages_.begin(), pages_.end(), [](const Page& p) { return p.texture != 0; }));
}

// The stb context holds pointers into itself and into the nodes, so it must not move. Pages
// therefore hold it through a shared pointer and can be copied or moved freely.
struct GlTextureAtlas::Packer {
    stbrp_context context{};
    std::vector<stbrp_node> nodes = std::vector<stbrp_node>(kPageSize);
    Packer() { stbrp_init_target(&context, kPageSize, kPageSize, nodes.data(), kPageSize); }
};

bool GlTextureAtlas::PlaceOn(Page& page, int width, int height, int& x, int& y) {
    stbrp_rect rect{};
    rect.w = width;
    rect.h = height;
    // Packing one rectangle per call works because the context remembers what was placed before.
    if (!stbrp_pack_rects(&page.packer->context, &rect, 1) || !rect.was_packed) {
        return false;
    }
    x = rect.x;
    y = rect.y;
    return true;
}

GlTextureAtlas::Entry GlTextureAtlas::Allocate(int width, int height) {
    Entry entry;
    for (size_t i = 0; i < pages_.size(); ++i) {
        // The packer covers the full page size from the start, so a place may lie below the
        // texture's present rows; Grow then adds them before anything is uploaded.
        if (pages_[i].texture && PlaceOn(pages_[i], width, height, entry.x, entry.y)) {
            Grow(pages_[i], entry.y + height);
            entry.page = i;
            return entry;
        }
    }
    // Reusing an empty slot keeps the other pages' indices, which the entries store, unchanged.
    auto freeSlot =
        std::find_if(pages_.begin(), pages_.end(), [](const Page& p) { return p.texture == 0; });
    if (freeSlot == pages_.end()) {
        freeSlot = pages_.insert(pages_.end(), Page{});
    }
    *freeSlot = Page{};
    freeSlot->packer = std::make_shared<Packer>();
    entry.page = static_cast<size_t>(freeSlot - pages_.begin());
    // The page is still empty, so this relies on the largest allowed bitmap plus its border
    // fitting within kPageSize.
    PlaceOn(*freeSlot, width, height, entry.x, entry.y);
    freeSlot->rows = RowsFor(entry.y + height);
    freeSlot->texture = NewPageTexture(freeSlot->rows);
    return entry;
}

std::optional<AtlasRegion> GlTextureAtlas::RegionFor(const Bitmap& bitmap, uint64_t frame,
                                                     int& uploads) {
    const int w = bitmap.Width(), h = bitmap.Height();
    if (bitmap.Empty() || w > kMaxEdge || h > kMaxEdge) {
        return std::nullopt;
    }
    auto found = entries_.find(bitmap.Id());
    // A changed bitmap of the same size is rewritten in place; only a new size needs a new place.
    if (found != entries_.end() && found->second.version != bitmap.Version() &&
        (found->second.width != w || found->second.height != h)) {
        entries_.erase(found);  // its old place stays unused until the page goes
        found = entries_.end();
    }
    if (found == entries_.end()) {
        Entry entry = Allocate(w + 2 * kBorder, h + 2 * kBorder);
        entry.x += kBorder;
        entry.y += kBorder;
        entry.width = w;
        entry.height = h;
        entry.version = 0;  // uploaded below
        found = entries_.emplace(bitmap.Id(), entry).first;
    }
    Entry& entry = found->second;
    // Taken after Allocate, which may enlarge the vector and move its pages.
    Page& page = pages_[entry.page];
    if (entry.version != bitmap.Version()) {
        glBindTexture(GL_TEXTURE_2D, page.texture);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        std::vector<Rgba8> strip;
        // The border rows count too: a bitmap 100 rows high uploads 102, as strips of 64 and 38.
        for (int first = 0; first < h + 2 * kBorder; first += kStripRows) {
            const int count = std::min(kStripRows, h + 2 * kBorder - first);
            PremultipliedWithBorder(bitmap, first, count, strip);
            glTexSubImage2D(GL_TEXTURE_2D, 0, entry.x - kBorder, entry.y - kBorder + first,
                            w + 2 * kBorder, count, GL_RGBA, GL_UNSIGNED_BYTE, strip.data());
        }
        // The page holds it now; a bitmap that can draw itself again need not.
        bitmap.ReleasePixels();
        entry.version = bitmap.Version();
        ++uploads;
    }
    // Use is tracked per page, so one bitmap still in use keeps its whole page alive.
    page.lastUsedFrame = frame;
    const float across = 1.0f / static_cast<float>(kPageSize);
    // Divides by the current row count, so a region's v values hold for this texture and change
    // once the page grows.
    const float down = 1.0f / static_cast<float>(page.rows);
    return AtlasRegion{
        page.texture,
        glm::vec4(static_cast<float>(entry.x) * across, static_cast<float>(entry.y) * down,
                  static_cast<float>(w) * across, static_cast<float>(h) * down)};
}

void GlTextureAtlas::FreeUnusedSince(uint64_t oldestKept) {
    if (!retired_.empty()) {
        glDeleteTextures(static_cast<GLsizei>(retired_.size()), retired_.data());
        retired_.clear();
    }
    for (size_t i = 0; i < pages_.size(); ++i) {
        Page& page = pages_[i];
        if (!page.texture || page.lastUsedFrame >= oldestKept) {
            continue;
        }
        glDeleteTextures(1, &page.texture);
        // The slot is reset rather than erased, which would shift the page indices in the
        // remaining entries.
        page = Page{};
        // Entries of the freed page must go too, or a later lookup would return a place on a page
        // without a texture.
        for (auto it = entries_.begin(); it != entries_.end();) {
            it = it->second.page == i ? entries_.erase(it) : std::next(it);
        }
    }
}

}  // namespace platform::gl
