/*
 * Makes the parts fixed to the finished body: sills, spoilers, waist strips, number plate, mirror
 * and roof rack. Sills and spoilers are sections carried along an edge, the rocker for AlongRocker
 * and the rear of deck or roof for AlongRearEdge. Anchor points for the mirror, spoilers and rack
 * are read off the tubs' skins, so these follow a change of body shape. Units are metres, with X
 * to the right, Y up and Z forward.
 */
#include <map>

#include "scenes/models/body/parts.h"

namespace Bodywork {

using namespace Shapes;
using namespace Palette;

namespace {

constexpr Surface kBlackTrim = Satin(0x232427).Masked();

/// Half the length of the rocker between the arches.
float SillReach(const Form& form) { return form.Axle(kFront) - form.ArchRadius() - 0.03f; }

/// A section of (outward, upward) points, from the flank's lower edge, carried along the rocker, `shorter` at each end.
Shape AlongRocker(const Form& form, const Contour& section, float endScale, float shorter = 0) {
    const float reach = SillReach(form) - shorter;
    std::vector<Path> sections;
    // The two outer sections have their outward values scaled by endScale, so the sill widens over
    // its last 14 cm. SideSkirt's 0.1 becomes 0.122 at 1.22, which is 47 mm beyond the half width
    // instead of 25. The reach must exceed 0.14, or the sections would fall out of order.
    for (const float z : {-reach, 0.14f - reach, reach - 0.14f, reach}) {
        Contour scaled = section;
        for (Vec2& point : scaled) point.x *= std::abs(z) == reach ? endScale : 1;
        sections.push_back(Section(scaled, {form.HalfWidth() - 0.075f, form.size.sill, z}));
    }
    return Loft(sections, 45);
}

Shape SillCover(const Form& form) {
    // The bright strip stops kClear short at both ends, so its end faces don't coincide with those
    // of the black trim.
    return AlongRocker(form, {{0, -0.006f}, {0.025f, -0.004f}, {0.052f, 0.07f}, {0.025f, 0.075f}}, 1).With(kBlackTrim) +
           AlongRocker(form, {{0.03f, 0.068f}, {0.058f, 0.068f}, {0.064f, 0.08f}, {0.055f, 0.092f}, {0.035f, 0.092f}},
                       1, kClear)
               .With(form.brightwork);
}

Shape SideSkirt(const Form& form) {
    // The tilt suits the skirt's slope, which goes in 35 mm over 90 mm of height, about 21
    // degrees. The row starts 22 cm from the rear end, clear of the widened part.
    const Shape vent = Box({0.01f, 0.04f, 0.05f}).With(kCavity).Turned({0, 0, 22}).Repeated(3, {0, 0, 0.08f});
    return AlongRocker(form, {{0, -0.05f}, {0.1f, -0.05f}, {0.1f, -0.02f}, {0.065f, 0.07f}, {0.04f, 0.1f}, {0, 0.05f}},
                       1.22f)
               .With(form.paint) +
           AlongRocker(form, Span({0, -0.062f}, {0.125f, -0.05f}), 1.15f).With(kRubber) +
           vent.At({form.HalfWidth() + 0.006f, form.size.sill + 0.025f, 0.22f - SillReach(form)});
}

Shape SidePipe(const Form& form) {
    const float reach = SillReach(form) - 0.03f;
    // The pipe comes out from under the body at the front, runs level along the sill, and turns
    // outward and slightly down at the rear.
    const Path pipe =
        Bent({{-0.12f, 0, reach}, {0, 0, reach - 0.06f}, {0, 0, 0.1f - reach}, {0.04f, -0.01f, -reach}}, 0.07f);
    const Shape shield = Cylinder(0.052f, 1.1f * reach, 10, 0.01f).With(kBlackTrim).Along(kForward);
    // Four bands a third of the reach apart spread to about 0.5 of it either side of the middle,
    // within the shield's 0.55.
    const Shape band =
        Cylinder(0.056f, 0.025f, 10).With(kChrome).Along(kForward).Repeated(4, {0, 0, 0.33f * reach}).Centred();
    return SillCover(form) +
           (Tube(pipe, 0.038f, 8).With(kChrome) + shield + band).At({form.HalfWidth() + 0.025f, form.size.sill, 0});
}

/// The point of the rear edge of deck or roof at `share` (-1 to 1) of its half width.
Vec3 SpoilerFoot(const Form& form, float share) {
    // A boot's spoiler stands on the lower tub's deck edge; without one, the roof's rear edge in
    // the upper tub carries it.
    const Tub& tub = form.tail == Tail::Boot ? form.lower : form.upper;
    const float behind = form.tail == Tail::Boot ? 0.05f : 0.01f;
    return tub.wall.At({tub.Across(kRear, share * tub.flat), tub.top - behind}).position;
}

/// A section of (forward, upward) points carried along that edge, as far as `reach` of its half width; its tips shrink
/// to `tipScale`.
Shape AlongRearEdge(const Form& form, const Contour& section, float tipScale, float reach = 1) {
    std::vector<Path> sections;
    for (const float share : {-1.f, -0.9f, -0.66f, -0.33f, 0.f, 0.33f, 0.66f, 0.9f, 1.f}) {
        // The shares of 1 are literals, so the comparison is exact. Scaling is about the foot, so
        // the tips shrink towards the edge they stand on and stay attached to it.
        const float scale = std::abs(share) == 1 ? tipScale : 1;
        Path& ring = sections.emplace_back();
        for (const Vec2 point : section) {
            ring.push_back(SpoilerFoot(form, share * reach) + Vec3(0, point.y, point.x) * scale);
        }
    }
    return Loft(sections, 50);
}

Shape Lip(const Form& form) {
    return AlongRearEdge(
               form, {{0.04f, -0.003f}, {-0.01f, 0.014f}, {-0.052f, 0.034f}, {-0.06f, 0.026f}, {-0.04f, -0.012f}}, 0.6f)
        .With(form.paint);
}

Shape Ducktail(const Form& form) {
    // Both sections need the same tip scale: the rubber wraps the ducktail's upper edge, and would
    // part from it at the tips if they shrank differently.
    return AlongRearEdge(form,
                         {{0.045f, -0.003f},
                          {-0.02f, 0.035f},
                          {-0.1f, 0.11f},
                          {-0.118f, 0.102f},
                          {-0.07f, 0.03f},
                          {-0.045f, -0.015f}},
                         0.8f)
               .With(form.paint) +
           // The rubber's tips stand clear of the ducktail's.
           AlongRearEdge(form, {{-0.094f, 0.108f}, {-0.112f, 0.126f}, {-0.13f, 0.116f}, {-0.116f, 0.098f}}, 0.8f, 0.99f)
               .With(kRubber);
}

Shape RacingWing(const Form& form) {
    const Vec3 foot = SpoilerFoot(form, 0.6f);
    // The span reaches 6 cm beyond the edge on each side.
    const float rise = form.tail == Tail::Boot ? 0.22f : 0.12f, span = 2 * SpoilerFoot(form, 1).x + 0.12f;
    const Vec3 centre{0, foot.y + rise, foot.z - 0.1f};
    const Contour aerofoil{{0.11f, 0},       {0.09f, 0.014f},   {0, 0.018f},
                           {-0.13f, 0.045f}, {-0.03f, -0.008f}, {0.08f, -0.016f}};
    const Shape endPlate =
        ExtrudeSide(Rounded({{0.12f, -0.04f}, {0.1f, 0.035f}, {-0.16f, 0.085f}, {-0.14f, -0.04f}}, 0.02f, 1), 0.01f);
    // The stay leans back so that its top lies from 0.06 ahead of the aerofoil's centre to 0.02
    // behind. It ends level with that centre, between the aerofoil's upper and lower faces, so the
    // joint is hidden. Its foot starts 1 cm below the skin.
    const Shape stay = ExtrudeSide({{0.04f, -0.01f}, {-0.04f, rise}, {-0.12f, rise}, {-0.035f, -0.01f}}, 0.014f);
    return ExtrudeSide(aerofoil, span).With(form.paint).At(centre) +
           (endPlate.At(centre + kRight * span / 2.f) + stay.At(foot)).With(kBlackTrim).Paired();
}

}  // namespace

Shape WaistStrip(const Form& form, float from, float to) {
    // Stops two seams short at either end, so the strip doesn't bridge the gap to the next panel.
    const Contour line{{from + 2 * kSeam, form.shoulder}, {to - 2 * kSeam, form.shoulder}};
    return form.lower.wall.Moulding(line, {{-0.009f, -0.001f}, {-0.002f, 0.007f}, {0.009f, -0.001f}})
        .With(form.brightwork);
}

Shape NumberPlate(const Form& form) {
    // Strokes on a grid two wide and four high, seen from the front.
    static const std::map<char, Contour> kStrokes{
        {' ', {}},
        {'C', {{2, 4}, {0, 4}, {0, 0}, {2, 0}}},
        {'H', {{0, 4}, {0, 0}, {0, 2}, {2, 2}, {2, 4}, {2, 0}}},
        {'V', {{0, 4}, {1, 0}, {2, 4}}},
        {'Z', {{0, 4}, {2, 4}, {0, 0}, {2, 0}}},
        {'1', {{0.4f, 3}, {1.4f, 4}, {1.4f, 0}}},
        {'4', {{0, 4}, {0, 1.4f}, {2, 1.4f}, {2, 4}, {2, 0}}},
        {'7', {{0, 4}, {2, 4}, {0.7f, 0}}},
        {'9', {{2, 2}, {0, 2}, {0, 4}, {2, 4}, {2, 0}, {0, 0}}},
    };
    constexpr float kUnit = 0.014f, kPitch = 0.052f, kStroke = 0.009f;
    Shape text;
    for (std::size_t place = 0; place < form.registration.size(); ++place) {
        // A character without strokes in the table makes at() throw std::out_of_range, so a new
        // registration may need new entries. A space has an empty contour: it draws nothing but
        // still takes up a place.
        const Contour& stroke = kStrokes.at(form.registration[place]);
        for (std::size_t i = 1; i < stroke.size(); ++i) {
            const Vec2 from = stroke[i - 1] * kUnit, to = stroke[i] * kUnit;
            // Each stroke is longer than its line by one stroke width, half at either end, which
            // fills the corners where two strokes meet.
            text += Sheet({glm::distance(from, to) + kStroke, kStroke})
                        .Turned({0, 0, glm::degrees(std::atan2(to.y - from.y, to.x - from.x))})
                        .At({(from + to) / 2.f + Vec2(kPitch * place, 0), 0});
        }
    }
    // The layers stand out in steps so that none coincide: the border's face at 8 mm, the white
    // plate's at 11 and the text at 13.
    return Box({0.39f, 0.105f, 0.016f}).With(kRubber) + Box({0.37f, 0.088f, 0.022f}).With(kWhitePlastic.Masked()) +
           text.Centred().Turned({0, 180, 0}).With(kRubber).At({0, 0, 0.013f});
}

Piece MakeMirror(const Form& form) {
    const Vec3 foot = form.lower.wall.At({form.doorFront + 0.07f, form.beltRow + 0.008f}).position;
    const Vec2 size = form.tail == Tail::TwinDoors ? Vec2(0.13f, 0.19f) : Vec2(0.135f, 0.085f);
    // Half the height is added so that the housing's lower edge stays 45 mm above the foot for
    // both sizes: the centre is 0.14 up for the tall mirror and 0.0875 for the other.
    const Vec3 centre = foot + Vec3(0.115f, 0.045f + size.y / 2, -0.02f);
    const Contour outline = RoundedRectangle(size, 0.03f, 2);
    const Shape housing = Loft({Section(outline, {0, 0, -0.012f}), Section(outline, {0, 0, 0.004f}),
                                Section(Inset(outline, 0.022f), {0, 0, 0.03f})},
                               60);
    const Shape glass = Extrude(Inset(outline, 0.008f), 0.004f).With(kChrome.Coloured(0xa9c3d2)).At({0, 0, -0.012f});
    const Shape stalk =
        Tube({foot, foot + Vec3(0.025f, 0.035f, 0), centre + Vec3(-0.02f, -0.015f, 0.012f)}, 0.008f, 6) +
        Cone(0.02f, 0.012f, 0.016f, 8).At(foot + kUp * 0.004f);
    // Housing and glass are turned before they are moved, so they swivel about their own centre;
    // the stalk is already in place and stays as it is.
    return {stalk.With(form.brightwork) + (housing.With(form.brightwork) + glass).Turned({0, 12, 0}).At(centre)};
}

// The array's order gives the variants their numbers, 0 to 2. Any other number, negative ones
// included, makes at() throw.
Piece MakeSill(const Form& form, int variant) { return {std::array{SillCover, SideSkirt, SidePipe}.at(variant)(form)}; }

// Numbered like the sills: 0 is the lip, 1 the ducktail and 2 the wing, and other numbers throw.
Piece MakeSpoiler(const Form& form, int variant) { return {std::array{Lip, Ducktail, RacingWing}.at(variant)(form)}; }

Piece MakeRoofRack(const Form& form) {
    const Tub& tub = form.upper;
    const Vec3 front = tub.lid.At({tub.flankFront - 0.25f, tub.flat}).position;
    const Vec3 rear = tub.lid.At({tub.flankRear + 0.3f, tub.flat}).position;
    // The front foot sets the width for the whole rack, 3 cm inside it on each side, so the rails
    // run parallel even where the roof narrows.
    const float y = form.size.height + 0.04f, x = front.x - 0.03f, length = front.z - rear.z;
    const Contour plan = RoundedRectangle({2 * x, length + 0.12f}, 0.08f, 2);
    const Vec3 centre{0, y, (front.z + rear.z) / 2};
    Shape frame =
        Hoop(LevelSection(plan, centre), 0.011f, 5) + Hoop(LevelSection(plan, centre + kUp * 0.08f), 0.011f, 5);
    for (const Vec3 foot : {front, rear}) {
        frame += Tube({foot, {x, y, foot.z}, {x, y + 0.08f, foot.z}}, 0.011f, 5).Paired();
    }
    // Six slats at x / 3.2 span 1.56 x between the outer centres, about 0.78 x either side of the
    // middle. They end 1 cm short of the hoop's line at front and rear.
    const Shape slats =
        Box({0.06f, 0.014f, length + 0.1f}).With(kWood.Masked()).Repeated(6, {x / 3.2f, 0, 0}).Centred();
    return {frame.With(kChrome) + slats.At(centre + kUp * 0.014f)};
}

}  // namespace Bodywork
