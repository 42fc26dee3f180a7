#pragma once

#include "platform/mesh.h"
#include "platform/scene.h"
#include "platform/text/icon.h"

/// What an image shows: a texture, an icon, or, with neither, a plain panel.
struct Sprite {
    Sprite() = default;
    Sprite(TexturePtr picture) : texture(std::move(picture)) {}
    Sprite(Icon glyph) : icon(glyph) {}
    bool operator==(const Sprite&) const = default;

    TexturePtr texture;
    Icon icon = Icon::None;
};

/// The outline of a panel. Lengths are canvas units.
struct PanelShape {
    float cornerRadius = 0;  ///< Half the size, or more, makes a disc.
    float borderWidth = 0;
    Colour borderColour{};
    float shadow = 0;  ///< How far a soft shadow reaches around it.
};

/// Fills its widget with a panel, or fits a texture or icon into it without stretching.
class Image : public Component {
public:
    explicit Image(Sprite shown = {}, Colour tint = {}, PanelShape outline = {})
        : sprite(std::move(shown)), colour(tint), shape(outline) {}

    Sprite sprite;
    Colour colour;
    PanelShape shape;
    float fill = 1;              ///< The share that is drawn, clockwise from twelve o'clock.
    bool blocksPointer = false;  ///< Clicks and fingers stop here and do not reach what lies beneath.
};
