#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/maths.h"

/// A glyph as pixels, row by row from the top.
struct GlyphBitmap {
    Int2 size{0, 0};
    Int2 offset{0, 0};  ///< Of its top left corner from the pen on the baseline; +Y is down.
    std::vector<std::uint8_t> coverage;
};

/// One of the program's three typefaces. Lengths without a size are shares of the type's size.
class Font {
public:
    static const Font& Text(bool bold);
    /// An icon fills the square of the type's size that stands on the baseline.
    static const Font& Icons();

    explicit Font(const char* file);
    ~Font();

    float Advance(char32_t code) const;
    float Kerning(char32_t before, char32_t code) const;
    /// `shift` moves it right by a fraction of a pixel.
    GlyphBitmap Rasterise(char32_t code, float size, float shift = 0) const;

private:
    struct Face;
    std::unique_ptr<Face> face_;
};
