#pragma once

#include <array>
#include <vector>

#include "platform/maths.h"

/// Points in a plane, in order, either way round. Closed unless a function says otherwise.
using Contour = std::vector<Vec2>;
/// Points in space, in order.
using Path = std::vector<Vec3>;

namespace Shapes {

Contour Circle(float radius, int sides = 16);
/// From one angle to another, both ends included; 0 is +X and 90 is +Y.
Contour Arc(Vec2 centre, float radius, float fromDegrees, float toDegrees, int steps = 8);
/// Centred on the origin.
Contour Rectangle(Vec2 size);
Contour RoundedRectangle(Vec2 size, float radius, int steps = 3);
/// A toothed wheel.
Contour Cog(float rootRadius, float tipRadius, int teeth);

/// With each corner replaced by a curve of `steps` segments that starts at most `radius` from it.
Contour Rounded(const Contour& contour, float radius, int steps = 3);
/// The same for an open path, whose ends stay: a bent pipe.
Path Bent(const Path& path, float radius, int steps = 3);
/// A smooth curve through the points, with `steps` segments from each to the next: a hose.
Path Spline(const Path& points, int steps = 4);
struct Corner {
    Vec2 point;
    float radius = 0;
};
/// Like Rounded, with a radius for each corner.
Contour Traced(const std::vector<Corner>& corners, int steps = 3);
Contour Shifted(Contour contour, Vec2 offset);
/// With each edge moved inward by `distance`, or outward if that is negative.
Contour Inset(const Contour& contour, float distance);
/// The contour laid across the Z axis at `centre`: a section for a loft.
Path Section(const Contour& contour, Vec3 centre);
/// The contour laid level at `centre`, its Y along Z.
Path LevelSection(const Contour& contour, Vec3 centre);

/// Positive if the contour runs anticlockwise.
float SignedArea(const Contour& contour);
/// Triangles that fill a contour, concave or not, as indices into it. They run the same way round as it does.
std::vector<std::array<int, 3>> Triangulate(const Contour& contour);

}  // namespace Shapes
