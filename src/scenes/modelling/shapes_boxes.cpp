/*
 * Builds flat-sided boxes and signs directly from vertices, leaving AddQuad to wind each face by
 * its normals. Box gives each face its own corners for hard edges, while BevelledBox stacks
 * rounded rings from bottom to top, skins them and closes the ends. BoxBetween and Beam size one
 * of these at the origin and then move it into place.
 */
#include "scenes/modelling/shapes.h"

namespace Shapes {
namespace {

/// One level of a bevelled box: a rounded rectangle whose normals rise by `latitude` degrees.
std::vector<std::uint32_t> AddBevelRing(Shape& shape, Vec3 core, float bevel, int steps, float latitude) {
    const float rise = std::sin(glm::radians(latitude));
    // Cosine of 90 degrees is not exactly zero in floats. Forcing it makes each corner's points
    // coincide on the end rings, with normals straight up or down.
    const float spread = std::abs(latitude) < 90 ? std::cos(glm::radians(latitude)) : 0;
    std::vector<std::uint32_t> ring;
    float degrees = 0;
    // The angle advances a quarter turn with each corner, so Rectangle has to start at +x, +z and
    // go round the same way as Arc.
    for (const Vec2 corner : Rectangle({2 * core.x, 2 * core.z})) {
        for (const Vec2 around : Arc({0, 0}, spread, degrees, degrees + 90, steps)) {
            const Vec3 normal{around.x, rise, around.y};
            ring.push_back(shape.AddVertex(Vec3(corner.x, core.y, corner.y) + normal * bevel, normal));
        }
        degrees += 90;
    }
    return ring;
}

}  // namespace

Shape Box(Vec3 size) {
    Shape shape;
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-1.f, 1.f}) {
            Vec3 normal = kZero;
            normal[axis] = side;
            std::uint32_t last = 0;
            for (const Vec2 corner : {Vec2{0, 0}, {1, 0}, {1, 1}, {0, 1}}) {
                Vec3 position = normal / 2.f;
                position[(axis + 1) % 3] = corner.x - 0.5f;
                position[(axis + 2) % 3] = corner.y - 0.5f;
                // The absolute size lets BoxBetween pass its corners in either order.
                last = shape.AddVertex(position * glm::abs(size), normal, {}, corner);
            }
            shape.AddQuad(last - 3, last - 2, last - 1, last);
        }
    }
    return shape;
}

Shape BoxBetween(Vec3 corner, Vec3 opposite) { return Box(opposite - corner).At((corner + opposite) / 2.f); }

Shape BevelledBox(Vec3 size, float bevel, int steps) {
    if (bevel <= 0) return Box(size);
    size = glm::abs(size);
    // Staying under half the shortest side keeps the core from vanishing: a side of 0.1 limits the
    // bevel to 0.049.
    bevel = std::min(bevel, 0.49f * std::min({size.x, size.y, size.z}));
    Shape shape;
    std::vector<std::vector<std::uint32_t>> rings;
    for (const float side : {-1.f, 1.f}) {
        const Vec3 core = (size / 2.f - bevel) * Vec3(1, side, 1);
        for (int i = 0; i <= steps; ++i) {
            // Two steps give latitudes -90, -45, 0, then 0, 45, 90. The upright sides span the two
            // rings at 0, so steps must be at least 1.
            rings.push_back(AddBevelRing(shape, core, bevel, steps, 90.f * (side < 0 ? i - steps : i) / steps));
        }
    }
    const std::size_t count = rings[0].size(), quarter = count / 4;
    for (std::size_t level = 1; level < rings.size(); ++level) {
        const auto &below = rings[level - 1], &above = rings[level];
        for (std::size_t i = 0; i < count; ++i) {
            shape.AddQuad(below[i], below[(i + 1) % count], above[(i + 1) % count], above[i]);
        }
    }
    // Each quarter of an end ring has shrunk to one point, so its first vertex is enough for the
    // lid.
    for (const auto& lid : {rings.front(), rings.back()}) {
        shape.AddQuad(lid[0], lid[quarter], lid[2 * quarter], lid[3 * quarter]);
    }
    return shape;
}

Shape Beam(Vec3 from, Vec3 to, Vec2 section, float bevel) {
    // The box is made with its length along Z, which Facing then turns towards `to`.
    return BevelledBox({section, glm::distance(from, to)}, bevel).Rotated(Facing(to - from)).At((from + to) / 2.f);
}

Shape Sheet(Vec2 size) {
    Shape shape;
    for (const Vec2 corner : Rectangle({1, 1})) {
        // The top edge, at corner.y 0.5, gets v = 0 and the bottom v = 1.
        shape.AddVertex({corner * size, 0}, -kForward, {}, {0.5f + corner.x, 0.5f - corner.y});
    }
    shape.AddQuad(0, 1, 2, 3);
    return shape;
}

}  // namespace Shapes
