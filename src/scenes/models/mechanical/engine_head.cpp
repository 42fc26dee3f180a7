// The cylinder head, and what the engine breathes through.

#include "scenes/models/mechanical/engine_layout.h"
#include "scenes/models/mechanical/fittings.h"
#include "scenes/models/mechanical/mechanical.h"

using namespace Shapes;
using namespace Palette;

namespace Mechanical {
namespace {

// The head is a box twice kHeadSide wide, so its sides lie at x = ±0.1. The port height has to
// stay between kDeck at 0.23 and kHeadTop at 0.325, since the ports and both manifolds are placed
// by it.
constexpr float kHeadSide = 0.1f, kPortHeight = 0.268f;
// The height is the top of the intake plenum: kPortHeight plus half of the plenum's 0.054 gives
// 0.295. Carburettor, air filter and air cleaner all stand on this point, so it must move with the
// plenum.
constexpr Vec3 kIntakeThroat{-0.205f, 0.295f, 0};
constexpr Vec3 kTurbineCentre{0.245f, 0.27f, -0.03f};

/// A manifold's flange against the head's +X side, with a branch from each port to `gather`.
Shape Branches(Vec3 gather, float radius) {
    // The offset is half the flange's thickness, which puts its inner face flush with the head's
    // side.
    Shape manifold = Box({0.012f, 0.052f, 0.46f}).At({kHeadSide + 0.006f, kPortHeight, 0});
    for (const float cylinder : {-1.5f, -0.5f, 0.5f, 1.5f}) {
        const float z = cylinder * kBoreSpacing;
        // The branches end 0.018 apart along Z, at ±0.009 and ±0.027 from `gather`, so they enter
        // the box there side by side instead of meeting in one point.
        const Path path{{kHeadSide, kPortHeight, z}, {0.165f, kPortHeight, z}, gather + kForward * (cylinder * 0.018f)};
        manifold += Tube(Bent(path, 0.04f, 2), radius, 6);
    }
    return manifold;
}

/// A turbocharger's spiral housing around the Z axis.
Shape Snail(float radius) {
    constexpr int kSteps = 10;
    std::vector<Path> sections;
    // Eleven sections for ten steps: the last is back at the first one's angle, a full turn later,
    // but with the widest bore.
    for (int step = 0; step <= kSteps; ++step) {
        const float share = float(step) / kSteps, bore = radius * Blend(0.24f, 0.42f, share);
        const Quat turn = AroundAxis(kForward, share * 360);
        Path& section = sections.emplace_back();
        for (const Vec2 point : Circle(bore, 6))
            section.push_back(turn * Vec3(radius * 0.5f + bore + point.x, 0, point.y));
    }
    // This is the centre of the last section, 0.5 + 0.42 of the radius out, and the rod below has
    // that section's bore, so the outlet carries on from the end of the spiral.
    const Vec3 mouth{radius * 0.92f, 0, 0};
    return Loft(sections, 70) + Rod(mouth, mouth + kUp * radius, radius * 0.42f, 8) +
           Spindle({{radius * 0.7f, -radius * 0.25f}, {radius * 0.7f, radius * 0.25f}}, 8);
}

}  // namespace

Shape CylinderHead() {
    Shape head = BevelledBox({kHeadSide * 2, kHeadTop - kDeck, 0.5f}, 0.008f).At({0, (kDeck + kHeadTop) / 2, 0});
    // The fins are narrower than the head but 0.016 longer, so they show only at its two ends,
    // where they stand out by 0.008.
    head += Box({0.16f, 0.006f, 0.516f}).At({0, kDeck + 0.02f, 0}).Repeated(4, {0, 0.018f, 0});
    head += Rod({0, 0.29f, 0.25f}, {0, 0.29f, 0.28f}, 0.022f);
    // A spot faces +Y, so it is turned to face +X and set 0.001 off the side, clear of the metal
    // behind it. Pairing it below gives the intake side its ports too.
    const Shape port = Spot(0.018f).With(kCavity).Along(kRight).At({kHeadSide + 0.001f, kPortHeight, 0});
    // The offset of 0.022 along Z is the one that Camshaft gives its cams, so a valve lies under
    // each cam. Change the two together.
    const Shape valve = Cylinder(0.013f, 0.018f, 6).With(kBrass).At({0, kHeadTop + 0.006f, 0.022f});
    return head.With(kAluminium) + Box({0.13f, 0.003f, 0.45f}).With(kCastIron).At({0, kHeadTop, 0}) +
           ForEachCylinder(port.Paired() + valve.Paired(kForward));
}

Shape Camshaft() {
    // The shaft is modelled about its own axis and lifted at the end. The bearing blocks reach
    // 0.03 below that axis, so at this height they stand exactly on the head.
    constexpr float kHeight = kHeadTop + 0.03f;
    const Shape lobe = Extrude({{-0.016f, 0}, {-0.01f, -0.014f}, {0.01f, -0.014f}, {0.016f, 0}, {0, 0.027f}}, 0.016f);
    Shape shaft = Rod({0, 0, -0.215f}, {0, 0, 0.215f}, 0.011f, 6).With(kChrome);
    for (int cam = 0; cam < 8; ++cam) {
        const int cylinder = cam / 2;  // Two cams to a cylinder.
        const float z = (static_cast<float>(cylinder) - 1.5f) * kBoreSpacing + (cam % 2 ? 0.022f : -0.022f);
        // Steps of 135 degrees give the eight cams eight different angles, all multiples of 45: 0,
        // 135, 270, 45, 180, 315, 90 and 225.
        shaft += lobe.With(kDarkSteel).Turned({0, 0, cam * 135.f}).At({0, 0, z});
    }
    // The three bearings stand at z = -0.11, 0 and 0.11, midway between neighbouring cylinders and
    // so clear of the cams.
    shaft +=
        Box({0.1f, 0.044f, 0.034f}).With(kAluminium).At({0, -0.008f, -kBoreSpacing}).Repeated(3, {0, 0, kBoreSpacing});
    shaft += Extrude(Cog(0.027f, 0.034f, 9), 0.01f).With(kBrass).At({0, 0, 0.215f});
    return shaft.At({0, kHeight, 0});
}

Shape ValveCover(Colour enamel) {
    const Surface paint = kRed.Coloured(enamel);
    // The top has to clear the camshaft's gear, which reaches 0.034 above the shaft, to y = 0.389;
    // this is 0.403.
    constexpr float kTop = kHeadTop + 0.078f;
    // The box reaches down to 0.303, below the head's top, so no gap can show at the joint.
    Shape cover = BevelledBox({0.15f, 0.1f, 0.48f}, 0.02f, 2).With(paint).At({0, kTop - 0.05f, 0});
    cover += Box({0.168f, 0.01f, 0.494f}).With(paint).At({0, kHeadTop + 0.005f, 0});
    cover += Box({0.006f, 0.008f, 0.17f}).With(kChrome).At({-0.039f, kTop, -0.01f}).Repeated(4, {0.026f, 0, 0});
    return cover + Cylinder(0.025f, 0.018f, 10).With(kBlack.Masked()).At({0, kTop + 0.006f, 0.185f});
}

Shape SparkPlugs() {
    const Vec3 seat{0.09f, kHeadTop - 0.008f, 0}, cap = seat + Vec3(0.026f, 0.05f, 0);
    const Shape plug = Rod(seat, Blend(seat, cap, 0.7f), 0.008f, 6).With(kWhite) +
                       Rod(Blend(seat, cap, 0.7f), cap + (cap - seat) * 0.2f, 0.011f, 6).With(kRubber);
    const Vec3 distributor{0.11f, kHeadTop + 0.035f, -0.235f};
    Shape ignition = ForEachCylinder(plug) + Cone(0.026f, 0.022f, 0.07f, 8).With(kRust).At(distributor);
    for (int lead = 0; lead < 4; ++lead) {
        // The starts repeat the spacing of ForEachCylinder, from -1.5 to 1.5 bores, because the
        // leads differ in shape and can't be made by repeating one.
        const Vec3 start = cap + kForward * ((lead - 1.5f) * kBoreSpacing), end = distributor + kUp * 0.03f;
        // Each lead bows 0.008 further out than the one before, which keeps the four apart on
        // their way to the shared end.
        const Vec3 bow = (start + end) / 2.f + Vec3(lead * 0.008f, 0.022f, 0);
        ignition += Tube(Spline({start, bow, end}, 2), 0.0035f, 4).With(kBlue.Masked());
    }
    return ignition;
}

Shape Injectors() {
    // The seat is the same as in SparkPlugs, so an injector fills the place of a plug.
    const Vec3 seat{0.09f, kHeadTop - 0.008f, 0}, top = seat + Vec3(0.018f, 0.055f, 0);
    const Shape injector = Rod(seat, top, 0.011f, 6).With(kDarkSteel) + Sphere(0.014f, 6).With(kBrass).At(top);
    // The rail is a single rod through the four tops, so it is added after the injectors have been
    // repeated.
    return ForEachCylinder(injector) + Rod(top - kForward * 0.22f, top + kForward * 0.2f, 0.007f, 6).With(kCopper);
}

Shape IntakeManifold() {
    // Branches only builds toward +X, so the plenum's x is negated here and the finished manifold
    // is mirrored back, which brings the plenum under kIntakeThroat.
    const Vec3 plenum{-kIntakeThroat.x, kPortHeight, 0};
    return (Branches(plenum, 0.018f) + BevelledBox({0.07f, 0.054f, 0.12f}, 0.01f).At(plenum))
        .With(kAluminium)
        .Mirrored();
}

Shape ExhaustManifold() {
    // The turbine's outlet points down at x = 0.199 and ends at y = 0.22, just inside this box,
    // whose top is at 0.225. Moving either the collector or kTurbineCentre alone would part them.
    const Vec3 collector{0.2f, 0.205f, kTurbineCentre.z};
    return (Branches(collector, 0.017f) + BevelledBox({0.07f, 0.04f, 0.1f}, 0.01f).At(collector))
        .With(Metal(0x8f6a52, 0.35f));
}

Shape Carburettor() {
    Shape body = Box({0.066f, 0.012f, 0.1f}).At({0, 0.006f, 0}) +
                 Cylinder(0.025f, 0.066f, 8).At({0, 0.04f, 0.023f}).Paired(kForward) +
                 BevelledBox({0.04f, 0.042f, 0.07f}, 0.008f).At({-0.036f, 0.036f, 0});
    const Shape lever = Box({0.03f, 0.04f, 0.006f}).With(kSteel).At({0.005f, 0.03f, 0.055f});
    // The barrels end at 0.073, so the dark openings lie 0.001 above them. The air filter's plate,
    // from 0.072 up, covers both.
    const Shape throats = Spot(0.019f).With(kCavity).At({0, 0.074f, 0.023f}).Paired(kForward);
    return (body.With(kBrass) + lever + throats).At(kIntakeThroat);
}

Shape AirFilter() {
    // The cog is extruded along Z and then stood upright. It spans 0.006 to 0.042, from the top of
    // the plate to just inside the lid.
    Shape filter = Extrude(Cog(0.092f, 0.102f, 16), 0.036f).Turned({90, 0, 0}).With(Matt(0xe8b04a)).At({0, 0.024f, 0});
    filter += Cylinder(0.108f, 0.006f, 18).With(kBlack).At({0, 0.003f, 0});
    filter += Lathe({{0.11f, 0.041f}, {0.104f, 0.05f}, {0.03f, 0.056f}}, 18).With(kChrome.Paintable());
    filter += Box({0.036f, 0.012f, 0.008f}).With(kBrass).At({0, 0.061f, 0});
    return filter.At(kIntakeThroat + kUp * 0.072f);
}

Shape AirCleaner() {
    constexpr float kHeight = 0.072f;
    Shape drum = Spindle({{0.04f, -0.13f}, {0.058f, -0.115f}, {0.058f, 0.1f}, {0.025f, 0.125f}, {0.03f, 0.19f}}, 12);
    drum = drum.With(kBlack) + Spindle({{0.061f, 0.04f}, {0.061f, 0.06f}}, 12).With(kChrome).Paired(kForward) +
           Spot(0.024f).With(kCavity).Along(kForward).At({0, 0, 0.191f});
    // The stem runs up to the drum's axis, so its end is hidden inside the drum.
    return (drum.At({0, kHeight, 0}) + Rod(kZero, kUp * kHeight, 0.028f).With(kRubber)).At(kIntakeThroat);
}

Shape Turbine(int stage) {
    const std::array housings{kAluminium, kBlue, kChrome.Coloured(0xf0c85a).Paintable()};
    // There must be one housing for each stage, or the lookup below could miss.
    static_assert(housings.size() == kTurbineStages);
    // A stage outside 0 to 2 gives an empty shape, and this has to come before `housings.at`,
    // which would throw.
    if (stage < 0 || stage >= kTurbineStages) return {};
    constexpr float kCompressorZ = 0.095f, kInletZ = kCompressorZ + 0.05f;
    const float radius = 0.052f + 0.008f * stage;
    Shape turbine = (Snail(0.05f).Turned({0, 0, 180}) + Rod(kZero, -kForward * 0.06f, 0.028f)).With(kCastIron);
    turbine += Spindle({{0.034f, 0.015f}, {0.022f, 0.035f}, {0.022f, 0.06f}, {0.036f, 0.078f}}, 8).With(kCopper);
    // The compressor blows toward the engine, through a hose.
    const Vec3 mouth{-radius, radius * 0.92f, kCompressorZ};
    turbine += Snail(radius).Turned({0, 0, 90}).With(housings.at(stage)).At(kForward * kCompressorZ);
    // The far end is the same for every stage. With kTurbineCentre added it is at x = 0.095, just
    // within the head's side, so a larger compressor still connects.
    turbine += Hose({mouth, {-0.11f, mouth.y - 0.008f, mouth.z}, {-0.15f, 0.035f, mouth.z}});
    turbine += Spindle({{radius * 0.55f, kCompressorZ}, {radius * 0.55f, kInletZ - 0.012f}, {radius * 0.66f, kInletZ}})
                   .With(kAluminium);
    if (stage == 0) {
        const Shape vanes =
            Spot(radius * 0.56f, 12).With(kCavity) + Box({radius, 0.002f, 0.005f}).With(kSteel).Around(kUp, 3);
        turbine += vanes.Along(kForward).At({0, 0, kInletZ + 0.001f});
    } else {
        // The filter grows with the stage: it ends at z = 0.225 for stage 1 and at 0.255 for stage
        // 2.
        const float end = kInletZ + 0.05f + 0.03f * stage;
        turbine += Loft({Section(Cog(radius * 0.78f, radius * 0.9f, 12), kForward * kInletZ),
                         Section(Cog(radius * 0.55f, radius * 0.65f, 12), kForward * end)})
                       .With(kRed.Masked());
        turbine += Spindle({{radius * 0.67f, end}, {radius * 0.55f, end + 0.01f}}).With(kChrome);
    }
    if (stage == 2) {
        turbine += Rod({0.066f, 0.075f, 0.06f}, {0.066f, 0.075f, 0.105f}, 0.024f).With(kRed) +
                   Rod({0.066f, 0.075f, 0.06f}, {0.035f, 0.04f, 0}, 0.004f, 4).With(kChrome);
    }
    return turbine.At(kTurbineCentre);
}

}  // namespace Mechanical
