/*
 * Checks the generated bodywork as plain geometry, with no world or physics running. Flat panels
 * are cut first and their triangle area is compared with areas worked out by hand, which exposes
 * both gaps and overlaps. After that the parts of each listed model are made one by one, and their
 * vertices are held against the size of the car. Parts with a hinge are finally turned to their
 * full angle to see which way they move.
 */
#include <gtest/gtest.h>

#include "scenes/models/body/body.h"
#include "scenes/models/body/skin.h"

namespace {

using namespace Bodywork;

constexpr std::array kModels{Model::Z19, Model::Vandrel, Model::Hatchback, Model::Coupe};

// Adds up half the cross product of two edges for each index triple of the solid section.
// Overlapping triangles count twice, so an area that fits means that the surface is covered once.
float AreaOf(const Shape& shape) {
    const MeshPtr mesh = shape.ToMesh();
    const auto& indices = mesh->sections[Shape::kSolid];
    const auto corner = [&](std::size_t at) { return mesh->vertices[indices[at]].position; };
    float area = 0;
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        area += glm::length(glm::cross(corner(i + 1) - corner(i), corner(i + 2) - corner(i))) / 2;
    }
    return area;
}

TEST(Bodywork, PanelCoversItsContourButNotItsHolesWhereverTheRowsRun) {
    const Skin flat({0, 1, 2, 3, 4}, {0, 1, 2, 3, 4}, [](int x, int y) { return Spot{{x, y, 0}, kForward}; });
    const Contour whole = Span({0, 0}, {4, 4});
    // The expected areas follow from the outlines. The notch is 4 x 3.5 less 2 x 2, which is 10.
    // The holes take 4, 0.5 and 2 from the full 16, the last being a diamond with both diagonals
    // 2.
    const std::vector<std::tuple<const char*, std::vector<Contour>, float>> panels{
        {"notch along a row", {{{0, 0}, {1, 0}, {1, 2}, {3, 2}, {3, 0}, {4, 0}, {4, 3.5f}, {0, 3.5f}}}, 10},
        {"hole across rows", {whole, Span({0.5f, 0.5f}, {2.5f, 2.5f})}, 12},
        {"hole between two rows", {whole, Span({1.25f, 1.25f}, {2.25f, 1.75f})}, 15.5f},
        {"hole whose tips touch rows", {whole, {{2, 1}, {3, 2}, {2, 3}, {1, 2}}}, 14},
    };
    for (const auto& [name, contours, area] : panels) {
        EXPECT_NEAR(AreaOf(flat.Panel(contours, {.thickness = 0})), area, 1e-3f) << name;
    }
}

TEST(Bodywork, EveryPartOfEveryModelSitsOnTheCar) {
    for (const Model model : kModels) {
        const Dimensions& size = DimensionsOf(model);
        const Vec3 least{-size.width / 2 - 0.16f, 0.12f, size.tail - 0.25f};
        const Vec3 most{size.width / 2 + 0.16f, size.height + 0.22f, size.nose + 0.25f};
        // One counter runs through parts and variants: the quotient is the part and the remainder
        // the variant. With three variants, 7 would be variant 1 of part 2.
        for (int number = 0; number < kPartCount * kVariantCount; ++number) {
            const auto part = static_cast<Part>(number / kVariantCount);
            SCOPED_TRACE(testing::Message()
                         << "model " << static_cast<int>(model) << ", part " << static_cast<int>(part));
            const MeshPtr mesh = Make(model, part, number % kVariantCount).solid.ToMesh();
            // A part that the model lacks must give an empty mesh, for which the vertex check
            // below holds trivially.
            EXPECT_EQ(mesh->TriangleCount() > 0, Has(model, part));
            EXPECT_TRUE(std::ranges::all_of(mesh->vertices, [&](const Vertex& vertex) {
                // Clamping leaves a point unchanged only if it is already inside the box.
                return glm::clamp(vertex.position, least, most) == vertex.position &&
                       glm::length(vertex.normal) > 0.99f;
            }));
        }
    }
}

TEST(Bodywork, DoorsAndLidsSwingAwayFromTheBody) {
    using enum Part;
    for (const Model model : kModels) {
        for (const Part part : {LeftDoor, RightDoor, LeftBackDoor, RightBackDoor, Hood, BootLid, FillerFlap}) {
            if (!Has(model, part)) continue;
            const Piece piece = Make(model, part);
            ASSERT_TRUE(piece.hinge);
            const Vec3 shut = piece.solid.Extent().Centre();
            // Turns the centre of the shut part about the hinge origin by the full opening angle.
            const Vec3 open =
                piece.origin + AroundAxis(piece.hinge->axis, piece.hinge->degrees) * (shut - piece.origin);
            const bool atTail = shut.z < DimensionsOf(model).tail + 0.2f;
            // Lids are tested first, so a boot lid must rise although it is at the tail. Other
            // parts within 0.2 of the tail must move backwards, and the rest outwards on their own
            // side.
            const Vec3 away = part == Hood || part == BootLid ? kUp : atTail ? -kForward : kRight * glm::sign(shut.x);
            EXPECT_GT(glm::dot(open - shut, away), 0.03f) << static_cast<int>(model) << ", " << static_cast<int>(part);
        }
    }
}

}  // namespace
