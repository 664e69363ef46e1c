/*
 * Loads a TrueType file, packs its glyphs into two coverage sheets with stb_truetype, and lays out
 * UTF-8 text as textured quads over them. Load fills the face, metrics, glyph table and sheets
 * once; Layout then decodes the text, splits it into lines, aligns them and emits quads, with y
 * growing downwards from the top of the box. Metrics are kept in pixels at the bake size and
 * scaled on use. Line widths and pen steps both come from Advance, so wrapping, alignment and
 * drawing agree.
 */
#include "platform/render/Font.h"

#include <stb/stb_truetype.h>

#include <algorithm>
#include <fstream>
#include <memory>

#include "platform/core/AssetRoot.h"
#include "platform/core/Log.h"

namespace platform {

namespace {
constexpr char32_t kFirst = 32;
constexpr char32_t kLast = 255;
constexpr char32_t kFirstOfSecondSheet = 127;  // past ASCII
constexpr float kBakeSize = 56.0f;
constexpr int kAtlasSize = 1024;

// Decodes UTF-8; malformed bytes come out as '?', never read past the end.
std::u32string DecodeUtf8(const std::string& text) {
    std::u32string out;
    size_t i = 0;
    while (i < text.size()) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        int extra = c < 0x80           ? 0
                    : (c >> 5) == 0x6  ? 1
                    : (c >> 4) == 0xE  ? 2
                    : (c >> 3) == 0x1E ? 3
                                       : -1;
        // The last continuation byte must lie inside the text: with size 3 and i = 1, a three-byte
        // lead would need index 3 and becomes '?'. For ASCII the added 1 keeps this test from
        // firing on the final character.
        if (extra < 0 || i + extra >= text.size() + (extra == 0 ? 1 : 0)) {
            out.push_back(U'?');
            ++i;
            continue;
        }
        // The mask keeps the lead byte's payload: 0x1F with one byte to follow, 0x0F with two,
        // 0x07 with three. Bytes C3 A9 start as 3, and the loop makes that (3 << 6) | 0x29 = 0xE9.
        char32_t cp = extra == 0 ? c : (c & (0x3F >> extra));
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            const unsigned char cc = static_cast<unsigned char>(text[i + k]);
            if ((cc & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (cc & 0x3F);
        }
        out.push_back(ok ? cp : U'?');
        // A broken sequence skips its lead byte alone, so the byte that broke it is decoded
        // afresh: C3 41 gives '?' and then 'A'.
        i += ok ? extra + 1 : 1;
    }
    return out;
}
}  // namespace

// `packed` holds the box in the sheet plus offsets and advance at bake size. A glyphIndex of 0
// means the font lacks the character.
struct Font::Glyph {
    stbtt_packedchar packed{};
    int glyphIndex = 0;
    int sheet = 0;
    bool hasInk = false;
};

// stb's `info` points into `data` instead of copying it, so the buffer must keep its place and
// size once the font is initialised.
struct Font::Face {
    std::vector<unsigned char> data;
    stbtt_fontinfo info{};
};

// Bakes codepoints first..last into a sheet of their own (their glyphs say which), empty `why`
// when it worked. The sheet keeps only the rows the glyphs use (and their padding), so that it
// shares a texture page with the other sheets and the sprites. The font keeps the coverage, a
// quarter of the white bitmap drawn from it, which the GPU takes once and lets go of.
Bitmap Font::BakeSheet(const Face& face, char32_t first, char32_t last, int sheet,
                       std::vector<Glyph>& glyphs, std::string& why) {
    std::vector<unsigned char> coverage(static_cast<size_t>(kAtlasSize) * kAtlasSize);
    std::vector<stbtt_packedchar> packed(last - first + 1);
    stbtt_pack_context pack;
    if (!stbtt_PackBegin(&pack, coverage.data(), kAtlasSize, kAtlasSize, 0, 2, nullptr)) {
        why = "cannot bake the atlas";
        return Bitmap();
    }
    // Must come before packing. Glyphs then cover twice the pixels each way in the sheet, while
    // offsets and advances stay in plain bake pixels; Layout therefore places quads by the offsets
    // and uses the sheet box for texture coordinates.
    stbtt_PackSetOversampling(&pack, 2, 2);
    const int packedOk =
        stbtt_PackFontRange(&pack, face.data.data(), 0, kBakeSize, static_cast<int>(first),
                            static_cast<int>(packed.size()), packed.data());
    stbtt_PackEnd(&pack);
    if (!packedOk) {
        why = "glyphs do not fit the atlas";
        return Bitmap();
    }
    int usedRows = 0;
    for (size_t i = 0; i < packed.size(); ++i) {
        // Both sheets fill one table: codepoint 127, the first on the second sheet, lands at 127 -
        // 32 = 95.
        Glyph& glyph = glyphs[first + i - kFirst];
        glyph.packed = packed[i];
        glyph.sheet = sheet;
        glyph.glyphIndex = stbtt_FindGlyphIndex(&face.info, static_cast<int>(first + i));
        glyph.hasInk = !stbtt_IsGlyphEmpty(&face.info, glyph.glyphIndex);
        usedRows = std::max(usedRows, static_cast<int>(packed[i].y1));
    }
    // The 2 matches the padding given to stbtt_PackBegin. Rows lie one after another, so
    // shortening the buffer cuts off only the unused bottom ones.
    usedRows = std::min(kAtlasSize, usedRows + 2);
    coverage.resize(static_cast<size_t>(kAtlasSize) * usedRows);
    coverage.shrink_to_fit();
    // The callback shares ownership of the coverage because it may run after this function has
    // returned.
    auto kept = std::make_shared<const std::vector<unsigned char>>(std::move(coverage));
    return Bitmap::Deferred(kAtlasSize, usedRows, [kept, usedRows] {
        Bitmap white(kAtlasSize, usedRows);
        auto& pixels = white.MutablePixels();
        for (size_t i = 0; i < pixels.size(); ++i) {
            pixels[i] = {255, 255, 255, (*kept)[i]};
        }
        return white;
    });
}

std::string Font::BoldPath() {
    return AssetPath("fonts/DejaVuSans-Bold.ttf");
}

std::string Font::RegularPath() {
    return AssetPath("fonts/DejaVuSans.ttf");
}

// Defaulted here, where Glyph and Face are complete types, as destroying the members requires.
Font::Font() = default;
Font::~Font() = default;

std::unique_ptr<Font> Font::Load(const std::string& path, std::string* error) {
    auto fail = [&](const std::string& why) -> std::unique_ptr<Font> {
        const std::string message = "font " + path + ": " + why + "; text will not be drawn";
        Log::Error(message);
        if (error) {
            *error = message;
        }
        return nullptr;
    };
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return fail("cannot open the file");
    }
    // The constructor is private, which rules out make_unique.
    std::unique_ptr<Font> font(new Font());
    font->face_ = std::make_unique<Face>();
    Face& face = *font->face_;
    // Read at its exact size: the face stays for kerning as long as the font.
    file.seekg(0, std::ios::end);
    const std::streamoff size = file.tellg();
    file.seekg(0, std::ios::beg);
    face.data.resize(size > 0 ? static_cast<size_t>(size) : 0);
    // A failed read empties the buffer, so the length check below rejects the file. That check has
    // to come first, because the stb calls receive a bare pointer and no length.
    if (!file.read(reinterpret_cast<char*>(face.data.data()),
                   static_cast<std::streamsize>(face.data.size()))) {
        face.data.clear();
    }
    if (face.data.size() < 12 || stbtt_GetNumberOfFonts(face.data.data()) < 1 ||
        !stbtt_InitFont(&face.info, face.data.data(),
                        stbtt_GetFontOffsetForIndex(face.data.data(), 0))) {
        return fail("not a TrueType font");
    }

