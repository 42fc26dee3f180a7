/*
 * Models the trailer from simple shapes in its own space, with the ground at y = 0, the axle at z
 * = 0 and the drawbar towards +Z. Body joins the fixed parts, while the wheel, the legs and the
 * cage are separate shapes so that they can be placed, turned or switched on their own. Parts that
 * come in pairs are mostly drawn on the right and mirrored by Paired. The bed, wheel and coupling
 * constants also place the colliders, so a change to them moves both.
 */
#include "scenes/driving/trailer_model.h"

#include "scenes/driving/driving.h"
#include "scenes/models/mechanical/mechanical.h"

namespace TrailerModel {
namespace {

using namespace Shapes;
using namespace Palette;

constexpr Surface kZinc = Metal(0xbfc5c9, 0.4f);
constexpr Surface kSides = kGreen;
// The middle of the wall's thickness, half a wall outside the bed; kFront and kBack follow the
// same rule along Z.
constexpr float kSide = kBed.max.x + kWall / 2;
constexpr float kFront = kBed.max.z + kWall / 2, kBack = kBed.min.z - kWall / 2;
constexpr float kFrameY = 0.43f;

Shape Floor() {
    constexpr int kPlanks = 7;
    const float pitch = kBed.Size().x / kPlanks;
    Shape floor;
    for (int plank = 0; plank < kPlanks; ++plank) {
        const float left = kBed.min.x + pitch * static_cast<float>(plank);
        // Each plank loses 4 mm on either side, which leaves gaps of 8 mm. The dark base overlaps
        // the planks' undersides by 5 mm and closes the gaps from below. The shades repeat every
        // three planks: 1, 0.88, 1.05.
        floor += BoxBetween({left + 0.004f, kBed.min.y - 0.02f, kBack}, {left + pitch - 0.004f, kBed.min.y, kFront})
                     .With(kWood.Shaded(plank % 3 == 1   ? 0.88f
                                        : plank % 3 == 2 ? 1.05f
                                                         : 1));
    }
    // The base ends clear of the sides' rails.
    return floor +
           BoxBetween({-kSide, kBed.min.y - 0.04f, kBack + kClear}, {kSide, kBed.min.y - 0.015f, kFront - kClear})
               .With(kDarkWood);
}

/// A ribbed side with a rail along its top, between two points at floor level.
Shape Side(Vec3 from, Vec3 to) {
    const auto bar = [&](float y, Vec2 section, float bevel) {
        return Beam(from + kUp * y, to + kUp * y, section, bevel);
    };
    const float height = kBed.Size().y;
    // The sheet runs from 0.03 m below the floor to 0.01 m below the full height, and the two zinc
    // rails cover its edges: the top one spans from height - 0.027 to height + 0.003.
    return (bar(height / 2 - 0.02f, {0.02f, height + 0.02f}, 0) + bar(0.09f, {0.042f, 0.045f}, 0.012f) +
            bar(0.2f, {0.042f, 0.045f}, 0.012f))
               .With(kSides) +
           (bar(height - 0.012f, {0.05f, 0.03f}, 0.008f) + bar(-0.03f, {0.05f, 0.05f}, 0.008f)).With(kZinc);
}

Shape Sides() {
    const float y = kBed.min.y;
    const Shape post = BevelledBox({0.065f, 0.41f, 0.065f}, 0.01f).With(kZinc).At({kSide, y + 0.135f, 0});
    const Shape latch =
        BevelledBox({0.1f, 0.03f, 0.025f}, 0.006f).With(kRed).At({kSide - 0.06f, y + 0.25f, kBack - 0.04f});
    const Shape marker =
        BevelledBox({0.015f, 0.035f, 0.09f}, 0.004f).With(kAmberLamp).At({kSide + 0.028f, y - 0.03f, 0.9f});
    // The right side, its posts, latch and marker are mirrored together. The front and back
    // already span the full width, so they stay outside Paired, which would double them.
    return (Side({kSide, y, kBack}, {kSide, y, kFront}) + post.At(kForward * kFront) + post.At(kForward * kBack) +
            latch + marker)
               .Paired() +
           Side({-kSide, y, kFront}, {kSide, y, kFront}) + Side({-kSide, y, kBack}, {kSide, y, kBack});
}

Shape Mudguard() {
    constexpr float kRadius = kWheelRadius + 0.09f;
    // The angle sweeps from behind the wheel, over the top at 0, to the front. The cubed term
    // bends down mainly the outer edge: the drop is under 4 mm halfway across and 30 mm at the
    // rim.
    const auto arch = [](float across, float around) {
        const float angle = glm::radians(Blend(-82.f, 82.f, around)), crown = 0.03f * across * across * across;
        return Vec3(Blend(-0.12f, 0.12f, across), std::cos(angle) * (kRadius - crown),
                    std::sin(angle) * (kRadius - crown));
    };
    const Shape flap = Box({0.2f, 0.17f, 0.01f}).With(kRubber).At({0, -0.03f, -kRadius + 0.01f});
    return (Patch(arch, {3, 10}, 0.012f).With(kZinc) + flap).At(kRightWheel);
}

Shape Frame() {
    const Vec2 section{0.05f, 0.06f};
    // The slanted beam starts 0.02 m before the straight one ends, so the bend has no gap. Its far
    // end is 0.03 m from the middle line, where its mirror image nearly meets it.
    const Shape half = Beam({0.5f, kFrameY, kBack}, {0.5f, kFrameY, 0.95f}, section) +
                       Beam({0.5f, kFrameY, 0.93f}, {0.03f, kFrameY, kCouplingZ - 0.3f}, section, 0.008f);
    // It crosses at the jockey wheel's z, so the wheel's upright passes through it.
    const Shape brace = Beam({-0.14f, kFrameY, kJockeyWheel.z}, {0.14f, kFrameY, kJockeyWheel.z}, section);
    const Shape axle = Rod(kRightWheel * Vec3(-1, 1, 1), kRightWheel, 0.03f).With(kDarkSteel);
    return (half.Paired() + brace).With(kZinc) + axle +
           Mechanical::LeafSpring({0.5f, 0.39f, 0.4f}, {0.5f, 0.39f, -0.4f}, 0.08f).Paired();
}

Shape Coupling() {
    const Vec3 ball{0, kHitchHeight, kCouplingZ};
    const Path handle{ball + Vec3(0, 0.04f, -0.06f), ball + Vec3(0, 0.11f, -0.11f), ball + Vec3(0, 0.11f, -0.26f)};
    // The beam starts 0.4 m behind the ball, while the drawbar ends 0.3 m behind it, so the two
    // overlap by 0.1 m.
    return (Beam(ball - kForward * 0.4f, ball, {0.08f, 0.07f}, 0.012f) + Sphere(0.052f).At(ball)).With(kSteel) +
           Tube(handle, 0.016f).With(kRed);
}

Shape LampBoard() {
    const auto lens = [](Vec3 place, Vec2 size, const Surface& surface) {
        // Moving the 0.03 m deep box forward by half its depth puts its rear face exactly at the
        // given place. A glowing lens centred there then stands proud of it: a brake lens 0.018 m
        // deep shows 0.009 m.
        return BevelledBox(Vec3(size + 0.01f, 0.03f), 0.006f).With(surface).At(place + kForward * 0.015f);
    };
    const Shape triangle = Extrude({{-0.06f, 0}, {0.06f, 0}, {0, 0.1f}}, 0.01f).With(kRedLamp);
    const Shape half = lens(kTailLamp, kTailLampSize, kRedLamp) +
                       lens(kReversingLamp, kReversingLampSize, kWhitePlastic) +
                       triangle.At({0.5f, 0.58f, kBack - 0.028f});
    return half.Paired() +
           BevelledBox({2 * kSide, 0.12f, 0.04f}, 0.008f).With(kBlackPlastic).At({0, kTailLamp.y, -0.965f}) +
           BevelledBox({0.4f, 0.09f, 0.012f}, 0.003f).With(kWhite).At({0, kTailLamp.y, -0.99f});
}

}  // namespace

// Only the mudguard is mirrored here; the other parts have already done so where they need it.
Shape Body() { return Floor() + Sides() + Mudguard().Paired() + Frame() + Coupling() + LampBoard(); }

Shape Wheel() { return Mechanical::Wheel({kWheelRadius, 0.16f}); }

Shape Legs() {
    // The jockey wheel's fork, stem and crank are measured from its hub, so moving kJockeyWheel
    // moves the whole assembly.
    const Vec3 hub = kJockeyWheel, neck = hub + kUp * 0.13f, top = hub + kUp * 0.62f;
    const Shape jockey = Cylinder(kJockeyRadius, 0.05f, 16, 0.012f).Along(kRight).With(kRubber).At(hub) +
                         Cylinder(0.05f, 0.056f, 12).Along(kRight).With(kRed).At(hub) +
                         (Beam(hub + kRight * 0.036f, neck + kRight * 0.03f, {0.012f, 0.03f}).Paired() +
                          Box({0.08f, 0.012f, 0.05f}).At(neck) + Rod(neck, top, 0.024f) +
                          Tube({top, top + Vec3(0, 0.03f, 0), top + Vec3(0.1f, 0.03f, 0)}, 0.008f))
                             .With(kZinc) +
                         Cylinder(0.015f, 0.06f, 8).With(kBlackPlastic).At(top + Vec3(0.1f, 0.06f, 0));
    // The rear stays stand just above the ground and rise to 0.42 m, which is inside the frame's
    // beams, 0.40 to 0.46 m.
    const Vec3 foot{0.5f, 0.02f, kBack + 0.14f};
    const Shape stay =
        Rod(foot, foot + kUp * 0.4f, 0.018f).With(kZinc) + Cylinder(0.05f, 0.015f, 10).With(kDarkSteel).At(foot);
    return jockey + stay.Paired();
}

Shape Cage() {
    constexpr int kHoops = 4;
    // The cage begins at the top of the sides, where the cargo block's walls begin too.
    const float low = kBed.max.y, shoulder = kCageTop - 0.12f;
    const Path bow{
        {-kSide, low, 0},     {-kSide, shoulder, 0}, {-kSide + 0.12f, kCageTop, 0}, {kSide - 0.12f, kCageTop, 0},
        {kSide, shoulder, 0}, {kSide, low, 0}};
    // Four hoops leave three gaps, so the step is a third of the length and the last hoop lands on
    // the front. A single hoop would divide by zero.
    Shape cage = Tube(bow, 0.014f)
                     .With(kZinc)
                     .At(kForward * kBack)
                     .Repeated(kHoops, kForward * (kFront - kBack) / (kHoops - 1.f));
    for (const float y : {low + 0.2f, low + 0.45f}) {
        const Vec2 strap{0.034f, 0.03f};
        const Shape across = Beam({-kSide, y, 0}, {kSide, y, 0}, strap);
        // The side strap is drawn once and mirrored, while the cross straps span the full width
        // and are placed at each end.
        cage += (Beam({kSide, y, kBack}, {kSide, y, kFront}, strap).Paired() + across.At(kForward * kFront) +
                 across.At(kForward * kBack))
                    .With(Matt(0xe9772b));
    }
    return cage;
}

}  // namespace TrailerModel
