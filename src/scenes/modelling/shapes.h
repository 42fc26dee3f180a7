#pragma once

#include "scenes/modelling/contours.h"
#include "scenes/modelling/shape.h"

/// The solids that models are made of. All but Sheet are closed and face outward, whichever way their contours run.
/// Unless given by points they are centred on the origin, and round ones stand on the Y axis.
namespace Shapes {

/// Edges at which faces turn by more than this are hard; the others are lit as curves.
inline constexpr float kCrease = 38;
/// Metres by which a face laid over another of a different look stands clear of it. Faces nearer than that, or in one
/// plane, are drawn at one depth, and the picture shows now one and now the other in ragged streaks.
inline constexpr float kClear = 0.003f;

/// 12 triangles.
Shape Box(Vec3 size);
/// By two opposite corners.
Shape BoxBetween(Vec3 corner, Vec3 opposite);
/// With edges that catch the light: 44 triangles. More `steps` make a cushion: 92 for two, 156 for three.
Shape BevelledBox(Vec3 size, float bevel, int steps = 1);
/// A bar of rectangular section from one point to another; `section` is its width and height.
Shape Beam(Vec3 from, Vec3 to, Vec2 section, float bevel = 0);
/// A flat rectangle that faces -Z only, with a whole texture upright on it: a sign.
Shape Sheet(Vec2 size);

/// Six sides or fewer are lit flat: a nut.
Shape Cylinder(float radius, float height, int sides = 16, float bevel = 0);
Shape Cone(float bottomRadius, float topRadius, float height, int sides = 16);
/// A cylinder with a hole through it.
Shape Sleeve(float innerRadius, float outerRadius, float height, int sides = 16);
/// A cylinder from one point to another.
Shape Rod(Vec3 from, Vec3 to, float radius, int sides = 8);
Shape Sphere(float radius, int sides = 12);
Shape Torus(float radius, float thicknessRadius, int sides = 20, int thicknessSides = 8);
/// An open profile of (radius, height) points turned about Y. Ends that are off the axis get flat lids.
Shape Lathe(const Contour& profile, int sides = 16, float crease = kCrease);
/// A closed profile of (radius, height) points turned about Y, with a hole in the middle: a tyre.
Shape Ring(const Contour& profile, int sides = 16, float crease = kCrease);

/// A contour of (x, y) points, concave or not, made `depth` thick along Z.
Shape Extrude(const Contour& contour, float depth, float bevel = 0);
/// A side view of (z, y) points, made `width` thick along X.
Shape ExtrudeSide(const Contour& contour, float width, float bevel = 0);
/// A plan of (x, z) points, made `height` thick along Y.
Shape ExtrudePlan(const Contour& contour, float height, float bevel = 0);
/// A skin through closed sections of as many points each, with a lid on the first and the last.
Shape Loft(const std::vector<Path>& sections, float crease = kCrease);

/// A contour carried along a path. At the start its Y is as near to `up` as it can be.
Shape Sweep(const Contour& section, const Path& path, Vec3 up = kUp);
/// See Bent and Spline for the path.
Shape Tube(const Path& path, float radius, int sides = 8);
/// A tube whose path returns to its start.
Shape Hoop(const Path& path, float radius, int sides = 6);
/// A coil spring.
Shape Helix(float radius, float wireRadius, float height, float turns, int stepsPerTurn = 10, int wireSides = 5);

/// A curved plate whose middle is `point(u, v)` for u and v in 0..1, cut into `cells`.
Shape Patch(const std::function<Vec3(float, float)>& point, Int2 cells, float thickness);

}  // namespace Shapes