    font->bakeSize_ = kBakeSize;
    const float scale = stbtt_ScaleForPixelHeight(&face.info, kBakeSize);
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&face.info, &ascent, &descent, &gap);
    font->ascent_ = ascent * scale;
    // Descent is negative below the baseline, so subtracting it adds: ascent 800, descent -200 and
    // gap 0 make 1000 font units.
    font->lineHeight_ = (ascent - descent + gap) * scale;
    font->glyphs_.resize(kLast - kFirst + 1);
    for (int sheet = 0; sheet < kSheetCount; ++sheet) {
        const char32_t first = sheet == 0 ? kFirst : kFirstOfSecondSheet;
        const char32_t last = sheet == 0 ? kFirstOfSecondSheet - 1 : kLast;
        std::string why;
        // Failure is reported through `why` alone; the bitmap that comes back is then empty.
        font->sheets_[sheet] = BakeSheet(face, first, last, sheet, font->glyphs_, why);
        if (!why.empty()) {
            return fail(why);
        }
    }
    return font;
}

const Font::Glyph* Font::Find(char32_t codepoint) const {
    // The range test guards the table lookup after it. Anything not baked or not in the font is
    // drawn as '?', a tab included, so the result is not null.
    if (codepoint < kFirst || codepoint > kLast || glyphs_[codepoint - kFirst].glyphIndex == 0) {
        codepoint = U'?';
    }
    return &glyphs_[codepoint - kFirst];
}

