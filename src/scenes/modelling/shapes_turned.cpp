/*
 * Turns profiles of (radius, height) points about the Y axis. Ring does the work: it takes
 * lighting normals from EdgeNormals, then sweeps each profile edge into a band of quads between
 * two circles. Lathe first closes an open profile along the axis, which is how solids get their
 * lids. The named solids only draw a profile and pass it to one of these two.
 */
#include "scenes/modelling/shapes.h"

namespace Shapes {
namespace {

constexpr int kMostFlatSides = 6;
constexpr float kAlwaysSmooth = 100;

/// Normals at the start and the end of each edge of a closed profile; neighbours share theirs unless they crease.
std::vector<std::array<Vec2, 2>> EdgeNormals(const Contour& profile, float crease) {
    const std::size_t count = profile.size();
    // The sign of the area makes normals point outward whichever way the profile runs.
    const float outward = SignedArea(profile) > 0 ? 1.f : -1.f;
    const auto across = [&](std::size_t edge) {
        const Vec2 along = profile[(edge + 1) % count] - profile[edge % count];
        const bool onAxis = profile[(edge + 1) % count].x == 0 && profile[edge % count].x == 0;
        // Normals keep the edge's length, so a long edge weighs more where two are blended. An
        // edge lying on the axis gets zero, which Ring takes as a sign to skip it.
        return onAxis ? Vec2(0) : outward * Vec2(along.y, -along.x);
    };
    const auto meeting = [&](Vec2 own, Vec2 other) {
        // With an axis edge this compares zero with zero and fails, so such an edge never bends
        // its neighbour's normal.
        const bool smooth =
            glm::dot(own, other) > std::cos(glm::radians(crease)) * glm::length(own) * glm::length(other);
        return smooth ? own + other : own;
    };
    std::vector<std::array<Vec2, 2>> normals;
    for (std::size_t i = 0; i < count; ++i) {
        normals.push_back({meeting(across(i), across(i + count - 1)), meeting(across(i), across(i + 1))});
    }
    return normals;
}

/// Returns the first of the circle's vertices.
std::uint32_t AddCircle(Shape& shape, const Contour& directions, Vec2 point, Vec2 normal) {
    // At a pole, a mostly upright normal is made fully upright: (0.2, 1) becomes (0, 1). A steep
    // cone's tip, such as (2, 1), keeps its slant.
    if (point.x == 0 && std::abs(normal.x) < std::abs(normal.y) / 2) normal.x = 0;
    std::uint32_t last = 0;
    for (const Vec2 to : directions) {
        last = shape.AddVertex({to.x * point.x, point.y, to.y * point.x}, {to.x * normal.x, normal.y, to.y * normal.x});
    }
    return last + 1 - static_cast<std::uint32_t>(directions.size());
}

}  // namespace

Shape Ring(const Contour& profile, int sides, float crease) {
    const Contour directions = Circle(1, sides);
    const auto normals = EdgeNormals(profile, crease);
    Shape shape;
    std::uint32_t to = 0;
    for (std::size_t i = 0; i < profile.size(); ++i) {
        if (normals[i][0] == Vec2(0)) continue;
        // Edges that blend have exactly equal sums here, so they share one circle of vertices and
        // are lit as a curve. A crease gets a second circle at the same place.
        const bool continues = i > 0 && normals[i][0] == normals[i - 1][1];
        const std::uint32_t from = continues ? to : AddCircle(shape, directions, profile[i], normals[i][0]);
        to = AddCircle(shape, directions, profile[(i + 1) % profile.size()], normals[i][1]);
        for (int side = 0; side < sides; ++side) {
            const int next = (side + 1) % sides;
            shape.AddQuad(from + side, from + next, to + next, to + side);
        }
    }
    return sides <= kMostFlatSides ? shape.Faceted() : shape;
}

Shape Lathe(const Contour& profile, int sides, float crease) {
    if (profile.empty()) return {};
    Contour closed = profile;
    // The back is closed before the front so that the outline keeps going round. A cylinder's (1,
    // -1), (1, 1) gains (0, 1) and (0, -1), making the side, the top lid, a skipped axis edge and
    // the bottom lid.
    if (profile.back().x != 0) closed.emplace_back(0, profile.back().y);
    if (profile.front().x != 0) closed.emplace_back(0, profile.front().y);
    return Ring(closed, sides, crease);
}

Shape Cylinder(float radius, float height, int sides, float bevel) {
    if (bevel <= 0) return Cone(radius, radius, height, sides);
    const float top = height / 2;
    bevel = std::min({bevel, 0.98f * top, 0.98f * radius});
    // The crease of 50 lets the 45-degree bevels blend into the side and lids; kCrease would leave
    // them hard.
    return Lathe({{radius - bevel, -top}, {radius, bevel - top}, {radius, top - bevel}, {radius - bevel, top}}, sides,
                 50);
}

Shape Cone(float bottomRadius, float topRadius, float height, int sides) {
    return Lathe({{bottomRadius, -height / 2}, {topRadius, height / 2}}, sides);
}

Shape Sleeve(float innerRadius, float outerRadius, float height, int sides) {
    const float top = height / 2;
    return Ring({{innerRadius, -top}, {outerRadius, -top}, {outerRadius, top}, {innerRadius, top}}, sides);
}

Shape Sphere(float radius, int sides) {
    Contour profile = Arc({0, 0}, radius, -90, 90, std::max(sides / 2, 2));
    // Rounding leaves a tiny radius at the poles. Only an exact zero stops Lathe from adding lids
    // there.
    profile.front().x = profile.back().x = 0;
    return Lathe(profile, sides, kAlwaysSmooth);
}

Shape Torus(float radius, float thicknessRadius, int sides, int thicknessSides) {
    Contour profile = Circle(thicknessRadius, thicknessSides);
    // A radius above thicknessRadius keeps the profile clear of the axis.
    for (Vec2& point : profile) point.x += radius;
    return Ring(profile, sides, kAlwaysSmooth);
}

}  // namespace Shapes
