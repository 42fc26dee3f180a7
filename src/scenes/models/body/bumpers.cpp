/*
 * Builds the bumpers as solids in the car's space, for either end of the body and in three
 * variants. LineRound traces the lower wall round one end, Band carries a cross-section along that
 * line, and Fitted stands single shapes on it at a given X. The builders add such pieces together
 * and mirror what sits off the centre line with Paired. MakeBumper picks the builder by variant.
 * Heights in the sections and fittings count from HeightOf, so a change there moves them together.
 */
#include "scenes/models/body/parts.h"

namespace Bodywork {

using namespace Shapes;
using namespace Palette;

namespace {

constexpr Surface kBlackTube = Satin(0x26282b);

/// A level line round one end at height `y`, from left to right, with the level direction outward at each point.
std::vector<Spot> LineRound(const Form& form, End end, float y) {
    const Tub& tub = form.lower;
    // The line ends 0.06 short of the wheel arch. On the Z19 the arch radius is 0.3 + 0.055, so it
    // stops 0.415 from the axle.
    const float start = form.Axle(end) + Sign(end) * (form.ArchRadius() + 0.06f);
    std::vector<Spot> right;
    for (const Vec2 point :
         tub.wall.Following({{tub.Across(end, 0), form.bumperHeight}, {start, form.bumperHeight}}, false)) {
        // The wall is sampled at bumperHeight but the point is put at `y`. Flattening the normal
        // keeps a leaning wall from tipping the bumper up or down.
        const Spot spot = tub.wall.At(point);
        right.push_back({{spot.position.x, y, spot.position.z}, DirectionOf(spot.normal * Vec3(1, 0, 1))});
    }
    std::vector<Spot> line;
    // Walks the right half backward and mirrored, so that the whole line runs from left to right.
    // It stops before index 0, the point on the centre line, which would otherwise occur twice.
    for (std::size_t i = right.size() - 1; i > 0; --i) {
        line.push_back({right[i].position * Vec3(-1, 1, 1), right[i].normal * Vec3(-1, 1, 1)});
    }
    line.insert(line.end(), right.begin(), right.end());
    return line;
}

// The rear line lies 0.03 higher: on the Z19, 0.45 in front and 0.48 behind.
float HeightOf(const Form& form, End end) { return form.bumperHeight + (end == kRear ? 0.03f : 0); }

/// A section of (outward, upward) points carried round one end. Along the flanks it stands out less.
Shape Band(const Form& form, End end, const Contour& section) {
    std::vector<Path> sections;
    for (const Spot& spot : LineRound(form, end, HeightOf(form, end))) {
        // Full depth where the wall faces straight ahead or back, 0.4 of it where it faces
        // sideways: a section point 0.085 out then stands out only 0.034. Heights are not scaled.
        const float depth = 0.4f + 0.6f * std::abs(spot.normal.z);
        Path& ring = sections.emplace_back();
        for (const Vec2 point : section) ring.push_back(spot.Lifted(point.x * depth) + kUp * point.y);
    }
    return Loft(sections, 52);
}

/// Stands a shape that faces +Z on the bumper's line: `place` is X, then upward and outward from that line.
Shape Fitted(const Form& form, End end, const Shape& shape, Vec3 place) {
    const Spot spot = form.lower.wall.At({form.lower.Across(end, place.x), form.bumperHeight});
    const Vec3 outward = DirectionOf(spot.normal * Vec3(1, 0, 1));
    // The offset comes before the turn, so place.z runs along the wall's own outward direction at
    // that spot and not along the car's Z.
    return shape.At({0, place.y, place.z})
        .Rotated(Facing(outward))
        .At({spot.position.x, HeightOf(form, end), spot.position.z});
}

Shape Brackets(const Form& form, End end) {
    return Fitted(form, end, Box({0.04f, 0.04f, 0.1f}).With(kDarkSteel), {0.45f, 0, 0}).Paired();
}

/// Saloons carry the rear plate on the body.
Shape PlateAt(const Form& form, End end, float up, float out) {
    // The empty Shape lets the builders add the result without asking which body they have.
    return end == kFront || form.tail == Tail::TwinDoors ? Fitted(form, end, NumberPlate(form), {0, up, out}) : Shape{};
}

Shape BladeBumper(const Form& form, End end) {
    const Contour blade{{0.01f, -0.042f}, {0.06f, -0.04f},  {0.085f, -0.018f},
                        {0.085f, 0.018f}, {0.062f, 0.038f}, {0.01f, 0.042f}};
    // Just off the blade's face, so that the ends of the two do not lie over one another.
    const Shape strip = Band(form, end, {{0.0855f, -0.013f}, {0.098f, 0}, {0.0855f, 0.013f}}).With(kRubber);
    const Shape overrider = BevelledBox({0.05f, 0.14f, 0.07f}, 0.018f).With(form.brightwork) +
                            Box({0.028f, 0.1f, 0.02f}).With(kRubber).At({0, 0, 0.034f});
    return Band(form, end, blade).With(form.brightwork) + strip + Brackets(form, end) +
           Fitted(form, end, overrider, {0.34f, 0.005f, 0.075f}).Paired() + PlateAt(form, end, -0.015f, 0.1f);
}

Shape AirDam(const Form& form, End end) {
    // Measured from the bumper's line, so negative. It puts the lower edge 0.06 below the sill in
    // front and 0.03 above it behind: on the Z19 0.25 - 0.45 - 0.06 = -0.26, and 0.25 - 0.48 +
    // 0.03 = -0.2.
    const float foot = form.size.sill - HeightOf(form, end) + (end == kFront ? -0.06f : 0.03f);
    const Contour apron{{-0.01f, 0.06f},  {0.06f, 0.05f}, {0.09f, 0.02f}, {0.09f, -0.03f},
                        {0.07f, -0.055f}, {0.07f, foot},  {-0.03f, foot}};
    const Contour splitter{{-0.03f, foot}, {0.125f, foot}, {0.125f, foot - 0.014f}, {-0.03f, foot - 0.014f}};
    // The apron's flat face runs from -0.055 down to `foot`; the intake is centred on it with 0.02
    // to spare above and below. The tightest case is the Vandrel's rear, where `foot` is -0.17 and
    // `tall` 0.075, which must stay above twice the corner radius of 0.025.
    const float middle = (foot - 0.055f) / 2, tall = -foot - 0.095f;
    Shape dam = Band(form, end, apron).With(form.paint) + Band(form, end, splitter).With(kRubber) +
                PlateAt(form, end, 0, 0.09f);
    const Shape intake = Extrude(RoundedRectangle({0.34f, tall}, 0.025f, 2), 0.03f).With(kCavity);
    const Shape fin = Box({0.012f, tall + 0.04f, 0.07f}).With(kRubber).Repeated(3, {0.11f, 0, 0}).Centred();
    const Shape corner =
        end == kFront ? RoundLamp(0.045f, Lamp(0xffd95a, 0.5f)) : Box({0.14f, 0.03f, 0.02f}).With(kRedLamp);
    return dam + (Fitted(form, end, end == kFront ? intake : intake + fin, {0.19f, middle, 0.062f}) +
                  Fitted(form, end, corner, {0.54f, middle, 0.078f}))
                     .Paired();
}

Shape RallyBar(const Form& form, End end) {
    const auto tube = [&](float up) {
        Path path;
        for (const Spot& spot : LineRound(form, end, HeightOf(form, end) + up)) {
            path.push_back(spot.Lifted(0.025f + 0.05f * std::abs(spot.normal.z)));
        }
        return Tube(path, 0.024f, 6);
    };
    Shape bar = (tube(0.02f) + tube(-0.045f)).With(kBlackTube) + Brackets(form, end) + PlateAt(form, end, -0.03f, 0.1f);
    if (end == kRear) {
        const Shape eye = Torus(0.035f, 0.01f, 10, 5).With(kRed.Masked()).Along(kRight);
        const Shape flap = Box({0.2f, 0.24f, 0.012f}).With(kRed.Shaded(0.8f).Masked());
        // Placed in the car's space and not by Fitted, because the flap hangs behind the rear arch
        // and not on the bumper's line.
        const Vec3 behindWheel{form.size.track / 2, HeightOf(form, end) - 0.17f,
                               form.Axle(kRear) - form.ArchRadius() - 0.07f};
        return bar + (Fitted(form, end, eye, {0.42f, -0.06f, 0.11f}) + flap.At(behindWheel)).Paired();
    }
    const Path hoop =
        Bent({{-0.33f, -0.05f, 0}, {-0.3f, 0.27f, 0.01f}, {0.3f, 0.27f, 0.01f}, {0.33f, -0.05f, 0}}, 0.09f);
    return bar + Fitted(form, end, Tube(hoop, 0.02f, 6).With(kBlackTube), {0, 0, 0.1f}) +
           Fitted(form, end, RoundLamp(0.075f, Lamp(0xffd95a, 0.5f)), {0.15f, 0.125f, 0.11f}).Paired();
}

}  // namespace

Piece MakeBumper(const Form& form, End end, int variant) {
    // `at` throws std::out_of_range for a variant other than 0 to 2, so callers must check it
    // first. Only the solid is filled in; origin and hinge keep their defaults.
    return {std::array{BladeBumper, AirDam, RallyBar}.at(variant)(form, end)};
}

}  // namespace Bodywork
