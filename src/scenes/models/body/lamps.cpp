/*
 * Builds the grille and the right-hand lamps on the lower wall, and the dark patches that lie
 * behind those lamps. Positions are worked out in the wall's chart by shared helpers, so lamps and
 * sockets stay aligned when a design changes. The round lamp is made at unit size around the
 * origin and only then scaled, aimed and set on the body.
 */
#include "scenes/models/body/parts.h"

namespace Bodywork {

using namespace Shapes;
using namespace Palette;

namespace {

constexpr Surface kGrilleMesh = Matt(0x151618).Masked();
// A bezel reaches 1.14 radii out, so two need 2.28 between centres; this leaves a narrow gap.
constexpr float kTwinSpacing = 2.35f;  ///< In lamp radii.

/// The right-hand headlamps' centres in the lower wall's chart.
Contour HeadlampCentres(const Form& form) {
    const Face& face = form.face;
    Contour centres{{form.lower.Across(kFront, face.lamp.x), face.lamp.y}};
    // Chart positions at the front run from the right-hand side toward the centre line, so the
    // second lamp is the inner one.
    if (face.twinLamps) centres.push_back(centres[0] + Vec2(kTwinSpacing * face.lampRadius, 0));
    return centres;
}

/// The right-hand tail lamp's least corner in the lower wall's chart.
Vec2 TailLampCorner(const Form& form) {
    // Between twin doors and flank the lamp must stand wholly outside the flat part, so its own
    // width is added. Elsewhere it may reach inward over the rear.
    const float outer = form.lower.flat + (form.tail == Tail::TwinDoors ? form.tailLamp.x + 0.01f : 0.05f);
    return Vec2(form.lower.Across(kRear, outer), form.shoulder - 0.045f) - form.tailLamp;
}

Pressing Plate(const Surface& surface, float lift) {
    return {.face = surface, .back = kGrilleMesh, .thickness = 0.01f, .lift = lift, .darkEdge = false};
}

Shape Bezel(const Form& form, const Contour& outline, float height) {
    return form.lower.wall.Surround(outline, {{-0.011f, 0}, {-0.003f, height}, {0.008f, 0.004f}}).With(form.brightwork);
}

}  // namespace

Shape RoundLamp(float radius, const Surface& lens) {
    // Radius and height in units of the lamp's radius. The bowl's last point overlaps the start of
    // the lens, and the two lens parts share the point at 0.62, so the lamp is closed.
    const Contour bowl{{0, -0.65f}, {1.05f, -0.3f}, {1.14f, 0.12f}, {1.04f, 0.27f}, {0.93f, 0.2f}};
    const Shape rim = Lathe({{0.95f, 0.19f}, {0.62f, 0.34f}}, 14).With(lens.Shaded(0.82f));
    const Shape middle = Lathe({{0.62f, 0.34f}, {0, 0.42f}}, 14).With(lens);
    return (Lathe(bowl, 14, 70).With(kChrome) + rim + middle).Scaled(radius).Along(kForward);
}

Shape LampSockets(const Form& form) {
    // Not cut out but laid on: a dark patch without thickness, 2 mm above the skin so that the
    // skin doesn't cover it. The patches are smaller than the lamps and stay hidden behind them.
    const Pressing hole{.face = kCavity, .thickness = 0, .lift = 0.002f};
    Shape sockets =
        form.lower.wall.Panel({Inset(Span(TailLampCorner(form), TailLampCorner(form) + form.tailLamp), 0.02f)}, hole);
    for (const Vec2 centre : HeadlampCentres(form)) {
        sockets += form.lower.wall.Panel({Shifted(Circle(0.8f * form.face.lampRadius, 10), centre)}, hole);
    }
    return sockets;
}

Piece MakeGrille(const Form& form) {
    const Tub& tub = form.lower;
    const Face& face = form.face;
    const Contour outline = form.GrilleOutline(face.grille.x);
    Shape grille = tub.wall.Panel({outline}, Plate(kGrilleMesh, 0.006f)) + Bezel(form, outline, 0.022f);
    // Bars stop short of the inner lamp's bezel. For a lamp at 0.6 with radius 0.1 they end at
    // 0.48, or with twin lamps at 0.6 - 0.355 = 0.245, unless the grille itself is narrower.
    const float reach =
        std::min(face.grille.x - 0.01f, face.lamp.x - face.lampRadius * (face.twinLamps ? kTwinSpacing + 1.2f : 1.2f));
    const Surface bars = form.brightwork == kChrome ? kChrome : kGreyPlastic.Masked();
    for (int bar = 1; bar <= face.bars; ++bar) {
        // Spaces the bars evenly with a gap at top and bottom: three bars lie at -1/4, 0 and 1/4
        // of the height from the middle. Each takes up 40 % of the spacing.
        const float row = face.lamp.y + face.grille.y * (static_cast<float>(bar) / (face.bars + 1) - 0.5f);
        const float half = face.grille.y / (face.bars + 1) * 0.2f;
        grille += tub.wall
                      .Moulding({{tub.Across(kFront, reach), row}, {tub.Across(kFront, -reach), row}},
                                {{-half, 0.012f}, {-half, 0.006f}, {half, 0.006f}, {half / 2, 0.017f}})
                      .With(bars);
    }
    const Contour shield{{0, -0.05f}, {0.036f, -0.015f}, {0.036f, 0.04f}, {-0.036f, 0.04f}, {-0.036f, -0.015f}};
    const Shape badge =
        Extrude(shield, 0.02f).With(kChrome) + Extrude(Inset(shield, 0.008f), 0.026f).With(kRed.Masked());
    return {grille + tub.wall.Carrying(badge.At({0, 0, 0.016f}), {tub.Across(kFront, 0), face.lamp.y})};
}

Piece MakeHeadlamp(const Form& form) {
    Shape lamps;
    for (const Vec2 centre : HeadlampCentres(form)) {
        const Spot spot = form.lower.wall.At(centre);
        // The lamp follows only part of the body's slope. A normal turned 30 degrees aside, about
        // (0.5, 0, 0.87), gives an aim of (0.3, 0, 1), some 17 degrees.
        const Vec3 aim = kForward + Vec3(spot.normal.x, spot.normal.y, 0) * 0.6f;
        lamps += RoundLamp(form.face.lampRadius, kHeadlamp).Rotated(Facing(aim)).At(spot.Lifted(0.018f));
    }
    const Vec2 below{form.lower.Across(kFront, form.face.lamp.x - 0.03f),
                     form.face.lamp.y - form.face.grille.y / 2 - 0.042f};
    const Shape indicator = BevelledBox({0.15f, 0.036f, 0.036f}, 0.01f).With(kAmberLamp);
    // Runs behind the skin and ties the indicator to the outer lamp, so that the piece hangs
    // together when it is off the car.
    const Shape stay = Beam(form.lower.wall.At(below).Lifted(-0.014f),
                            form.lower.wall.At(HeadlampCentres(form)[0]).Lifted(-0.03f), {0.05f, 0.01f});
    return {lamps + form.lower.wall.Carrying(indicator, below) + stay.With(kDarkSteel)};
}

Piece MakeTailLamp(const Form& form) {
    const Vec2 corner = TailLampCorner(form), size = form.tailLamp;
    const bool upright = size.y > size.x;
    // `from` and `to` are shares of the longer side: upward on an upright lamp, outward on a wide
    // or square one.
    const auto lens = [&](float from, float to, const Surface& surface) {
        const Contour outline = upright ? Span(corner + size * Vec2(0, from), corner + size * Vec2(1, to))
                                        : Span(corner + size * Vec2(from, 0), corner + size * Vec2(to, 1));
        return form.lower.wall.Panel({Inset(outline, 0.002f)}, Plate(surface, 0.013f));
    };
    // White takes 18 %, red 54 % and amber 28 %. Every lens is drawn in by 2 mm, which leaves 4 mm
    // between neighbours, and the bezel stands higher than the lenses.
    return {lens(0, 0.18f, Lamp(0xf1ede2, 0.1f)) + lens(0.18f, 0.72f, kRedLamp) + lens(0.72f, 1, kAmberLamp) +
            Bezel(form, Rounded(Span(corner, corner + size), 0.012f, 1), 0.02f)};
}

}  // namespace Bodywork
