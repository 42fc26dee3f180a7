/*
 * Reads TrueType files through stb_truetype and turns characters into advances, kernings and
 * coverage bitmaps. The typefaces are loaded on first use and kept in function statics. Advance
 * and Kerning answer in shares of the type's size, for the caller to multiply; Rasterise takes the
 * size and answers in pixels.
 */
#include "platform/text/font.h"

#include <fmt/format.h>
#include <stb/stb_truetype.h>

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <unordered_map>

struct Font::Face {
    // `info` points into these bytes, so they must stay unchanged as long as it is used.
    std::vector<unsigned char> bytes;
    stbtt_fontinfo info{};
    float unit = 0;  ///< Of the file's lengths, as a share of the type's size.
    std::unordered_map<std::uint64_t, float> kernings;
};

const Font& Font::Text(bool bold) {
    static const Font regular(TEXT_FONT_FILE), heavy(BOLD_FONT_FILE);
    return bold ? heavy : regular;
}

const Font& Font::Icons() {
    static const Font icons(ICON_FONT_FILE);
    return icons;
}

Font::Font(const char* file) : face_(std::make_unique<Face>()) {
    std::ifstream stream(file, std::ios::binary);
    face_->bytes.assign(std::istreambuf_iterator<char>(stream), {});
    if (face_->bytes.empty() || !stbtt_InitFont(&face_->info, face_->bytes.data(), 0)) {
        throw std::runtime_error(fmt::format("Cannot read the font {}", file));
    }
    // In a font of 2048 units to the em this is 1/2048: an advance of 1024 becomes 0.5, or 10
    // pixels at size 20.
    face_->unit = stbtt_ScaleForMappingEmToPixels(&face_->info, 1);
}

Font::~Font() = default;

float Font::Advance(char32_t code) const {
    int advance = 0;
    stbtt_GetCodepointHMetrics(&face_->info, code, &advance, nullptr);
    return advance * face_->unit;
}

float Font::Kerning(char32_t before, char32_t code) const {
    // The pair is packed into one key, `before` in the upper 32 bits. Pairs without kerning are
    // remembered as well.
    const auto [entry, isNew] = face_->kernings.try_emplace(std::uint64_t{before} << 32 | code);
    if (isNew) entry->second = stbtt_GetCodepointKernAdvance(&face_->info, before, code) * face_->unit;
    return entry->second;
}

GlyphBitmap Font::Rasterise(char32_t code, float size, float shift) const {
    const float scale = size * face_->unit;
    GlyphBitmap glyph;
    Int2 end;
    stbtt_GetCodepointBitmapBoxSubpixel(&face_->info, code, scale, scale, shift, 0, &glyph.offset.x, &glyph.offset.y,
                                        &end.x, &end.y);
    // A glyph without an outline, such as a space, has an empty box and no coverage.
    glyph.size = end - glyph.offset;
    glyph.coverage.resize(static_cast<std::size_t>(glyph.size.x) * glyph.size.y);
    stbtt_MakeCodepointBitmapSubpixel(&face_->info, glyph.coverage.data(), glyph.size.x, glyph.size.y, glyph.size.x,
                                      scale, scale, shift, 0, code);
    return glyph;
}
