// The engine's bottom end, and what hangs on it.

#include "scenes/models/mechanical/engine_layout.h"
#include "scenes/models/mechanical/fittings.h"
#include "scenes/models/mechanical/mechanical.h"

using namespace Shapes;
using namespace Palette;

namespace Mechanical {
namespace {

// The plane shared by the belt and the pulleys of crank, fan and alternator. Moving one of them
// alone would take it out of line.
constexpr float kBeltZ = 0.285f;
constexpr Vec3 kAlternatorPulley{-0.2f, 0.085f, kBeltZ};
constexpr Vec3 kFanPulley{0, 0.16f, kBeltZ};

// The middle ring is 0.008 smaller than the rims, which forms the groove for the belt.
Shape Pulley(float radius) {
    return Spindle({{radius, -0.012f}, {radius - 0.008f, 0}, {radius, 0.012f}}, 12).With(kSteel);
}

Shape Belt() {
    Path path;
    // Adds the arc where the belt lies on one pulley. The straight runs come from joining the end
    // of one arc to the start of the next.
    const auto wrap = [&](Vec3 centre, float radius, float from, float to) {
        for (const Vec2 point : Arc(centre, radius, from, to, 3)) path.emplace_back(point, kBeltZ);
    };
    // The arcs go anticlockwise, and each begins at the angle where the last one ended, so the
    // straight runs leave the pulleys nearly at a tangent. 240 is the same direction as -120,
    // which closes the loop after one full turn. The radii are 0.002 to 0.003 less than those of
    // the pulleys, so the belt sinks into the grooves.
    wrap(kZero, 0.066f, -120, 5);
    wrap(kFanPulley, 0.047f, 5, 108);
    wrap(kAlternatorPulley, 0.032f, 108, 240);
    return Hoop(path, 0.008f, 4).With(kRubber);
}

}  // namespace

Shape EngineBlock(Colour enamel) {
    const Surface paint = Satin(0).Coloured(enamel);
    const Contour section{{-0.135f, -0.02f}, {0.135f, -0.02f}, {0.135f, 0.03f},  {0.095f, 0.09f},
                          {0.095f, kDeck},   {-0.095f, kDeck}, {-0.095f, 0.09f}, {-0.135f, 0.03f}};
    Shape block = Extrude(section, 0.5f, 0.008f);
    // Five plates, 0.018 wider than the upper block on each side, show as level ribs.
    block += Box({0.226f, 0.008f, 0.46f}).At({0, 0.11f, 0}).Repeated(5, {0, 0.023f, 0});
    const Shape rib = Extrude({{0.09f, -0.015f}, {0.142f, -0.015f}, {0.142f, 0.035f}, {0.1f, 0.1f}}, 0.012f);
    block += rib.At({0, 0, -0.22f}).Repeated(5, {0, 0, kBoreSpacing}).Paired();
    block += Spindle({{0.058f, 0.25f}, {0.05f, 0.262f}, {0.02f, 0.272f}}, 10).At({0, kFanPulley.y, 0});
    // The dark discs that stand for the bores lie 0.001 above the steel plate on the deck, or the
    // plate would cover them.
    return block.With(paint) + Box({0.176f, 0.003f, 0.482f}).With(kSteel).At({0, kDeck, 0}) +
           ForEachCylinder(Spot(0.044f, 14).With(kCavity).At({0, kDeck + 0.0025f, 0}));
}

Shape Crankshaft() {
    // The arc is centred on 270 degrees and forms the counterweight below the shaft. The two
    // points added at the top, right then left, continue its direction round to the crankpin.
    Contour web = Arc(kZero, 0.078f, 205, 335, 4);
    web.insert(web.end(), {{0.022f, 0.06f}, {-0.022f, 0.06f}});
    const Shape crank = Extrude(web, 0.016f).With(kDarkSteel).At({0, 0, 0.026f}).Paired(kForward) +
                        Rod({0, 0.04f, -0.02f}, {0, 0.04f, 0.02f}, 0.02f, 6).With(kChrome);
    const Shape outer = crank.At({0, 0, kBoreSpacing * 1.5f});
    // The inner pair of throws is turned by half a circle, so their pins are at the bottom when
    // the outer two are at the top.
    const Shape inner = crank.Turned({0, 0, 180}).At({0, 0, kBoreSpacing * 0.5f});
    const Shape journals = Rod({0, 0, -0.245f}, {0, 0, -0.195f}, 0.024f).Repeated(5, {0, 0, kBoreSpacing});
    return (outer + inner).Paired(kForward) + (journals + Rod({0, 0, 0.24f}, {0, 0, kBeltZ}, 0.018f)).With(kChrome) +
           Pulley(0.068f).At({0, 0, kBeltZ}) + Spindle({{0.045f, -0.262f}, {0.045f, -0.245f}}, 10).With(kSteel);
}

Shape Pistons() {
    // Crowns stand 0.03 above the deck, so the piston tops show over the block.
    constexpr float kCrown = kDeck + 0.03f;
    Shape piston = Lathe({{0.041f, kCrown - 0.075f}, {0.041f, kCrown}}, 12).With(kAluminium);
    piston += Cylinder(0.0422f, 0.008f, 12).With(kDarkSteel).At({0, kCrown - 0.014f, 0});
    piston += Box({0.024f, 0.15f, 0.014f}).With(kBrass).At({0, 0.115f, 0});
    piston += Spindle({{0.032f, -0.011f}, {0.032f, 0.011f}}, 8).With(kBrass).At({0, 0.02f, 0});
    return ForEachCylinder(piston);
}

Shape OilPan() {
    // Z runs first here and height second: the pan is shallow towards the front and drops to its
    // sump behind z = -0.04.
    const Contour side{{-0.24f, -0.05f}, {0.24f, -0.05f},   {0.22f, -0.11f},
                       {0.02f, -0.12f},  {-0.04f, -0.195f}, {-0.235f, -0.195f}};
    Shape pan = ExtrudeSide(side, 0.22f, 0.016f) + BevelledBox({0.27f, 0.042f, 0.5f}, 0.005f).At({0, -0.041f, 0});
    pan += Box({0.006f, 0.016f, 0.16f}).At({-0.075f, -0.197f, -0.14f}).Repeated(6, {0.03f, 0, 0});
    return pan.With(kAluminium) + Rod({0.1f, -0.14f, -0.16f}, {0.122f, -0.14f, -0.16f}, 0.013f, 6).With(kBrass);
}

Shape Flywheel() {
    // The toothed ring begins at z = -0.262, where the crankshaft's rear flange ends. The disc and
    // its dark centre follow further back, each a little beyond the last.
    return Extrude(Cog(0.128f, 0.138f, 20), 0.012f).With(kDarkSteel).At({0, 0, -0.268f}) +
           Spindle({{0.116f, -0.292f}, {0.12f, -0.272f}}, 16).With(kSteel) +
           Spot(0.02f).With(kCavity).Along(-kForward).At({0, 0, -0.293f});
}

Shape Alternator() {
    Shape body =
        Spindle({{0.035f, -0.145f}, {0.056f, -0.13f}, {0.056f, -0.04f}, {0.02f, -0.015f}}, 12).With(kAluminium);
    body += Spindle({{0.058f, -0.1f}, {0.058f, -0.07f}}, 12).With(kBlack);
    body += Sheet({0.01f, 0.022f}).With(kCopper).Turned({90, 0, 0}).At({0, 0.0565f, -0.115f}).Around(kForward, 12);
    body += Box({0.09f, 0.016f, 0.1f}).With(kDarkSteel).At({0.06f, 0.05f, -0.085f});
    // Modelled with its pulley on the origin and the body behind it, so one move puts the pulley
    // in the belt's plane.
    return (body + Pulley(0.034f)).At(kAlternatorPulley);
}

Shape FanAndBelt() {
    const Contour blade{{-0.014f, 0.02f}, {0.014f, 0.02f}, {0.036f, 0.125f}, {0.02f, 0.145f}, {-0.03f, 0.138f}};
    // Each blade is twisted about its own length first and copied round the hub afterwards. In the
    // other order the whole fan would tilt instead of its blades getting pitch.
    const Shape fan = Extrude(blade, 0.004f).Turned({0, 26, 0}).Around(kForward, 6).With(kYellow).At({0, 0, 0.055f});
    const Shape hub = Spindle({{0.02f, 0.01f}, {0.02f, 0.042f}, {0.034f, 0.044f}, {0.03f, 0.07f}}, 8).With(kBlack);
    // The belt is added after the move because its path is already in the engine's coordinates.
    return (fan + hub + Pulley(0.05f)).At(kFanPulley) + Belt();
}

Shape Starter() {
    const Shape motor = Spindle({{0.04f, -0.02f}, {0.04f, 0.11f}, {0.03f, 0.125f}}, 10).With(kBlack) +
                        Spindle({{0.025f, -0.06f}, {0.044f, -0.035f}, {0.044f, -0.02f}}, 10).With(kAluminium) +
                        Rod({0, 0.058f, -0.03f}, {0, 0.058f, 0.07f}, 0.022f).With(kBrass);
    // Brings the nose to z = -0.27, within the thickness of the flywheel's toothed ring.
    return motor.At({-0.175f, 0.03f, -0.21f});
}

Shape OilFilter() {
    const Shape can = Lathe({{0.028f, 0}, {0.028f, 0.025f}}, 8).With(kSteel) +
                      Lathe({{0.04f, 0.025f}, {0.04f, 0.1f}, {0.03f, 0.112f}}, 12).With(kOrange) +
                      Cylinder(0.041f, 0.022f, 12).With(kWhite).At({0, 0.06f, 0});
    // Modelled upright, then laid on its side so that it points outwards from the right of the
    // block.
    return can.Along(kRight).At({0.115f, 0.05f, 0.165f});
}

Shape InjectionPump() {
    Shape pump = BevelledBox({0.07f, 0.09f, 0.17f}, 0.01f).With(kAluminium);
    pump += Rod({0, -0.01f, -0.085f}, {0, -0.01f, -0.11f}, 0.034f).With(kBlack);
    // Four outlets, centred on the pump's length from -0.06 to 0.06.
    pump += Rod({0, 0.045f, -0.06f}, {0, 0.075f, -0.06f}, 0.01f, 6).With(kBrass).Repeated(4, {0, 0, 0.04f});
    pump += Box({0.012f, 0.06f, 0.014f}).With(kRed).At({-0.041f, 0.03f, -0.07f});
    return pump.At({-0.15f, 0.12f, 0.035f});
}

Shape Gearbox() {
    // The bell housing starts at z = -0.255 with a radius of 0.165, enough to enclose the
    // flywheel, whose teeth reach 0.138. The case, the tail and the output flange follow in turn,
    // back to z = -0.95.
    Shape box = Spindle({{0.1f, -0.45f}, {0.15f, -0.34f}, {0.15f, -0.275f}, {0.165f, -0.275f}, {0.165f, -0.255f}}, 14);
    box += BevelledBox({0.19f, 0.2f, 0.28f}, 0.025f).At({0, -0.012f, -0.57f});
    box += Box({0.204f, 0.18f, 0.01f}).At({0, -0.015f, -0.66f}).Repeated(3, {0, 0, 0.09f});
    box += Spindle({{0.036f, -0.93f}, {0.045f, -0.84f}, {0.07f, -0.7f}}, 10);
    return box.With(kAluminium) + Box({0.1f, 0.02f, 0.16f}).With(kBlack).At({0, 0.09f, -0.6f}) +
           Spindle({{0.05f, -0.95f}, {0.05f, -0.93f}}, 10).With(kSteel);
}

}  // namespace Mechanical
