#pragma once
// A TrueType font baked once into an atlas bitmap (ASCII and Latin-1), with text layout:
// measuring, alignment, explicit line breaks and word wrap.
// Loading fails with a logged error naming the file; callers then skip their text.

#include <memory>
#include <string>
#include <vector>

#include "platform/render/Bitmap.h"
#include "platform/render/TextLayout.h"

namespace platform {

class Font {
  public:
    // The game's two faces, under the asset root's fonts/ (the build puts DejaVu Sans there).
    static std::string BoldPath();
    static std::string RegularPath();

    // Returns null (and logs an error, and fills `error` when given) if the file is missing or
    // is not a font.
    static std::unique_ptr<Font> Load(const std::string& path, std::string* error = nullptr);

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // White glyphs, coverage in alpha: ASCII on the first sheet, the rest of Latin-1 on the
    // second, so that text in ASCII alone (all of the game's own) leaves the second sheet undrawn
    // and off the GPU.
    static constexpr int kSheetCount = 2;
    const Bitmap& Sheet(int sheet) const { return sheets_[sheet]; }

    float LineHeight(float size) const;
    glm::vec2 Measure(const std::string& text, float size) const;
    TextLayout Layout(const std::string& text, const TextLayoutOptions& options) const;

  private:
    struct Glyph;
    struct Face;
    Font();

    static Bitmap BakeSheet(const Face& face, char32_t first, char32_t last, int sheet,
                            std::vector<Glyph>& glyphs, std::string& why);
    const Glyph* Find(char32_t codepoint) const;
    float Advance(char32_t codepoint, char32_t next, float scale) const;

    std::unique_ptr<Face> face_;
    std::vector<Glyph> glyphs_;  // indexed by codepoint - kFirst
    Bitmap sheets_[kSheetCount];
    float bakeSize_ = 0.0f;
    float ascent_ = 0.0f;  // in baked pixels
    float lineHeight_ = 0.0f;
};

}  // namespace platform
