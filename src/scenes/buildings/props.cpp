/*
 * Models loose goods, furniture and a figure from boxes, cylinders and turned outlines. Standing
 * does the groundwork for many of them by lifting a centred box onto its origin, so that parts can
 * be placed by the height of their foot. Parts that come in twos are built once, off the middle,
 * and mirrored with Paired. Sizes differ by a few millimetres where parts meet, so that their
 * faces do not flicker. Table alone carries solids; the rest are shapes.
 */
#include "scenes/buildings/props.h"

using namespace Shapes;
using namespace Palette;

namespace Props {

Shape Standing(Vec3 size, const Surface& surface, float bevel) {
    return (bevel > 0 ? BevelledBox(size, bevel) : Box(size)).At({0, size.y / 2, 0}).With(surface);
}

Shape Carton(Vec3 size) {
    // Stands 3 mm proud of the top, front and back. On a carton 0.4 high it reaches from 0.283 to
    // 0.403.
    const Shape tape = Box({0.06f, size.y * 0.3f, size.z + 0.006f}).At({0, size.y * 0.85f + 0.003f, 0});
    const Shape label = Sheet({size.x * 0.28f, size.y * 0.22f}).Turned({0, 180, 0});
    return Standing(size, kCardboard) + tape.With(kCardboard.Shaded(0.8f)) +
           label.At({size.x * 0.26f, size.y * 0.3f, size.z / 2 + 0.003f}).With(Matt(0xf1ede2));
}

// The sides are centred on the edges of `size`, so the box is one board wider outside. The front
// is cut to 45% of the height to leave the contents in view.
Shape OpenBox(Vec3 size, const Surface& surface) {
    constexpr float kBoard = 0.008f;
    // The bottom stands clear of the sides' lower edges.
    return Standing({size.x, kBoard, size.z}, surface.Shaded(0.8f)).At({0, Shapes::kClear, 0}) +
           Standing({kBoard, size.y, size.z}, surface).At({size.x / 2, 0, 0}).Paired() +
           Standing({size.x, size.y, kBoard}, surface).At({0, 0, -size.z / 2}) +
           Standing({size.x, size.y * 0.45f, kBoard}, surface).At({0, 0, size.z / 2});
}

Shape Crate(Vec3 size) {
    const float batten = 0.13f * std::min(size.x, size.y);
    // The middle of a corner post, half a batten in from each face: a crate 0.6 wide and high has
    // battens of 0.078 and posts at 0.261.
    const Vec3 corner = (size - batten) / 2.f;
    const Surface dark = kWood.Shaded(0.8f);
    const Shape posts = Standing({batten, size.y, batten}, dark).At({corner.x, 0, corner.z}).Paired().Paired(kForward);
    // Half a centimetre within the posts on each side, so that their faces do not coincide.
    const Shape rim = Standing({size.x - 0.01f, batten, size.z - 0.01f}, dark).At({0, 0.002f, 0});
    const Shape brace = Beam({-corner.x, batten, corner.z}, {corner.x, size.y - batten, corner.z}, Vec2(batten * 0.8f));
    // The boards stand clear of the posts' ends.
    return Standing(size - Vec3(batten * 0.6f, 2 * kClear, batten * 0.6f), kWood).At({0, kClear, 0}) + posts +
           rim.Repeated(2, {0, size.y - batten - 0.01f, 0}) + brace.With(dark).Paired(kForward);
}

Shape Pallet(Vec2 plan) {
    constexpr int kBoards = 5;
    constexpr float kBoard = 0.025f;
    // Each board fills 82% of its pitch: a plan 1 m deep has boards of 0.164 with gaps of 0.036.
    // Their tops lie exactly at kPalletHeight, where a load can be set down.
    const float pitch = plan.y / kBoards;
    const Shape runner = Standing({0.09f, kPalletHeight - kBoard, plan.y - 0.04f}, kWood.Shaded(0.75f));
    const Shape board = Standing({plan.x, kBoard, pitch * 0.82f}, kWood);
    return runner.At({0.05f - plan.x / 2, 0, 0}).Repeated(3, {plan.x / 2 - 0.05f, 0, 0}) +
           board.At({0, kPalletHeight - kBoard, (pitch - plan.y) / 2}).Repeated(kBoards, {0, 0, pitch});
}

Shape OilDrum(const Surface& surface) {
    // Wider than the drum by 1.5 cm, so it stands out as a ridge. The hoops lie at 0.3, 0.587 and
    // 0.874, and the cream band fits between the lower two.
    const Shape hoop = Cylinder(0.3f, 0.025f, 12).With(surface.Shaded(0.8f));
    return Cylinder(0.285f, 0.88f, 12).At({0, 0.44f, 0}).With(surface) +
           hoop.At({0, 0.3f, 0}).Repeated(3, {0, 0.287f, 0}) +
           Cylinder(0.289f, 0.14f, 12).At({0, 0.445f, 0}).With(kCream) +
           Cylinder(0.035f, 0.03f, 6).At({0.16f, 0.89f, 0}).With(kSteel);
}

Shape Tin(float radius, float height, const Surface& label) {
    // The label is 3% wider than the metal and covers 72% of its height, leaving 14% bare at each
    // end.
    return (Cylinder(radius, height, 8).With(kAluminium) + Cylinder(radius * 1.03f, height * 0.72f, 8).With(label))
        .At({0, height / 2, 0});
}

Shape TyreStack(int count) {
    const Contour section{{0.18f, 0.02f}, {0.27f, 0}, {0.32f, 0.05f}, {0.32f, 0.15f}, {0.27f, 0.2f}, {0.18f, 0.18f}};
    const Shape tyre = Ring(section, 12, 60).With(kRubber.Shaded(1.25f));
    Shape stack;
    for (int i = 0; i < count; ++i) {
        const auto level = static_cast<float>(i);
        // Shifts each tyre by up to 2.5 cm along each axis, so the stack looks piled by hand. The
        // shift depends on the index alone, so each build gives the same stack. A count of 0 gives
        // an empty shape.
        stack += tyre.At({0.025f * std::sin(level * 2.4f), 0.2f * level, 0.025f * std::cos(level * 1.7f)});
    }
    return stack;
}

Shape TrafficCone() {
    // The white band follows the cone's taper about half a centimetre outside it, from 0.3 to 0.42
    // above the ground.
    return Standing({0.34f, 0.03f, 0.34f}, kOrange) + Cone(0.13f, 0.025f, 0.56f, 8).At({0, 0.31f, 0}).With(kOrange) +
           Cone(0.086f, 0.062f, 0.12f, 8).At({0, 0.36f, 0}).With(kWhite);
}

Fixture Table(Vec3 size, const Surface& top, const Surface& legs) {
    constexpr float kTop = 0.05f, kLeg = 0.06f;
    const Shape leg = Standing({kLeg, size.y - kTop, kLeg}, legs).At({size.x / 2 - 0.08f, 0, size.z / 2 - 0.08f});
    const Shape apron = Standing({size.x - 0.14f, 0.07f, size.z - 0.14f}, legs).At({0, size.y - kTop - 0.07f, 0});
    // The solid is the box around the whole table, so the space between the legs is closed to the
    // walker too.
    return SolidFixture(Standing({size.x, kTop, size.z}, top, 0.008f).At({0, size.y - kTop, 0}) + apron +
                        leg.Paired().Paired(kForward));
}

Shape Drawers(Vec3 size, const Surface& surface) {
    // Rounds down and shares out the height: 0.8 m gives 4 drawers at a pitch of 0.74 / 4 = 0.185.
    // The cabinet must be at least 17 cm high, or the pitch is divided by zero.
    const int rows = static_cast<int>(size.y / 0.17f);
    const float pitch = (size.y - 0.06f) / static_cast<float>(rows);
    const Shape drawer = Box({size.x - 0.06f, pitch - 0.02f, 0.02f}).With(surface) +
                         Box({size.x * 0.6f, 0.018f, 0.05f}).At({0, pitch * 0.2f, 0}).With(kAluminium);
    return Standing(size, surface.Shaded(0.78f), 0.012f) +
           drawer.At({0, 0.03f + pitch / 2, size.z / 2}).Repeated(rows, {0, pitch, 0});
}

Shape Person(const Surface& shirt, const Surface& overalls) {
    const Surface skin = Matt(0xe2ad86), hair = Matt(0x4a3526);
    const Shape leg = Cone(0.075f, 0.1f, 0.8f, 8).At({0.1f, 0.48f, 0}).With(overalls) +
                      Standing({0.13f, 0.1f, 0.27f}, kBlackLeather, 0.03f).At({0.1f, 0, 0.04f});
    const Shape arm =
        Tube(Bent({{0.21f, 1.38f, 0}, {0.3f, 1.12f, 0}, {0.24f, 1.02f, 0.22f}}, 0.08f), 0.055f, 7).With(shirt) +
        Sphere(0.055f, 8).At({0.23f, 1.01f, 0.26f}).With(skin);
    const Shape trunk = BevelledBox({0.44f, 0.5f, 0.25f}, 0.08f, 2).At({0, 1.21f, 0}).With(shirt) +
                        BevelledBox({0.43f, 0.28f, 0.27f}, 0.06f, 2).At({0, 0.95f, 0}).With(overalls) +
                        Box({0.24f, 0.24f, 0.26f}).At({0, 1.18f, 0}).With(overalls) +
                        Box({0.045f, 0.2f, 0.262f}).At({0.1f, 1.37f, 0}).With(overalls).Paired();
    // Face and cap are laid out around the centre of the head and lifted to 1.57 together, which
    // puts the eyes at 1.59.
    const Shape face = Sphere(0.125f).With(skin) + Sphere(0.025f, 6).At({0, -0.015f, 0.125f}).With(skin.Shaded(0.94f)) +
                       Sphere(0.014f, 6).At({0.045f, 0.02f, 0.108f}).With(kCavity).Paired() +
                       Box({0.09f, 0.02f, 0.02f}).At({0, -0.05f, 0.11f}).With(hair);
    const Shape cap = Lathe({{0.128f, 0.05f}, {0.11f, 0.12f}, {0, 0.15f}}, 12, 70) +
                      Box({0.17f, 0.015f, 0.13f}).At({0, 0.058f, 0.15f});
    return (leg + arm).Paired() + trunk + (face + cap.With(overalls)).At({0, 1.57f, 0});
}

Bounds BeforeBoards(float from, float to, float depth, Vec2 pastEnds) {
    // Boards from 0 to 2 that are 0.5 deep give a box from -0.24 to 2.24 along X and from 0 to
    // 0.74 along Z.
    return {{from - pastEnds.x, 0, 0}, {to + pastEnds.y, kFenceHeight, depth + kBoardsStandOff}};
}

}  // namespace Props
