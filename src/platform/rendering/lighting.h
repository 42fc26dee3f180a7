#pragma once

#include "platform/rendering/visual.h"

/// A scene's daylight. A scene without one is lit by these defaults: a warm, clear afternoon.
class Lighting : public Visual<Lighting> {
public:
    Vec3 toSun{0.55f, 0.72f, -0.42f};  ///< Of any length.
    Colour sun = Colour::Hex(0xfff1dc);
    float sunStrength = 1.05f;
    /// The light in the shade, on surfaces that face up and down.
    Colour lightFromAbove = Colour::Hex(0xa4b6d4), lightFromBelow = Colour::Hex(0x8d897a);

    /// The sky overhead and at the horizon, which is also the colour of the haze. Glossy things mirror both, and
    /// `ground` below them.
    Colour zenith = Colour::Hex(0x3f83dc), horizon = Colour::Hex(0xcfe2f2), ground = Colour::Hex(0x55584c);
    float hazeDistance = 700;   ///< Metres at which half of a thing's colour is haze.
    float shadowDistance = 45;  ///< Metres from the camera to the last shadow; the fewer, the sharper they are.
};

/// A box around its object's position, along the world's axes, that is lit by ceiling lamps instead of daylight: an
/// even fill, and a light from overhead that casts shadows. Let it end inside the walls, floor and roof.
class Room : public Visual<Room> {
public:
    Vec3 size{10, 4, 10};
    /// Metres below the top of the box within which things (roof, beams, the lamps themselves) cast no shadow.
    float headroom = 1;
    Colour lamps = Colour::Hex(0xfff7ec);
    float lampStrength = 0.62f;
    Colour lightFromAbove = Colour::Hex(0xbfc2ca), lightFromBelow = Colour::Hex(0xb4b3b4);

    Bounds Box() const { return {Owner().Position() - size / 2.f, Owner().Position() + size / 2.f}; }
};
