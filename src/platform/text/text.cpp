/*
 * Draws text or a single icon into a texture in memory: the layout code places the glyphs, and
 * their coverage is then blended into the pixels. The Rasterise functions make a transparent
 * texture of the right size and pass it to the Stamp functions, which can equally draw over a
 * picture that has content.
 */
#include "platform/text.h"

#include <cmath>

#include "platform/text/text_layout.h"

namespace {

/// Pixels around rasterised text, for glyphs that overhang.
constexpr int kRim = 2;

// Pixels hold straight, not premultiplied, alpha, so the colour is weighed by its share of the
// resulting opacity. On a transparent pixel that share is 1 and the old colour vanishes. The early
// return also keeps the division from meeting a zero opacity.
void Ink(Pixel& pixel, Colour colour, float coverage) {
    const float above = colour.a * coverage;
    if (above <= 0) return;
    const float opacity = above + pixel.a / 255.f * (1 - above);
    const Colour below{pixel.r / 255.f, pixel.g / 255.f, pixel.b / 255.f};
    pixel = ToPixel(Blend(below, colour, above / opacity).WithOpacity(opacity));
}

void Stamp(Texture& picture, const TextLayout& layout, Colour colour) {
    for (const PlacedGlyph& placed : layout.glyphs) {
        const GlyphBitmap glyph = layout.font->Rasterise(placed.code, layout.size, glm::fract(placed.pen.x));
        const Int2 corner = Int2(glm::floor(placed.pen)) + glyph.offset;
        // A glyph wholly outside the picture gives an empty range. The coverage index below still
        // counts from the unclipped corner.
        const Int2 from = glm::max(corner, 0), to = glm::min(corner + glyph.size, Int2(picture.width, picture.height));
        for (int y = from.y; y < to.y; ++y) {
            for (int x = from.x; x < to.x; ++x) {
                Ink(picture.At(x, y), colour, glyph.coverage[(y - corner.y) * glyph.size.x + x - corner.x] / 255.f);
            }
        }
    }
}

}  // namespace

Texture RasteriseText(std::string_view text, const TextStyle& style) {
    const Vec2 size = glm::ceil(MeasureText(text, style));
    Texture picture(static_cast<int>(size.x) + 2 * kRim, std::max(1, static_cast<int>(size.y)),
                    style.colour.WithOpacity(0));
    StampText(picture, {kRim, 0, size.x, size.y}, text, style);
    return picture;
}

Texture RasteriseIcon(Icon icon, int size, Colour colour) {
    Texture picture(size, size, colour.WithOpacity(0));
    StampIcon(picture, {0, 0, static_cast<float>(size), static_cast<float>(size)}, icon, colour);
    return picture;
}

void StampText(Texture& picture, Rect area, std::string_view text, const TextStyle& style) {
    Stamp(picture, LayOutText(text, style, area), style.colour);
}

void StampIcon(Texture& picture, Rect area, Icon icon, Colour colour) {
    Stamp(picture, LayOutIcon(icon, area), colour);
}
