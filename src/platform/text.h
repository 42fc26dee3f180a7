#pragma once

// Text and icons as pictures, for signs, dials and 3D text. All text is UTF-8; Latin and Cyrillic are covered.

#include <string_view>

#include "platform/mesh.h"
#include "platform/text/icon.h"

/// Where text lies in its rectangle.
enum class Align { TopLeft, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom, BottomRight };

struct TextStyle {
    float size = 20;  ///< Of the type: capitals are about 0.7 of it high, and lines 1.2 of it apart.
    Colour colour{};
    bool bold = false;
    Align align = Align::Centre;
    bool wrap = false;   ///< Lines break between words to keep within the rectangle. A '\n' always breaks.
    bool shrink = true;  ///< The type gets smaller if the text would not fit.
};

/// The room the text takes; its lines are no longer than `width` if the style wraps.
Vec2 MeasureText(std::string_view text, const TextStyle& style, float width = 1e9f);

/// A picture just large enough for the text, on a clear ground.
Texture RasteriseText(std::string_view text, const TextStyle& style);
Texture RasteriseIcon(Icon icon, int size, Colour colour = {});

/// Draws over a picture. `area` is in pixels from its top left.
void StampText(Texture& picture, Rect area, std::string_view text, const TextStyle& style);
void StampIcon(Texture& picture, Rect area, Icon icon, Colour colour = {});
