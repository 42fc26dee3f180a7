/*
 * Builds the instrument panel and the steering wheel in the car's space. Both hang on the design's
 * steering wheel centre: FasciaZ derives the plane of the fascia from it, and the padded top, trim
 * strip, gear lever and dials are placed from that plane and the belt line. The sets of dials are
 * modelled about their own origin, facing the driver along -Z, and moved into place by
 * MakeInstrumentPanel. Along Z, smaller values are nearer the driver, which decides which of two
 * thin layers is seen.
 */
#include "scenes/models/body/parts.h"

namespace Bodywork {

using namespace Shapes;
using namespace Palette;

namespace {

constexpr Surface kPadding = Satin(0x2a2a2d).Masked();
constexpr Surface kNeedle = Lamp(0xff5a2a, 0.5f);
constexpr float kColumnPitch = 22;  ///< Degrees below level, away from the driver.

/// Z of the face that the driver looks at.
float FasciaZ(const Form& form) { return form.size.steeringWheel.z + 0.17f; }

/// Facing -Z from the origin.
Shape Dial(float radius, const Surface& face, const Surface& marks, float needleDegrees) {
    // Modelled with a radius of about 1 and scaled at the end, so the small gaps between face,
    // marks and needle shrink along with the dial.
    Shape dial = (Lathe({{1.12f, -0.2f}, {1.08f, 0.12f}, {0.98f, 0.04f}}, 12, 70).With(kChrome) +
                  Cylinder(0.98f, 0.12f, 12).With(face))
                     .Along(-kForward);
    // Nine marks, 30 degrees apart, from -120 to 120. Each is moved out to 0.76 first and then
    // turned, which swings it round the dial's centre. A needle at 0 degrees points straight up,
    // like the middle mark.
    for (int mark = -4; mark <= 4; ++mark) {
        dial += Sheet({0.08f, 0.22f}).With(marks).At({0, 0.76f, -0.08f}).Turned({0, 0, 30.f * mark});
    }
    return (dial + Sheet({0.08f, 0.85f}).With(kNeedle).At({0, 0.3f, -0.1f}).Turned({0, 0, needleDegrees}))
        .Scaled(radius);
}

Shape DarkDial(float radius, float needle) { return Dial(radius, kCavity, Lamp(0xf2f0e6, 0.4f), needle); }
Shape PaleDial(float radius, float needle) { return Dial(radius, Lamp(0xf4ecd4, 0.25f), kCavity, needle); }

/// The padded top, from door to door and forward to the foot of the windscreen.
Shape Scuttle(const Form& form) {
    std::vector<Path> sections;
    const float z = FasciaZ(form), belt = form.size.belt;
    for (const float share : {-1.f, -0.6f, -0.2f, 0.2f, 0.6f, 1.f}) {
        const float x = share * (form.lining - 0.018f);
        // The foot of the windscreen is looked up for each section, since the screen is bowed and
        // its corners lie further back than its middle.
        const Vec3 foot = form.upper.wall.At({form.upper.Across(kFront, x), form.upper.bottom}).position;
        const float front = foot.z - 0.035f, top = foot.y + 0.012f;
        // The sections must all have the same number of points in the same order for the loft to
        // join them. The lip at z - 0.024 overhangs the flat face, which runs from 0.035 to 0.17
        // below the belt and has to hold the fascia strip.
        sections.push_back({{x, top, front},
                            {x, top + 0.008f, z + 0.02f},
                            {x, top - 0.004f, z - 0.022f},
                            {x, belt - 0.025f, z - 0.024f},
                            {x, belt - 0.035f, z},
                            {x, belt - 0.17f, z},
                            {x, belt - 0.23f, z + 0.06f},
                            {x, belt - 0.23f, front}});
    }
    return Loft(sections, 50).With(kPadding);
}

/// The strip across the fascia with its vents, glovebox catch and radio, about the fascia's middle.
Shape Fascia(const Form& form, const Surface& surface) {
    const float half = form.lining - 0.04f;
    const Shape vent =
        (Cylinder(0.034f, 0.012f, 8).With(kChrome) + Cylinder(0.027f, 0.016f, 8).With(kCavity)).Along(kForward);
    const Shape knob = Cylinder(0.011f, 0.04f, 6).With(kChrome).Along(kForward);
    // The layers step toward the driver so that none is buried: the strip's face is at -0.006, the
    // radio's at -0.012 and its lit display at -0.014.
    return Box({2 * half, 0.11f, 0.012f}).With(surface) + vent.At({half - 0.05f, 0, -0.006f}).Paired() +
           Box({0.2f, 0.055f, 0.024f}).With(kCavity) +
           Sheet({0.11f, 0.022f}).With(Lamp(0x9fd6a0, 0.4f)).At({0, 0, -0.014f}) +
           knob.At({0.078f, 0, -0.004f}).Paired() + Box({0.07f, 0.012f, 0.03f}).With(kChrome).At({0.38f, 0.025f, 0});
}

/// A hooded housing for dials, its face at the origin.
Shape Binnacle(Vec2 size) {
    const Contour outline = RoundedRectangle(size, 0.045f, 2), inner = Inset(outline, 0.01f);
    // The second and third sections share one Z, which makes the flat rim. It stands 0.025 nearer
    // the driver than the face, so dials set at -0.003 lie in a recess.
    return Loft({Section(inner, kZero), Section(inner, {0, 0, -0.025f}), Section(outline, {0, 0, -0.025f}),
                 Section(Inset(outline, 0.012f), {0, -0.015f, 0.14f})},
                50)
        .With(kPadding);
}

/// Dials in their own housings, with +X toward the middle of the car and the origin before the driver.
Shape StockDials() {
    return Binnacle({0.36f, 0.15f}) + DarkDial(0.054f, 100).At({-0.1f, 0, -0.003f}) +
           DarkDial(0.054f, 70).At({0.1f, 0, -0.003f}) + DarkDial(0.028f, -30).At({0, 0.018f, -0.003f});
}

Shape TouringDials() {
    Shape dials = Binnacle({0.3f, 0.15f}) + PaleDial(0.056f, 95).At({0.068f, 0, -0.003f}).Paired();
    for (int i = 0; i < 3; ++i) {
        const Shape pod = Cone(0.046f, 0.025f, 0.12f, 10).With(kPadding).Along(kForward).At({0, 0, 0.062f});
        // Turned before it is moved, so each pod swivels about its own centre. The needles stand
        // at 40, 5 and -30 degrees.
        dials += (pod + PaleDial(0.036f, 40.f - 35 * i)).Turned({0, 18, 0}).At({0.27f + 0.1f * i, 0.065f, 0.01f});
    }
    return dials;
}

Shape RacingDials() {
    Shape dials = Binnacle({0.34f, 0.13f}) + Sheet({0.29f, 0.085f}).With(kCavity).At({0, 0, -0.002f});
    for (int bar = 0; bar < 10; ++bar) {
        // The bars grow from 0.014 to 0.068. Adding half the height to -0.035 keeps their feet
        // level, and -0.117 centres the row, being half of nine steps of 0.026. Bars 6 and 7 are
        // amber, 8 and 9 red.
        const float height = 0.014f + 0.006f * bar;
        dials += Sheet({0.019f, height})
                     .With(Lamp(bar < 6   ? 0x45e0c0
                                : bar < 8 ? 0xffc832
                                          : 0xff4030,
                                0.8f))
                     .At({0.026f * bar - 0.117f, height / 2 - 0.035f, -0.004f});
    }
    const Shape can = Cylinder(0.068f, 0.09f, 12).With(kAluminium.Masked()).Along(kForward).At({0, 0, 0.047f});
    const Shape toggle = Box({0.02f, 0.04f, 0.03f}).With(kRed.Masked()).Repeated(4, {0.04f, 0, 0});
    return dials + (can + PaleDial(0.06f, 60)).Turned({0, 16, 0}).At({0.26f, 0.09f, 0}) +
           toggle.At({0.32f, -0.17f, 0.02f});
}

Shape GearLever(const Form& form) {
    // The tunnel rises 0.24 above the floor's underside, so the lever's foot stands 0.02 over it.
    const Vec3 foot{0, form.size.floor + 0.26f, FasciaZ(form) - 0.06f};
    const Vec3 knob{0, form.size.belt - 0.2f, foot.z - 0.09f};
    return Cone(0.055f, 0.015f, 0.06f, 8).With(kRubber).At(foot + kUp * 0.025f) +
           Rod(foot, knob, 0.007f, 5).With(kChrome) + Sphere(0.024f, 8).With(kBlack.Masked()).At(knob) +
           BoxBetween({-0.11f, foot.y, FasciaZ(form) + 0.03f}, {0.11f, form.size.belt - 0.18f, FasciaZ(form) + 0.16f})
               .With(kPadding);
}

}  // namespace

Piece MakeInstrumentPanel(const Form& form, int variant) {
    const std::array fascias{kDarkWood.Coloured(0x7d4a26).Masked(), kAluminium.Masked(), kRed.Shaded(0.85f)};
    // One variant indexes both arrays, so they must grow together; `at` throws std::out_of_range
    // past the end.
    const Shape dials = std::array{StockDials, TouringDials, RacingDials}.at(variant)();
    const float z = FasciaZ(form), belt = form.size.belt;
    // The dials stand at z - 0.032, just nearer the driver than the scuttle's lip at z - 0.024,
    // which would otherwise cover them.
    return {Scuttle(form) + Fascia(form, fascias.at(variant)).At({0, belt - 0.1f, z - 0.002f}) + GearLever(form) +
            dials.At({form.size.steeringWheel.x, belt + 0.005f, z - 0.032f})};
}

Piece MakeSteeringWheel(const Form& form) {
    constexpr float kRadius = 0.175f;
    // Bodies with chrome brightwork get a wooden rim. Of the four designs only the hatchback has
    // none, and gets leather.
    const Surface rim = form.brightwork == kChrome ? kDarkWood.Coloured(0x7d4a26).Masked() : kBlackLeather;
    Shape wheel = Torus(kRadius, 0.015f, 20, 6).With(rim).Along(kForward);
    // There is no spoke at 0 degrees, so the upper half stays open. The inner ends lie 0.04
    // further from the driver than the rim, which dishes the wheel.
    for (const float degrees : {90.f, 180.f, 270.f}) {
        wheel += Beam({0, 0.02f, 0.04f}, {0, kRadius, 0}, {0.032f, 0.006f})
                     .With(kAluminium.Masked())
                     .Turned({0, 0, degrees});
    }
    // The column is 0.24 long. Tilted by 22 degrees it reaches about 0.22 forward, past the fascia
    // 0.17 away, so its end is hidden.
    wheel += Lathe({{0.03f, 0.012f}, {0.044f, 0.025f}, {0.04f, 0.06f}, {0.026f, 0.08f}, {0.026f, 0.24f}}, 10)
                 .With(kBlackLeather)
                 .Along(kForward) +
             Cylinder(0.018f, 0.006f, 8).With(kChrome).Along(kForward).At({0, 0, 0.011f});
    // The same tilt serves the shape and the hinge's axis; if they differed, the wheel would
    // wobble as it turned.
    const Quat tilt = FromAngles({kColumnPitch, 0, 0});
    return {.solid = wheel.Rotated(tilt).At(form.size.steeringWheel),
            .origin = form.size.steeringWheel,
            .hinge = Hinge{tilt * kForward, 0}};
}

}  // namespace Bodywork
