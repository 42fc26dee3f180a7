#pragma once

#include "scenes/modelling.h"

/// Small pieces that several mechanical models share.
namespace Mechanical {

/// A flat round patch that faces +Y only: a hole, a cap, a label.
Shape Spot(float radius, int sides = 8);
/// A solid of revolution about the Z axis, from (radius, z) points.
Shape Spindle(const Contour& profile, int sides = 12);
/// A rubber bush in a steel eye.
Shape Bush(Vec3 centre, Vec3 axis, float radius = 0.028f, float width = 0.06f);
/// A shape that was modelled upward from the origin, set on `from` and pointing at `to`.
Shape Spanning(const Shape& upright, Vec3 from, Vec3 to);

}  // namespace Mechanical
