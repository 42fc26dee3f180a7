#pragma once

#include "scenes/buildings/premises.h"

/// Things that stand about in workshops, shops and yards. Each stands on its origin and faces +Z.
namespace Props {

/// A box with a bottom at the origin.
Shape Standing(Vec3 size, const Surface& surface, float bevel = 0);
/// A taped cardboard box with a label.
Shape Carton(Vec3 size);
/// The same with its lid off, to show what is in it.
Shape OpenBox(Vec3 size, const Surface& surface);
Shape Crate(Vec3 size);
inline constexpr float kPalletHeight = 0.13f;
Shape Pallet(Vec2 plan);
Shape OilDrum(const Surface& surface);
Shape Tin(float radius, float height, const Surface& label);
Shape TyreStack(int count);
Shape TrafficCone();
/// A top on four legs; `size.y` is the height of its surface.
Fixture Table(Vec3 size, const Surface& top, const Surface& legs);
/// A cabinet with a row of drawers for every 17 cm of its height.
Shape Drawers(Vec3 size, const Surface& surface);
/// Someone in work clothes and a cap.
Shape Person(const Surface& shirt, const Surface& overalls);

}  // namespace Props
