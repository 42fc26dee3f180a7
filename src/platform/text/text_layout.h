#pragma once

#include <string_view>
#include <vector>

#include "platform/text.h"
#include "platform/text/font.h"

struct PlacedGlyph {
    char32_t code;
    Vec2 pen;  ///< On the baseline, which lies on a whole pixel.
};

/// Glyphs set in a rectangle of pixels that counts from the top left.
struct TextLayout {
    const Font* font = nullptr;
    float size = 0;
    std::vector<PlacedGlyph> glyphs;
};

TextLayout LayOutText(std::string_view text, const TextStyle& style, Rect area);
/// As large as fits, in the middle.
TextLayout LayOutIcon(Icon icon, Rect area);
