/*
 * Builds the running gear: suspension, driveline, subframe, steering, exhaust, hoses and fuel
 * tank. Struts, dampers and the propeller shaft are modelled upright from the origin at their true
 * length, then laid between two given points by Spanning. Arms, springs and pipes are built
 * directly from the points they are given, while the axle, subframe, muffler and tank are built
 * round their own origin. Lengths are mostly split into fixed end pieces and a middle that takes
 * up the rest, so very short spans would turn a profile inside out.
 */
#include "scenes/models/mechanical/fittings.h"
#include "scenes/models/mechanical/mechanical.h"

using namespace Shapes;
using namespace Palette;

namespace Mechanical {
namespace {

constexpr Surface kChassisBlack = Satin(0x34373c);

/// Upright from the origin: a clamp, the tube and the bright piston rod.
Shape DamperOfLength(float length, const Surface& tube) {
    // The tube ends at 66% of the length and the rod carries on to just short of the top. The tube
    // starts at 0.11, so the length has to be more than about 0.17.
    return Box({0.056f, 0.115f, 0.06f}).With(kChassisBlack).At({0, 0.055f, 0}) +
           Rod({0, 0.11f, 0}, {0, length * 0.66f, 0}, 0.025f).With(tube) +
           Rod({0, length * 0.66f, 0}, {0, length - kClear, 0}, 0.011f, 6).With(kChrome);
}

/// A universal joint behind a flange that lies on the origin.
Shape UniversalJoint() {
    // The flange's outer face is at y = 0 and the two crossed blocks stand behind it, which lets
    // Spanning set the face exactly on an end point.
    return Cylinder(0.052f, 0.014f, 10).With(kSteel).At({0, 0.007f, 0}) +
           (Box({0.074f, 0.05f, 0.03f}).At({0, 0.038f, 0}) + Box({0.03f, 0.05f, 0.074f}).At({0, 0.068f, 0}))
               .With(kCastIron);
}

}  // namespace

Shape Strut(Vec3 foot, Vec3 top, Colour spring) {
    // The coil fills what the lower seat and upper cap leave. At a length of 0.5 it is 0.345 long,
    // from 0.13 to 0.475, and the cap takes the rest from 0.476 up. A length of 0.155 or less
    // leaves no coil.
    const float length = glm::distance(foot, top), seat = 0.13f, coil = length - seat - 0.025f;
    Shape strut = DamperOfLength(length, kBlack);
    strut += Helix(0.047f, 0.0075f, coil, 5, 8, 4).With(kRed.Coloured(spring)).At({0, seat + coil / 2, 0});
    strut += Cylinder(0.058f, 0.008f, 10).With(kSteel).At({0, seat - 0.006f, 0});
    strut += Cone(0.06f, 0.04f, 0.024f, 10).With(kSteel).At({0, length - 0.012f, 0});
    return Spanning(strut, foot, top);
}

Shape Damper(Vec3 foot, Vec3 top) {
    const float length = glm::distance(foot, top);
    // Wider than the tube, and starts at 74% of the length, so a short stretch of bright rod shows
    // between them.
    const Shape shroud = Rod({0, length * 0.74f, 0}, {0, length - 0.02f, 0}, 0.031f).With(kYellow);
    // The bush is added after Spanning because `top` is already in the caller's space.
    return Spanning(DamperOfLength(length, kYellow) + shroud, foot, top) + Bush(top, kForward, 0.024f, 0.05f);
}

Shape Wishbone(Vec3 hinge, Vec3 ballJoint, float spread, Vec3 hingeAxis) {
    Shape arm = Sphere(0.027f, 8).With(kRubber).At(ballJoint + kUp * 0.018f);
    // `spread` is the true distance between the eyes only if hingeAxis has unit length.
    const Vec3 front = hinge + hingeAxis * (spread / 2), rear = hinge - hingeAxis * (spread / 2);
    for (const Vec3 eye : {front, rear}) {
        arm += Beam(eye, ballJoint, {0.042f, 0.026f}, 0.007f).With(kChassisBlack) + Bush(eye, hingeAxis, 0.025f);
    }
    // The brace joins the arms 35% of the way to the ball joint, where they are 65% of the spread
    // apart.
    return arm +
           Beam(Blend(front, ballJoint, 0.35f), Blend(rear, ballJoint, 0.35f), {0.03f, 0.016f}).With(kChassisBlack);
}

Shape TrailingArm(Vec3 from, Vec3 to) {
    // Wider than its mounts, with bushes wider than a leaf spring that may share its front one.
    constexpr float kBushWidth = 0.06f + 2 * kClear;
    return Beam(from, to, {0.04f + 2 * kClear, 0.055f}, 0.008f).With(kChassisBlack) +
           Bush(from, kRight, 0.036f, kBushWidth) + Bush(to, kRight, 0.036f, kBushWidth);
}

Shape LeafSpring(Vec3 frontEye, Vec3 rearEye, float sag) {
    constexpr int kLeaves = 4, kSteps = 6;
    constexpr float kLeafThickness = 0.012f;
    const auto along = [&](float share) {
        // A parabola that is 0 at both eyes and drops by exactly `sag` in the middle. A quarter of
        // the way along it has dropped by three quarters of that.
        return Blend(frontEye, rearEye, share) - kUp * (sag * 4 * share * (1 - share));
    };
    Shape spring = Bush(frontEye, kRight, 0.03f, 0.07f) + Bush(rearEye, kRight, 0.03f, 0.07f);
    for (int leaf = 0; leaf < kLeaves; ++leaf) {
        // Each leaf is shorter than the one above by a tenth of the span at both ends, so the last
        // runs from 0.3 to 0.7. A sixth leaf would have no length.
        const float trim = leaf * 0.1f;
        Path path;
        for (int step = 0; step <= kSteps; ++step) {
            // Leaves are stacked a full thickness apart but drawn at 85% of it, which leaves a
            // thin gap between them.
            path.push_back(along(Blend(trim, 1 - trim, float(step) / kSteps)) - kUp * (leaf * kLeafThickness));
        }
        spring +=
            Sweep(Rectangle({0.06f, kLeafThickness * 0.85f}), path).With(kDarkSteel.Shaded(leaf % 2 ? 0.8f : 1.15f));
    }
    // These clamps sit just beyond the ends of the shortest leaf, and are deep enough to wrap the
    // three that reach this far.
    for (const float share : {0.27f, 0.73f}) {
        spring += Box({0.07f, 0.056f, 0.045f}).With(kRed).At(along(share) - kUp * 0.014f);
    }
    return spring + Box({0.076f, 0.066f, 0.15f}).With(kChassisBlack).At(along(0.5f) - kUp * 0.018f);
}

Shape PropellerShaft(Vec3 from, Vec3 to) {
    const float length = glm::distance(from, to);
    const Shape tube =
        Lathe({{0.02f, 0.08f}, {0.033f, 0.13f}, {0.033f, length - 0.13f}, {0.02f, length - 0.08f}}, 10).With(kRed);
    // The second joint spans the other way, so that its flange faces outwards at `to`. Both joints
    // reach 0.093 inwards and so hide the tube's ends, which begin at 0.08.
    return Spanning(tube + UniversalJoint(), from, to) + Spanning(UniversalJoint(), to, from);
}

Shape RearAxle(float halfLength) {
    const Contour tube{{0.075f, 0.06f},
                       {0.04f, 0.2f},
                       {0.036f, halfLength - 0.012f},
                       {0.075f, halfLength - 0.01f},
                       {0.075f, halfLength}};
    Shape axle = Lathe(tube, 10).Along(kRight).Paired();
    axle += Spindle({{0.11f, -0.06f}, {0.115f, 0.03f}, {0.085f, 0.1f}, {0.048f, 0.17f}, {0.042f, 0.22f}}, 14);
    axle += Box({0.07f, 0.07f, 0.09f}).At({halfLength - 0.13f, -0.04f, 0}).Paired();
    const Shape cover = Spindle({{0.03f, -0.105f}, {0.062f, -0.072f}, {0.118f, -0.072f}, {0.118f, -0.06f}}, 14);
    return axle.With(kChassisBlack) + cover.With(kAluminium);
}

Shape Subframe(float halfWidth) {
    const Shape rail = BevelledBox({0.07f, 0.075f, 0.5f}, 0.01f).At({halfWidth, 0.01f, 0.11f}) +
                       Beam({halfWidth, 0.03f, 0.32f}, {halfWidth + 0.04f, 0.24f, 0.36f}, {0.05f, 0.05f}) +
                       Beam({halfWidth, 0.015f, -0.115f}, {halfWidth + 0.05f, 0.25f, -0.36f}, {0.06f, 0.06f});
    // The tower's head and the rubber mount have fixed places, so a change of halfWidth moves the
    // rails but not the points that carry the engine.
    const Shape tower = Beam({halfWidth, 0.03f, 0.03f}, {0.175f, 0.185f, 0.03f}, {0.07f, 0.035f});
    const Shape mount = Rod({0.18f, 0.18f, 0.03f}, {0.135f, 0.225f, 0.03f}, 0.034f).With(kRubber);
    const Shape members = BevelledBox({halfWidth * 2, 0.07f, 0.09f}, 0.01f).At({0, 0, 0.315f}) +
                          BevelledBox({halfWidth * 2, 0.04f, 0.12f}, 0.01f).At({0, -0.015f, 0.08f});
    return ((rail + tower).Paired() + members).With(kChassisBlack) + mount.Paired();
}

Shape SteeringRack(Vec3 tip, Vec3 column) {
    constexpr float kHousingEnd = 0.22f, kGaiterEnd = 0.33f;
    Contour gaiter;
    for (int fold = 0; fold < 6; ++fold) {
        // Six rings alternate between wide and narrow to make the folds. They are 0.022 apart, and
        // the last is a narrow one at kGaiterEnd, where the rod comes out.
        gaiter.emplace_back(fold % 2 ? 0.018f : 0.029f, Blend(kHousingEnd, kGaiterEnd, fold / 5.f));
    }
    const Shape side = Lathe(gaiter, 8).Along(kRight).With(kRubber) +
                       Rod({kGaiterEnd, 0, 0}, tip, 0.009f, 6).With(kSteel) + Sphere(0.02f, 6).With(kBlack).At(tip) +
                       Box({0.05f, 0.06f, 0.06f}).With(kDarkSteel).At({0.08f, 0, 0});
    // The pinion lies on the left half of the rack and leans towards the column, which therefore
    // must not coincide with it.
    const Vec3 pinion{-0.19f, 0, 0}, up = DirectionOf(column - pinion);
    // The column comes out of its housing, not out of the housing's end.
    return side.Paired() + Rod(-kRight * kHousingEnd, kRight * kHousingEnd, 0.023f).With(kAluminium) +
           Rod(pinion, pinion + up * 0.09f, 0.027f).With(kAluminium) +
           Rod(pinion + up * 0.03f, column, 0.011f, 6).With(kBlack);
}

Shape ExhaustPipe(const Path& path) {
    // The path needs at least two points, as the flange takes its direction from the first two.
    return Tube(Bent(path, 0.08f), 0.024f).With(kSteel) +
           Spanning(Cylinder(0.042f, 0.012f, 8).With(kDarkSteel), path[0], path[1]);
}

Shape Hose(const Path& path) {
    const Shape clip = Cylinder(0.022f, 0.012f, 6).With(kChrome).At({0, 0.012f, 0});
    // The second clip is aimed backwards from the last point, so both lie inside the hose's ends.
    return Tube(Bent(path, 0.06f), 0.018f, 6).With(kRubber) + Spanning(clip, path[0], path[1]) +
           Spanning(clip, path.back(), path[path.size() - 2]);
}

Shape Muffler(float length) {
    const float half = length / 2;
    const Shape drum = Spindle({{0.03f, -half}, {0.062f, 0.015f - half}, {0.062f, half - 0.015f}, {0.03f, half}}, 12);
    const Shape bands = Spindle({{0.065f, -0.012f}, {0.065f, 0.012f}}, 12).At({0, 0, half * 0.55f}).Paired(kForward);
    // The scaling makes the drum and bands oval. The tailpipe is added afterwards and stays round,
    // and its dark disc lies 0.001 beyond the pipe's end so that the two don't share a plane.
    return (drum.With(kSteel) + bands.With(kDarkSteel)).Scaled({1.4f, 1, 1}) +
           Rod({0, 0, -half}, {0, 0, -half - 0.16f}, 0.029f, 10).With(kChrome) +
           Spot(0.024f, 10).With(kCavity).Along(-kForward).At({0, 0, -half - 0.161f});
}

Shape FuelTank(Vec3 size) {
    Shape tank = BevelledBox(size, 0.04f, 2).With(Satin(0x5d6f62));
    tank += BevelledBox({size.x + 0.024f, 0.008f, size.z + 0.024f}, 0.003f).With(Satin(0x5d6f62));
    // The outline is 0.008 larger than the tank in both directions, so the strap stands 0.004
    // proud all round.
    const Shape strap = ExtrudeSide(RoundedRectangle({size.z + 0.008f, size.y + 0.008f}, 0.04f, 2), 0.04f);
    tank += strap.With(kDarkSteel).At({size.x * 0.2f, 0, 0}).Paired();
    return tank + Cylinder(0.045f, 0.012f, 8).With(kBrass).At({0, size.y / 2, 0});
}

}  // namespace Mechanical
