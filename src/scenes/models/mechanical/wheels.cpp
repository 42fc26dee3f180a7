// Wheels and brakes are modelled lying down, outer side up, and then stood on their axle.

#include "platform/reversed.h"
#include "scenes/models/mechanical/fittings.h"
#include "scenes/models/mechanical/mechanical.h"

using namespace Shapes;
using namespace Palette;

namespace Mechanical {
namespace {

// The tyre's ring, its slots and the rim's edge all use this count, so that slots and faces stay
// in step.
constexpr int kTyreSides = 24;
constexpr float kCentreRadius = 0.075f;  ///< Of the flat that the wheel bolts sit on.

/// What a tyre leaves to its rim.
struct RimSize {
    float radius;
    float lip;  ///< The height of its outer edge.
};

Shape Tyre(WheelSize size, float rimRadius) {
    const float radius = size.radius, half = size.width / 2, wall = radius - rimRadius;
    // The points run from the rim, up the side wall and across the shoulder to the tread. The
    // slots below pick the last two by index, so their order matters.
    const Contour outerHalf{{rimRadius, half * 0.84f},
                            {rimRadius + wall * 0.45f, half},
                            {radius - 0.022f, half * 0.93f},
                            {radius, half * 0.62f}};
    Contour profile = outerHalf;
    // The mirrored half is added backwards, so the profile runs on from one edge of the rim, over
    // the tread, to the other.
    for (const Vec2 point : Reversed(outerHalf)) profile.emplace_back(point.x, -point.y);
    Shape tyre = Ring(profile, kTyreSides, 50).With(kRubber);

    // A slot across each shoulder and a slanted one in the tread, on every face of the ring.
    const float halfStep = 180.f / kTyreSides, inset = std::cos(glm::radians(halfStep));
    const auto slot = [&](Vec2 from, Vec2 to, float slant) {
        Shape quad;
        // This is the slot's direction turned a quarter outward. The corners are lifted 0.0012
        // along it, so the slot isn't lost in the rubber.
        const Vec3 normal = DirectionOf({from.y - to.y, to.x - from.x, 0});
        const auto corner = [&](Vec2 point, float z) {
            return quad.AddVertex(Vec3(point.x * inset, point.y, z) + normal * 0.0012f, normal, kCavity);
        };
        constexpr float kHalfWidth = 0.006f;
        const auto a = corner(from, -kHalfWidth), b = corner(from, kHalfWidth);
        const auto c = corner(to, slant + kHalfWidth), d = corner(to, slant - kHalfWidth);
        quad.AddQuad(a, b, c, d);
        return quad;
    };
    // The tread slot stops at 0.08 of the half width, which leaves a plain strip between it and
    // its mirror image. Half a step of turn then moves the slots from the ring's corners to the
    // middle of its faces.
    const Shape slots = slot(outerHalf[2], outerHalf[3], 0) + slot(outerHalf[3], {radius, half * 0.08f}, 0.022f);
    return tyre + slots.Paired(kUp).Turned({0, halfStep, 0}).Around(kUp, kTyreSides);
}

Shape Barrel(RimSize rim, const Surface& surface) {
    const float radius = rim.radius, lip = rim.lip;
    // The edge ends at the point where the well begins, so the two surfaces join; change it in
    // both. At its widest it reaches 0.006 past the rim's radius, over the tyre's inner edge.
    const Contour edge{{radius + 0.006f, lip}, {radius - 0.004f, lip + 0.008f}, {radius - 0.018f, lip - 0.016f}};
    const Contour well{{radius - 0.018f, lip - 0.016f}, {radius - 0.018f, -lip}, {radius + 0.006f, -lip}};
    return Ring(edge, kTyreSides).With(surface) + Ring(well, kTyreSides / 2).With(kCastIron.Masked());
}

/// The middle of a wheel, whose face is at `height`.
Shape Centre(float height, const Surface& surface, const Surface& cap) {
    return Lathe({{kCentreRadius, 0}, {kCentreRadius, height}}, 14).With(surface) +
           Lathe({{0.028f, height}, {0.026f, height + 0.014f}, {0.012f, height + 0.021f}}, 10).With(cap);
}

/// A pressed disk with a ring of vents.
Shape PressedFace(RimSize rim, const Surface& surface, const Shape& vent, int vents) {
    const float edge = rim.radius - 0.016f, floor = rim.lip - 0.034f, crown = rim.lip - 0.008f;
    // Midway between the dish's edge and the foot of its raised centre. For a rim radius of 0.189
    // that is (0.173 + 0.1) / 2 = 0.1365.
    const float ventRing = (edge + kCentreRadius + 0.025f) / 2;
    const Shape dish = Lathe(
        {{edge, floor - 0.01f}, {edge, floor}, {kCentreRadius + 0.025f, floor}, {kCentreRadius, crown - 0.002f}}, 20);
    return dish.With(surface) + Centre(crown, surface, kChrome) +
           vent.With(kCavity).At({ventRing, floor + 0.001f, 0}).Around(kUp, vents);
}

Shape SpokedFace(RimSize rim, const Surface& surface, int spokes, float width, float sweep) {
    const float face = rim.lip - 0.01f;
    const Vec3 tip = AroundAxis(kUp, sweep) * Vec3(rim.radius - 0.012f, face - 0.008f, 0);
    // The inner end starts at 0.06, inside the centre's 0.075, so it is hidden. Only spokes wider
    // than 0.03 get a bevel; at 0.011 the mesh has none.
    Shape spoke = Beam({0.06f, face - 0.016f, 0}, tip, {width, 0.02f}, width > 0.03f ? 0.006f : 0);
    // A swept spoke is joined by its mirror image, so the mesh rim's ten become twenty that cross.
    if (sweep != 0) spoke = spoke.Paired(kForward);
    return spoke.Around(kUp, spokes).With(surface) + Centre(face, surface, kBlack.Masked());
}

Shape RimOf(Rim style, RimSize rim) {
    constexpr Surface kAlloy{Colour::Hex(0xdfe2e6), 0.7f, 0.4f}, kGold{Colour::Hex(0xe2b143), 0.7f, 0.4f};
    switch (style) {
        case Rim::Steel:
            return Barrel(rim, kChrome) + PressedFace(rim, kCream, Spot(0.022f).Scaled({0.55f, 1, 1.2f}), 8);
        case Rim::Truck:
            return Barrel(rim, kWhite) + PressedFace(rim, kWhite, Spot(0.024f, 10), 6);
        case Rim::FiveSpoke:
            return Barrel(rim, kAlloy) + SpokedFace(rim, kAlloy, 5, 0.052f, 0);
        case Rim::Mesh:
            return Barrel(rim, kChrome) + SpokedFace(rim, kGold, 10, 0.011f, 27);
        case Rim::Slotted:
            return Barrel(rim, kRed) + SpokedFace(rim, kBlack, 8, 0.036f, 0);
    }
    // Reached only by a value that is none of the enumerators, which gets a tyre without a rim.
    return {};
}

}  // namespace

Shape Wheel(WheelSize size, Rim rim) {
    const bool pressed = rim == Rim::Steel || rim == Rim::Truck;
    // Pressed rims are smaller and leave a taller side wall: a wheel of radius 0.3 gets a rim of
    // 0.189 instead of 0.222. The lip, at 0.43 of the width, stands slightly outside the tyre's
    // edge at 0.42.
    const RimSize rimSize{size.radius * (pressed ? 0.63f : 0.74f), size.width * 0.43f};
    // Tyre and rim share one radius and are both built with +Y outward, so a single turn at the
    // end brings the outer side to +X.
    return (Tyre(size, rimSize.radius) + RimOf(rim, rimSize)).Along(kRight);
}

Shape Hub() {
    const Contour upright{{-0.025f, -0.12f}, {0.025f, -0.12f}, {0.055f, 0},
                          {0.028f, 0.14f},   {-0.028f, 0.14f}, {-0.055f, 0}};
    Shape hub = ExtrudeSide(upright, 0.05f, 0.008f).At({-0.135f, 0, 0});
    hub += Beam({-0.135f, -0.04f, 0.02f}, {-0.135f, -0.04f, 0.14f}, {0.03f, 0.024f});
    // The second number of each point becomes x once the bearing is turned. It starts at -0.115,
    // inside the upright, which ends at -0.11.
    const Contour bearing{{0.042f, -0.115f}, {0.038f, -0.062f}, {0.07f, -0.06f},
                          {0.07f, -0.048f},  {0.022f, -0.048f}, {0.02f, -0.035f}};
    return hub.With(kCastIron) + Lathe(bearing, 12).Along(kRight).With(kSteel);
}

Shape BrakeDisk() {
    // The disk lies between -0.048 and -0.03, so the holes below, at -0.029, are just above its
    // outer face.
    Shape disk = Cylinder(0.125f, 0.018f, 20).With(kSteel.Shaded(1.15f)).At({0, -0.039f, 0});
    disk += Lathe({{0.074f, -0.03f}, {0.07f, 0}}, 14).With(kDarkSteel);
    disk += Spot(0.022f).With(kCavity).At({0, 0.001f, 0});
    disk += (Spot(0.0055f, 5).At({0.092f, 0, 0}) + Spot(0.0055f, 5).At({0.109f, 0, 0.016f}))
                .With(kCavity)
                .At({0, -0.029f, 0})
                .Around(kUp, 10);
    return disk.Along(kRight);
}

Shape BrakeCaliper() {
    Contour outline = Arc(kZero, 0.148f, 146, 214, 4);
    // The inner arc is walked the other way, from 212 back to 148 degrees, to close the outline
    // without crossing itself. The arcs reach from 0.085 to 0.148, past the disk's edge at 0.125.
    for (const Vec2 point : Arc(kZero, 0.085f, 212, 148, 2)) outline.push_back(point);
    return ExtrudeSide(outline, 0.07f, 0.009f).With(kRed).At({-0.04f, 0, 0}) +
           Rod({-0.07f, 0, -0.115f}, {-0.1f, 0, -0.115f}, 0.026f).With(kDarkSteel);
}

Shape BrakeDrum() {
    Shape drum = Lathe({{0.13f, -0.08f}, {0.13f, -0.07f}, {0.118f, -0.07f}, {0.118f, -0.014f}, {0.1f, 0}}, 16);
    // The ribs are centred just outside the wall at 0.118, so their inner part is sunk in it.
    drum += Box({0.012f, 0.05f, 0.012f}).At({0.12f, -0.044f, 0}).Around(kUp, 8);
    return (drum.With(kCastIron.Shaded(1.3f)) + Spot(0.03f).With(kSteel).At({0, 0.001f, 0})).Along(kRight);
}

}  // namespace Mechanical
