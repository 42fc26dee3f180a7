/*
 * Checks generated shapes by what their triangles add up to, not by listing vertices. Two tests
 * turn shapes into meshes and compare volume, openness and normals with values that follow from
 * the dimensions; another compares the area of a triangulation with that of its contour. The
 * U-shaped contour is shared by these three, so a change to its outline changes their expected
 * numbers. The last test draws a mesh from two sides and compares pixels.
 */
#include "scenes/modelling.h"

#include <gtest/gtest.h>

namespace {

using namespace Shapes;

/// What the triangles of a shape's solid section add up to.
struct Measure {
    float volume = 0;
    Vec3 opening = kZero;  ///< The sum of their area vectors, which is zero for a closed shape.
    // Counts triangles that face away from, or at right angles to, the normal of their first
    // corner.
    int litFromBehind = 0;

    explicit Measure(const Shape& shape) {
        const MeshPtr mesh = shape.ToMesh();
        const auto& indices = mesh->sections[Shape::kSolid];
        for (std::size_t i = 0; i < indices.size(); i += 3) {
            const Vertex& a = mesh->vertices[indices[i]];
            const Vec3 area = glm::cross(mesh->vertices[indices[i + 1]].position - a.position,
                                         mesh->vertices[indices[i + 2]].position - a.position) /
                              2.f;
            // The signed volume of the pyramid from the origin to the triangle. Parts outside the
            // shape cancel out, so the origin may lie anywhere; a shape turned inside out gives a
            // negative sum.
            volume += glm::dot(area, a.position) / 3;
            opening += area;
            litFromBehind += glm::dot(area, a.normal) <= 0;
        }
    }
};

void ExpectSolid(const Shape& shape, float volume) {
    const Measure measure(shape);
    // Flat facets and bevels take a little off the ideal volume: a 32-sided polygon inside a
    // circle covers 0.994 of it.
    EXPECT_NEAR(measure.volume, volume, 0.03f * volume);
    EXPECT_LT(glm::length(measure.opening), 1e-3f);
    EXPECT_EQ(measure.litFromBehind, 0);
}

Contour Backward(Contour contour) {
    std::ranges::reverse(contour);
    return contour;
}

/// A U of area 7, with a point in the middle of its straight foot.
const Contour kU{{0, 0}, {1.5f, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};

TEST(Modelling, SolidsAreClosedAndFaceOutwardWhicheverWayTheirContoursRun) {
    const Contour cone{{1, 0}, {0, 3}};
    // The cone has radius 1 and height 3, so its volume is kPi * 3 / 3 = kPi. The sweep takes a
    // section of 0.2 x 0.2 along a path of length 2, which gives 0.08.
    const std::vector<std::tuple<const char*, Shape, float>> solids{
        {"box", BoxBetween({1, 2, 3}, kZero), 6},
        {"bevelled box", BevelledBox({1, 2, 3}, 0.05f, 2), 6},
        {"upright beam", Beam(kZero, {0, 2, 0}, {0.5f, 0.5f}), 0.5f},
        {"cylinder", Cylinder(1, 2, 32, 0.02f), 2 * kPi},
        {"sleeve", Sleeve(1, 2, 1, 32), 3 * kPi},
        {"sphere", Sphere(1, 40), 4 * kPi / 3},
        {"lathe", Lathe(cone, 32), kPi},
        {"lathe backward", Lathe(Backward(cone), 32), kPi},
        {"extrusion", Extrude(kU, 2, 0.02f), 14},
        {"extrusion backward", ExtrudeSide(Backward(kU), 2), 14},
        {"mitred sweep", Sweep(Rectangle({0.2f, 0.2f}), {kZero, {0, 1, 0}, {1, 1, 0}}), 0.08f},
        {"hoop", Hoop(Section(Rectangle({2, 2}), kZero), 0.1f, 4), 0.16f},
        {"patch", Patch([](float u, float v) { return Vec3(u, v, 0); }, {3, 2}, 0.1f), 0.1f},
    };
    for (const auto& [name, shape, volume] : solids) {
        SCOPED_TRACE(name);
        ExpectSolid(shape, volume);
    }
}

TEST(Modelling, MirroringAndWarpingKeepAShapeFacingOutward) {
    const Shape shape = Extrude(kU, 1).At({1, 0, 0});
    ExpectSolid(shape.Paired(), 14);
    ExpectSolid(shape.Scaled({-2, 1, -1}), 14);
    // Swapping x and y gives this map a determinant of -1: the volume stays 7, but the triangles
    // must be turned round to face outward again.
    ExpectSolid(shape.Warped([](Vec3 point) { return Vec3(point.y, point.x + 2 * point.z, point.z); }), 7);
}

TEST(Modelling, TrianglesCoverAConcaveContourExactlyOnce) {
    for (const Contour& contour : {kU, Backward(kU), Rounded(kU, 0.3f), Cog(1, 2, 9)}) {
        float covered = 0;
        for (const auto& [a, b, c] : Triangulate(contour)) {
            // Sizes are added regardless of winding, so an overlap raises the sum above the
            // contour's area and a gap lowers it.
            covered += std::abs(SignedArea({contour[a], contour[b], contour[c]}));
        }
        EXPECT_NEAR(covered, std::abs(SignedArea(contour)), 1e-3f);
    }
}

TEST(Modelling, PictureShowsTheNearSideThroughGlassOnAClearBackground) {
    // Two touching slabs, red toward +z and blue toward -z, so the colour in the middle tells
    // which side is seen.
    const Shape core = Box({1, 1, 0.2f}).With(Palette::Matt(0xff0000)).At({0, 0, 0.1f}) +
                       Box({1, 1, 0.2f}).With(Palette::Matt(0x0000ff)).At({0, 0, -0.1f});
    const MeshPtr mesh = (core + Sphere(1.5f).With(Palette::kGlass)).ToMesh();
    const Texture front = PictureOf(*mesh, {32, 32}, {.yaw = 0, .pitch = 0});
    const Texture back = PictureOf(*mesh, {32, 32}, {.yaw = 180, .pitch = 0});

    EXPECT_GT(front.At(16, 16).r, front.At(16, 16).b);
    EXPECT_GT(back.At(16, 16).b, back.At(16, 16).r);
    EXPECT_EQ(front.At(16, 16).a, 255);
    // Beyond the slabs there is only glass in view, so the pixel is neither clear nor opaque.
    EXPECT_GT(front.At(16, 5).a, 0);
    EXPECT_LT(front.At(16, 5).a, 255);
    EXPECT_EQ(front.At(0, 0).a, 0);
}

}  // namespace
