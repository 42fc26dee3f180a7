#pragma once

#include <array>

#include "platform/rendering.h"
#include "scenes/modelling/shape.h"

/// The materials that the whole game shares. They outlive scenes.
namespace Materials {

/// Red, green, blue, orange, yellow, pink, black and white: colour ids 1 to 8.
inline constexpr std::array kPaintColours{Colour::Hex(0xc4241f), Colour::Hex(0x2c8442), Colour::Hex(0x2258b4),
                                          Colour::Hex(0xee7420), Colour::Hex(0xf3c521), Colour::Hex(0xee7fb2),
                                          Colour::Hex(0x1b1c1f), Colour::Hex(0xf2f1ec)};

/// Shows a model's own surfaces.
MaterialPtr Plain();
MaterialPtr Glass();
/// Marks where a part may go.
MaterialPtr Ghost();
/// The same, while it is aimed at.
MaterialPtr AimedGhost();
/// Marks what has to be fitted first.
MaterialPtr FailureGhost();
/// A coat of paint from the spray can with that colour id, 1 to 8.
MaterialPtr Paint(int colourId);
/// The coat on the first car's shell, whose colour the menu sets. It starts in the factory colour.
MaterialPtr Shell();

/// One for each section of a shape's mesh: `solid` (or the plain material), and glass if it has any.
std::vector<MaterialPtr> For(const Mesh& mesh, MaterialPtr solid = nullptr);

}  // namespace Materials

/// Shows a model on an object, with its glass translucent.
MeshView& Show(Object& object, const MeshPtr& mesh, MaterialPtr solid = nullptr);
MeshView& Show(Object& object, const Shape& shape, MaterialPtr solid = nullptr);
/// A new object that shows a model, at a pose local to `parent`.
Object& NewModel(std::string name, const Shape& shape, Object* parent = nullptr, Vec3 position = kZero,
                 Vec3 angles = kZero);
