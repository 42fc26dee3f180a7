/*
 * Builds the fixed body from a Form: MakeShell returns the shell with its glass, MakeWing a front
 * wing. Outlines are drawn in the charts of two tubs, form.lower for the body and form.upper for
 * the cabin, and Skin::Panel turns them into curved sheet. Right-hand pieces are gathered in one
 * half and doubled by Paired; the flanks, which differ by the filler, and the pieces that span the
 * middle are added after that. Neighbours take their shared edges from the same Form values, so a
 * boundary moved in one function must move in the others that use it.
 */
#include "scenes/models/body/parts.h"

namespace Bodywork {

using namespace Shapes;
using namespace Palette;

namespace {

constexpr Surface kHeadlining = Matt(0xd9d2bf).Masked();

Shape ArchFlare(const Form& form, End end) {
    // The section swells to 24 mm above the skin and ends 12 mm below it, so the flare's last edge
    // is hidden under the surface.
    const Contour section{{-0.055f, 0}, {-0.022f, 0.019f}, {-0.002f, 0.024f}, {0.004f, -0.012f}};
    return form.lower.wall.Moulding(form.Arch(end), section).With(form.paint);
}

/// The rocker below the doors and the rear quarter behind them, in one piece.
Shape Flank(const Form& form, bool withFiller) {
    const Tub& tub = form.lower;
    Contour doors = form.DoorsRearEdge();
    // The outline has just come up to the belt row, so the doors' edge is taken backwards to lead
    // on down to the door's foot; the other way round, the outline would cross itself.
    std::ranges::reverse(doors);
    std::vector<Contour> contours{Joined({{{tub.flankRear, tub.bottom}, {tub.flankRear, form.beltRow}},
                                          doors,
                                          {{form.doorFront, form.doorFoot}, {form.doorFront, tub.bottom}},
                                          form.Arch(kRear)})};
    Shape filler;
    if (withFiller) {
        // One outline serves twice: as a hole in the flank, and as the floor of the recess, a
        // single dark sheet 5 cm below the skin.
        contours.push_back(form.FillerOpening());
        filler = tub.wall.Panel({form.FillerOpening()}, {.face = kCavity, .thickness = 0, .lift = -0.05f});
        const Shape neck = Sleeve(0.02f, 0.032f, 0.04f, 10).With(kSteel).Along(kForward).At({0, 0, -0.035f});
        filler += tub.wall.Carrying(neck, tub.OnFlank(form.size.filler.z, form.size.filler.y));
    }
    Pressing pressing = form.BoxSection();
    if (!form.fourDoors) pressing.back = form.upholstery;
    return tub.wall.Panel(contours, pressing) + filler + ArchFlare(form, kRear) +
           WaistStrip(form, tub.flankRear, form.DoorsRear());
}

// For sheets that join another without a gap. A dark edge would draw a line there, for instance
// down the middle of the tail, where TailPanel meets its mirrored half.
Pressing Seamless(Pressing pressing) {
    pressing.darkEdge = false;
    return pressing;
}

/// The cabin's walls, which are lined inside.
Pressing Lined(const Form& form) {
    Pressing pressing = Seamless(form.Frame());
    pressing.back = kHeadlining;
    return pressing;
}

/// A row of dark slots, `step` apart.
Shape Slots(const Skin& skin, const Contour& first, int count, Vec2 step) {
    Shape slots;
    for (int i = 0; i < count; ++i) {
        // The slots are not cut out: each is a single sheet laid 3 mm above the skin, clear of the
        // panel beneath so that the two surfaces don't coincide.
        slots += skin.Panel({Shifted(first, step * static_cast<float>(i))},
                            {.face = kCavity, .thickness = 0, .lift = 0.003f});
    }
    return slots;
}

/// The right-hand half of the tail, up to the belt line.
Shape TailPanel(const Form& form) {
    const Tub& tub = form.lower;
    const float middle = tub.Across(kRear, 0), side = tub.Across(kRear, form.TailOpening());
    const Contour corner{{middle, tub.bottom}, {tub.flankRear, tub.bottom}, {tub.flankRear, form.beltRow}};
    if (form.tail == Tail::Boot)
        return tub.wall.Panel({Joined({corner, {{middle, form.beltRow}}})}, Seamless(form.Steel()));
    // The opening reaches the middle line, so it is a step in this half's outline and not a hole;
    // the mirrored half completes it.
    const Contour opening{{side, form.beltRow}, {side, form.TailFoot()}, {middle, form.TailFoot()}};
    return tub.wall.Panel({Joined({corner, opening})}, Seamless(form.Steel()));
}

/// The right-hand half of the strip of deck between a screen's foot and the edge of hood or boot lid.
Shape Deck(const Form& form, End end, float lidEdge, float wingTopEnd) {
    const Tub& tub = form.lower;
    Contour strip{{lidEdge, tub.flat}, {lidEdge, 0}};
    // The two tubs may differ in width, so equal shares of each flat are matched: the edge follows
    // the curve of the screen's foot while ending at the lower tub's own flat. The shares start at
    // 0 because the outline has just reached the middle line.
    for (const float share : {0.f, 0.35f, 0.7f, 1.f}) {
        const Spot foot = form.upper.wall.At({form.upper.Across(end, share * form.upper.flat), form.upper.bottom});
        strip.emplace_back(foot.position.z - Sign(end) * 0.04f, share * tub.flat);
    }
    const float pillar = form.upper.wall.At({form.upper.FlankEnd(end), form.upper.bottom}).position.z;
    // Fills the wall above the belt row from the pillar to wingTopEnd. In front that is HoodRear,
    // where MakeWing's outline steps up from the belt row; behind, it is the middle of the tail,
    // so the strip goes round the corner.
    return tub.lid.Panel({strip}, Seamless(form.Steel())) +
           tub.wall.Panel({Span({pillar, form.beltRow}, {wingTopEnd, tub.top})}, Seamless(form.Steel()));
}

Shape NosePanel(const Form& form) {
    const Tub& tub = form.lower;
    const Contour outline = Span({tub.CornerEnd(kFront), tub.bottom}, {tub.Across(kFront, -tub.flat), form.beltRow});
    const Shape nose = tub.wall.Panel({outline, Inset(form.GrilleOutline(0.36f), 0.015f)}, form.Steel());
    const Contour slot =
        Shifted(RoundedRectangle({0.2f, 0.03f}, 0.014f, 2), {tub.Across(kFront, 0), tub.bottom + 0.07f});
    // The first slot is moved one step left, so the three centres lie at -0.24, 0 and 0.24 from
    // the middle; being 0.2 wide, they leave 0.04 between them.
    return nose + Slots(tub.wall, Shifted(slot, {-0.24f, 0}), 3, {0.24f, 0});
}

/// The right-hand vents: the heater's ahead of the windscreen, and the outlet in the rear pillar.
Shape Vents(const Form& form) {
    const float cowl = form.HoodRear();
    // Each slot is 16 mm wide and the step is 32 mm, so gaps equal slots; the eight run from 0.14
    // to 0.38 off the middle line.
    Shape intake = Slots(form.lower.lid, Span({cowl - 0.062f, 0.14f}, {cowl - 0.018f, 0.156f}), 8, {0, 0.032f});
    if (form.tail == Tail::TwinDoors) return intake;
    const Vec2 outlet{form.upper.flankRear + 0.04f, form.upper.bottom + 0.05f};
    return intake + Slots(form.upper.wall, Span(outlet, outlet + Vec2(0.12f, 0.011f)), 3, {0, 0.024f});
}

/// The cabin's right-hand side: roof rail, rear pillar, and whatever lies between the doors and that.
Shape CabinSide(const Form& form) {
    const Tub& tub = form.upper;
    const CabinShape& cabin = form.cabin;
    // With four doors the opening's rear edge may slant, with its own Z at foot and top. With two
    // it stands upright at the centre pillar, and the quarter window is cut as a separate hole
    // behind it.
    const Vec2 rear = form.fourDoors ? Vec2(cabin.quarterFoot, cabin.quarterTop) : Vec2(cabin.centrePillar);
    Contour doors = form.SideOpening(Vec2(form.size.nose), rear);
    doors.pop_back();
    std::vector<Contour> contours{
        Joined({doors, {{tub.flankFront, tub.top}, {tub.flankRear, tub.top}, {tub.flankRear, tub.bottom}}})};
    if (!form.fourDoors) contours.push_back(form.QuarterWindow());
    const Shape dripRail =
        tub.wall.Moulding({{tub.flankRear, form.gutter + 0.008f}, {tub.flankFront, form.gutter + 0.008f}},
                          {{-0.007f, 0}, {0, 0.013f}, {0.008f, 0}});
    return tub.wall.Panel(contours, Lined(form)) + dripRail.With(form.brightwork);
}

/// One end of the cabin with both its corner pillars.
Shape CabinEnd(const Form& form, End end) {
    const Tub& tub = form.upper;
    const float right = tub.FlankEnd(end), left = tub.Across(end, -tub.flat - tub.cornerLength);
    const Pressing pressing = Lined(form);
    if (end == kFront || form.tail == Tail::Boot) {
        return tub.wall.Panel({Span({right, tub.bottom}, {left, tub.top}), form.Screen(end)}, pressing);
    }
    // This opening runs out through the tub's lower edge, so it is traced as a notch in a single
    // outline. As a second contour it would share that edge with the panel instead of lying inside
    // it.
    const float a = tub.Across(end, form.TailOpening()), b = tub.Across(end, -form.TailOpening());
    return tub.wall.Panel({{{right, tub.bottom},
                            {a, tub.bottom},
                            {a, form.gutter},
                            {b, form.gutter},
                            {b, tub.bottom},
                            {left, tub.bottom},
                            {left, tub.top},
                            {right, tub.top}}},
                          pressing);
}

Shape Roof(const Form& form) {
    const Tub& tub = form.upper;
    return tub.lid.Panel({Span({tub.flankRear, -tub.flat}, {tub.flankFront, tub.flat})}, Lined(form));
}

/// The post that the saloon's doors close against.
Shape CentrePillar(const Form& form) {
    const float z = form.cabin.centrePillar;
    const Contour post = form.SideOpening(Vec2(z + 0.03f), Vec2(z - 0.03f));
    // Its foot stands clear of the floor's underside.
    const float foot = form.size.floor + kClear;
    // The face lies 29 mm below the skin and the back 59 mm, which keeps the post behind the
    // door's outer surface. The box below it runs from just above the floor's underside to the
    // belt.
    return form.upper.wall.Panel({post}, {.face = form.paint, .thickness = 0.03f, .lift = -0.029f, .darkEdge = false}) +
           BevelledBox({0.045f, form.size.belt - foot, 0.09f}, 0.012f)
               .With(form.paint)
               .At({form.lining - 0.022f, (form.size.belt + foot) / 2, z});
}

/// A pressed panel in the blind part of a van's side.
Shape BlindWindow(const Form& form) {
    const Tub& tub = form.upper;
    const float foot = tub.bottom + 0.05f, top = form.gutter - 0.045f, front = form.cabin.quarterFoot - 0.1f;
    const Contour outline{
        tub.OnFlank(front, foot), tub.OnFlank(front, top), {tub.flankRear + 0.06f, top}, {tub.flankRear + 0.06f, foot}};
    return tub.wall.Surround(Rounded(outline, 0.06f), {{-0.016f, 0}, {0, 0.008f}, {0.016f, 0}}).With(form.roofPaint);
}

}  // namespace

Piece MakeShell(const Form& form) {
    Piece half = form.fourDoors ? Piece{CentrePillar(form)} : Window(form, form.QuarterWindow());
    half.solid += TailPanel(form) + CabinSide(form) + LampSockets(form) + Vents(form);
    half.solid += Deck(form, kFront, form.HoodRear(), form.HoodRear());
    // TailPanel fills a boot's tail up to the belt row, and this adds the deck and the strip of
    // wall above; the other tails have an opening there.
    if (form.tail == Tail::Boot) half.solid += Deck(form, kRear, form.BootFront(), form.lower.Across(kRear, 0));
    if (form.tail == Tail::TwinDoors) half.solid += BlindWindow(form);

    // The flanks can't go through Paired, since one has the filler: the second is built on the
    // right like the first and then mirrored.
    Shape shell = half.solid.Paired() + Flank(form, false) + Flank(form, true).Mirrored() + NosePanel(form) +
                  CabinEnd(form, kFront) + CabinEnd(form, kRear) + Roof(form) + Underbody(form);
    if (form.tail != Tail::TwinDoors) {
        shell += form.lower.wall.Carrying(NumberPlate(form), {form.lower.Across(kRear, 0), form.shoulder - 0.11f});
    }
    return {shell, half.glass.Paired()};
}

Piece MakeWing(const Form& form) {
    const Tub& tub = form.lower;
    const float rear = form.doorFront, front = tub.CornerEnd(kFront), hood = form.HoodRear();
    // Bottom and top overshoot the tub by one seam to make up for what Gapped takes off. Whatever
    // still lies outside the chart is clamped to its edge in Skin::Following.
    const float below = tub.bottom - kSeam, above = tub.top + kSeam;
    const Contour outline = Joined(
        {form.Arch(kFront),
         {{rear, below}, {rear, form.beltRow}, {hood, form.beltRow}, {hood, above}, {front, above}, {front, below}}});
    const Shape repeater = BevelledBox({0.06f, 0.026f, 0.02f}, 0.008f).With(kAmberLamp);
    return {tub.wall.Panel({Gapped(outline)}, form.Steel()) + ArchFlare(form, kFront) +
            WaistStrip(form, rear, tub.flankFront) +
            tub.wall.Carrying(repeater, {rear + 0.14f, form.shoulder - 0.06f})};
}

}  // namespace Bodywork
