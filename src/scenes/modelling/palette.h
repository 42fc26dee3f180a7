#pragma once

#include "platform/maths.h"

/// What a piece of a model is made of. The numbers run from 0 to 1.
struct Surface {
    Colour colour = Colour::Hex(0x9a9da1);  ///< An opacity below 1 makes it glass.
    float gloss = 0.25f;
    float metal = 0;
    float glow = 0;
    float paint = 1;  ///< How far a coat of paint covers it: 0 for what a painter would mask off.

    constexpr Surface Coloured(Colour other) const { return {other, gloss, metal, glow, paint}; }
    constexpr Surface Coloured(std::uint32_t rgb) const { return Coloured(Colour::Hex(rgb, colour.a)); }
    /// Darker below 1, lighter above.
    constexpr Surface Shaded(float factor) const {
        return Coloured(
            {ClampShare(colour.r * factor), ClampShare(colour.g * factor), ClampShare(colour.b * factor), colour.a});
    }
    constexpr Surface Glowing(float amount = 1) const { return {colour, gloss, metal, amount, paint}; }
    constexpr Surface Masked() const { return {colour, gloss, metal, glow, 0}; }
    constexpr Surface Paintable() const { return {colour, gloss, metal, glow, 1}; }
    constexpr bool IsGlass() const { return colour.a < 1; }
    bool operator==(const Surface&) const = default;
};

/// The game's surfaces. Paint covers all of them but chrome, rubber, glass, lamps and upholstery.
namespace Palette {

constexpr Surface Matt(std::uint32_t rgb) { return {Colour::Hex(rgb), 0.08f}; }
constexpr Surface Satin(std::uint32_t rgb) { return {Colour::Hex(rgb), 0.4f}; }
constexpr Surface Enamel(std::uint32_t rgb) { return {Colour::Hex(rgb), 0.8f}; }
constexpr Surface Metal(std::uint32_t rgb, float gloss = 0.55f) { return {Colour::Hex(rgb), gloss, 0.7f}; }
constexpr Surface Lamp(std::uint32_t rgb, float glow = 1) { return {Colour::Hex(rgb), 0.8f, 0, glow, 0}; }

// The colours the cars leave the factory in
inline constexpr Surface kFactoryTurquoise = Enamel(0x2b8f9e);
inline constexpr Surface kFactoryOchre = Enamel(0xe3a02c);

// Metals
inline constexpr Surface kChrome{Colour::Hex(0xe9edf0), 0.92f, 0.85f, 0, 0};
inline constexpr Surface kSteel = Metal(0xa9aeb4);
inline constexpr Surface kDarkSteel = Metal(0x55595f, 0.45f);
inline constexpr Surface kAluminium = Metal(0xcdd0d3, 0.45f);
inline constexpr Surface kCastIron{Colour::Hex(0x4c4e52), 0.25f, 0.3f};
inline constexpr Surface kBrass = Metal(0xd2a94e, 0.65f);
inline constexpr Surface kCopper = Metal(0xc4784a, 0.6f);
inline constexpr Surface kRust = Matt(0x86502f);

// Enamels
inline constexpr Surface kRed = Enamel(0xc8322b);
inline constexpr Surface kOrange = Enamel(0xe9772b);
inline constexpr Surface kYellow = Enamel(0xf0bd32);
inline constexpr Surface kGreen = Enamel(0x3c8a52);
inline constexpr Surface kTeal = Enamel(0x2a8c93);
inline constexpr Surface kBlue = Enamel(0x2c62ad);
inline constexpr Surface kCream = Enamel(0xeee3c6);
inline constexpr Surface kWhite = Enamel(0xf1f0ea);
inline constexpr Surface kGrey = Enamel(0x868b91);
inline constexpr Surface kBlack = Enamel(0x202226);

// Rubber, plastics and upholstery
inline constexpr Surface kRubber = Surface{Colour::Hex(0x242527), 0.15f}.Masked();
inline constexpr Surface kBlackPlastic = Satin(0x2b2d30);
inline constexpr Surface kGreyPlastic = Satin(0x74787d);
inline constexpr Surface kWhitePlastic = Satin(0xe6e4dc);
inline constexpr Surface kTanLeather = Surface{Colour::Hex(0xb0713f), 0.3f}.Masked();
inline constexpr Surface kBlackLeather = Surface{Colour::Hex(0x303033), 0.3f}.Masked();
inline constexpr Surface kCarpet = Matt(0x403c3a).Masked();
/// The dark of a hole, a slot or a gap.
inline constexpr Surface kCavity{Colour::Hex(0x0e0f10), 0, 0, 0, 0};

// Glass and lamps
inline constexpr Surface kGlass{Colour::Hex(0x5c93a0, 0.3f), 0.95f, 0, 0, 0};
inline constexpr Surface kHeadlamp = Lamp(0xfff6dc, 0.45f);
inline constexpr Surface kAmberLamp = Lamp(0xff9a1f, 0.3f);
inline constexpr Surface kRedLamp = Lamp(0xd31d1a, 0.3f);

// Buildings and nature
inline constexpr Surface kConcrete = Matt(0xaaa69d);
inline constexpr Surface kAsphalt = Matt(0x4d4f54);
inline constexpr Surface kBrick = Matt(0xa85c43);
inline constexpr Surface kPlaster = Matt(0xe5dcc8);
inline constexpr Surface kWood = Surface{Colour::Hex(0xbb8b55), 0.2f};
inline constexpr Surface kDarkWood = Surface{Colour::Hex(0x6c452a), 0.3f};
inline constexpr Surface kCardboard = Matt(0xc39d6a);
inline constexpr Surface kGrass = Matt(0x78a34c);
inline constexpr Surface kLeaves = Matt(0x4d8540);

}  // namespace Palette