float Font::Advance(char32_t codepoint, char32_t next, float scale) const {
    const Glyph* glyph = Find(codepoint);
    float advance = glyph->packed.xadvance;
    if (next != 0) {
        const Glyph* other = Find(next);
        // Kerning comes in font units, unlike the baked xadvance, so it is brought to bake pixels
        // before both are scaled. A `next` of 0 marks the end of a line and adds none.
        advance += stbtt_GetGlyphKernAdvance(&face_->info, glyph->glyphIndex, other->glyphIndex) *
                   stbtt_ScaleForPixelHeight(&face_->info, bakeSize_);
    }
    return advance * scale;
}

float Font::LineHeight(float size) const {
    return lineHeight_ * size / bakeSize_;
}

glm::vec2 Font::Measure(const std::string& text, float size) const {
    TextLayoutOptions options;
    options.size = size;
    return Layout(text, options).size;
}

TextLayout Font::Layout(const std::string& text, const TextLayoutOptions& options) const {
    TextLayout layout;
    const float size = std::max(options.size, 0.0f);
    const float scale = size / bakeSize_;
    const std::u32string codepoints = DecodeUtf8(text);

    // Split into lines: explicit breaks, then word wrap at spaces.
    std::vector<std::u32string> lines;
    std::u32string current;
    const bool wrap = options.wrap && options.width > 0.0f;
    auto width = [&](const std::u32string& line) {
        float w = 0.0f;
        for (size_t i = 0; i < line.size(); ++i) {
            w += Advance(line[i], i + 1 < line.size() ? line[i + 1] : 0, scale);
        }
        return w;
    };
    // The extra step past the end acts as a line break and flushes the last line. Empty text
    // therefore yields one empty line, and a trailing break adds a blank one.
    for (size_t i = 0; i <= codepoints.size(); ++i) {
        const char32_t c = i < codepoints.size() ? codepoints[i] : U'\n';
        if (c == U'\r') {
            continue;
        }
        if (c == U'\n') {
            lines.push_back(current);
            current.clear();
            continue;
        }
        current.push_back(c);
        if (wrap && c != U' ' && width(current) > options.width) {
            const size_t space = current.rfind(U' ');
            // The space at the break is dropped: if "aa bb" is too wide, "aa" is stored and "bb"
            // carries on. A word with no space before it stays whole and overruns the width.
            if (space != std::u32string::npos && space > 0) {
                lines.push_back(current.substr(0, space));
                current = current.substr(space + 1);
            }
        }
    }

    std::vector<float> widths;
    float widest = 0.0f;
    for (const auto& line : lines) {
        widths.push_back(width(line));
        widest = std::max(widest, widths.back());
    }
    // Without a set width, lines align against the widest one. A line wider than a set width gets
    // a negative x when centred or right-aligned.
    const float boxWidth = options.width > 0.0f ? options.width : widest;
    const float lineAdvance = LineHeight(size) * options.lineSpacing;
    auto inverseSize = [this](int sheet) {
        return glm::vec2(1.0f / static_cast<float>(sheets_[sheet].Width()),
                         1.0f / static_cast<float>(sheets_[sheet].Height()));
    };

    for (size_t l = 0; l < lines.size(); ++l) {
        const std::u32string& line = lines[l];
        float x = 0.0f;
        if (options.align == TextAlign::Center) {
            x = (boxWidth - widths[l]) * 0.5f;
        } else if (options.align == TextAlign::Right) {
            x = boxWidth - widths[l];
        }
        const float baseline = l * lineAdvance + ascent_ * scale;
        for (size_t i = 0; i < line.size(); ++i) {
            const Glyph* glyph = Find(line[i]);
            const stbtt_packedchar& p = glyph->packed;
            // Spaces and other inkless glyphs get no quad but still move the pen.
            if (glyph->hasInk && p.x1 > p.x0 && p.y1 > p.y0) {
                GlyphQuad quad;
                quad.min = {x + p.xoff * scale, baseline + p.yoff * scale};
                quad.max = {x + p.xoff2 * scale, baseline + p.yoff2 * scale};
                quad.uvMin = glm::vec2(p.x0, p.y0) * inverseSize(glyph->sheet);
                quad.uvMax = glm::vec2(p.x1, p.y1) * inverseSize(glyph->sheet);
                quad.sheet = glyph->sheet;
                layout.glyphs.push_back(quad);
            }
            x += Advance(line[i], i + 1 < line.size() ? line[i + 1] : 0, scale);
        }
    }
    layout.lineCount = static_cast<int>(lines.size());
    // Spacing counts between lines, not after the last: three lines of height 10 at spacing 1.5
    // measure 2 * 15 + 10 = 40.
    layout.size = {boxWidth,
                   lines.empty() ? 0.0f : lineAdvance * (lines.size() - 1) + LineHeight(size)};
    return layout;
}

}  // namespace platform
