/*
 * Builds what opens in the flanks and the tail: side doors, twin tail doors, tailgate and filler
 * flap. Each outline is drawn in the flat chart of a wall, shrunk by the seam, and turned into a
 * curved panel by that wall, so the parts follow the body's surface. A door joins two such panels,
 * a glazed frame from the upper wall and a skin from the lower one, which meet at the belt. Side
 * doors are modelled on the right, at positive X. Origin and hinge must lie on the edge that stays
 * put.
 */
#include "scenes/models/body/parts.h"

namespace Bodywork {

using namespace Shapes;
using namespace Palette;

namespace {

constexpr float kWindowFrame = 0.03f;
// In degrees at fully open. The sign belongs to the right-hand part and its axis; a part mirrored
// in X turns the other way about kUp.
constexpr float kSideDoorSwing = -65, kTailDoorSwing = -100, kTailgateSwing = 68, kFlapSwing = -95;

/// A window frame with its pane.
Piece GlazedFrame(const Form& form, const Contour& outline, const Contour& opening) {
    Piece frame = Window(form, opening);
    // The opening is passed as a second contour and so becomes a hole in the frame. The pane is
    // made from the same contour, which keeps the two matched.
    frame.solid += form.upper.wall.Panel({outline, opening}, form.Frame());
    return frame;
}

/// Facing +Z from the origin.
Shape Handle(const Form& form) {
    return BevelledBox({0.15f, 0.024f, 0.018f}, 0.007f).With(form.brightwork).At({0, 0, 0.024f}) +
           Box({0.02f, 0.018f, 0.02f}).With(form.brightwork).At({0.058f, 0, 0.008f}).Paired() +
           Box({0.095f, 0.042f, 0.004f}).With(kCavity).At({0, -0.004f, 0.001f});
}

/// The upholstered inside of a side door, with armrest and winder.
Shape DoorCard(const Form& form, Contour outline, float rear, float front) {
    const float top = form.size.belt - 0.02f, x = form.lining - 0.006f, middle = (rear + front) / 2;
    outline = Inset(outline, 0.012f);
    // Cuts the card off 0.02 below the belt, so that it ends beneath the window. On the Z19 that
    // is at 0.88.
    for (Vec2& point : outline) point.y = std::min(point.y, top);
    Shape card = ExtrudeSide(outline, 0.014f).With(form.upholstery).At({x, 0, 0});
    // The rail's ends stand clear of the card's.
    card += Box({0.02f, 0.06f, front - rear - 0.04f - 2 * kClear}).With(kBlackLeather).At({x, top - 0.025f, middle});
    card += BevelledBox({0.06f, 0.045f, 0.3f}, 0.016f).With(kBlackLeather).At({x - 0.02f, top - 0.24f, middle + 0.04f});
    card += Box({0.02f, 0.018f, 0.09f}).With(kChrome).At({x - 0.012f, top - 0.12f, front - 0.2f});
    return card;
}

/// `rearEdge` runs upward in the lower wall's chart; `frame` is the door's outline in the upper wall's.
Piece SideDoor(const Form& form, const Contour& rearEdge, float front, const Contour& frame, const Contour& window) {
    const Skin& wall = form.lower.wall;
    // The edge runs upward, so its last point is the one at the belt. The edge must not be empty.
    const float rear = rearEdge.back().x;
    Contour outline = Inset(Joined({rearEdge, {{front, form.beltRow}, {front, form.doorFoot}}}), 1.6f * kSeam);
    // The inset also pulled the top edge down. Points within 0.01 of the belt are put back on it,
    // so that the skin meets the window frame and only the sides and foot keep a seam. The inset
    // must stay below 0.01 for this to catch them.
    for (Vec2& point : outline) {
        if (point.y > form.beltRow - 0.01f) point.y = form.beltRow;
    }
    Piece door = GlazedFrame(form, Gapped(frame), window);
    door.solid += wall.Panel({outline}, form.BoxSection()) + DoorCard(form, outline, rear, front) +
                  WaistStrip(form, rear, front) + wall.Carrying(Handle(form), {rear + 0.15f, form.shoulder + 0.052f});
    // The hinge line stands at the door's front edge, just inside the flank: on the Z19 at X 0.82
    // - 0.01 = 0.81.
    door.origin = {form.HalfWidth() - 0.01f, form.size.belt - 0.25f, front};
    door.hinge = {kUp, kSideDoorSwing};
    return door;
}

/// The pane's opening in a side door whose frame has these Z at the foot and top of its ends.
Contour SideWindow(const Form& form, Vec2 front, Vec2 rear) {
    const Tub& tub = form.upper;
    // In both arguments x is the Z at the foot and y the Z at the top, so a slanting pillar gives
    // a slanting edge. The corners run from the rear foot over the top to the front foot.
    const Contour corners{tub.OnFlank(rear.x, tub.bottom), tub.OnFlank(rear.y, form.gutter),
                          tub.OnFlank(front.y, form.gutter), tub.OnFlank(front.x, tub.bottom)};
    return Rounded(Inset(corners, kWindowFrame), 0.04f, 2);
}

/// A door in the tail, between two distances to the right of the centre line.
Piece TailDoor(const Form& form, float left, float right, const Contour& window) {
    // Used once for each wall, because the same distance from the centre line has to be converted
    // in each wall's own chart.
    const auto outline = [&](const Tub& tub, float foot, float top) {
        return Span({tub.Across(kRear, left + kSeam), foot}, {tub.Across(kRear, right - kSeam), top});
    };
    Piece door = GlazedFrame(form, outline(form.upper, form.upper.bottom, form.gutter - 2 * kSeam), window);
    door.solid += form.lower.wall.Panel({outline(form.lower, form.TailFoot() + 2 * kSeam, form.beltRow)}, form.Steel());
    return door;
}

Piece TwinDoor(const Form& form) {
    const Tub &lower = form.lower, &upper = form.upper;
    // TailDoor takes off another seam, so the outer gap is two seams wide. So is the gap between
    // the pair, where each door stays one seam off the centre line.
    const float side = form.TailOpening() - kSeam;
    const Contour window = Span({upper.Across(kRear, 0.07f), upper.bottom + 0.07f},
                                {upper.Across(kRear, side - 0.08f), form.gutter - 0.1f});
    Piece door = TailDoor(form, 0, side, Rounded(window, 0.07f));
    door.solid += lower.wall.Carrying(Handle(form), {lower.Across(kRear, 0.13f), form.shoulder - 0.08f});
    const Contour card = Span({lower.Across(kRear, 0.04f), form.TailFoot() + 0.04f},
                              {lower.Across(kRear, side - 0.04f), form.shoulder - 0.02f});
    // The negative lift puts the upholstery on the inner side of the skin.
    door.solid += lower.wall.Panel({card}, {.face = form.upholstery, .thickness = 0.03f, .lift = -0.012f});
    for (const float row : {form.TailFoot() + 0.09f, form.shoulder - 0.05f}) {
        const Shape hinge = BevelledBox({0.07f, 0.035f, 0.025f}, 0.008f).With(form.brightwork);
        door.solid += lower.wall.Carrying(hinge, {lower.Across(kRear, side - 0.03f), row});
    }
    // The pivot is at the outer edge, beside the two hinges and opposite the handle.
    door.origin = lower.wall.At({lower.Across(kRear, side), form.shoulder}).position;
    door.hinge = {kUp, kTailDoorSwing};
    return door;
}

}  // namespace

Piece MakeFrontDoor(const Form& form) {
    const Vec2 front(form.size.nose), rear(form.cabin.centrePillar);
    // With four doors the front door ends in an upright edge at the centre pillar, and
    // DoorsRearEdge belongs to the back door. Otherwise the front door is the last one and takes
    // that edge itself.
    const Contour rearEdge =
        form.fourDoors ? Contour{{rear.x, form.doorFoot}, {rear.x, form.beltRow}} : form.DoorsRearEdge();
    return SideDoor(form, rearEdge, form.doorFront, form.SideOpening(front, rear), SideWindow(form, front, rear));
}

Piece MakeBackDoor(const Form& form) {
    // Must come first: the van's back doors hang in the tail and have nothing to do with the
    // centre pillar.
    if (form.tail == Tail::TwinDoors) return TwinDoor(form);
    const Vec2 front(form.cabin.centrePillar), rear(form.cabin.quarterFoot, form.cabin.quarterTop);
    // Starts at the Z where the front door ends. Both outlines are inset, which leaves the gap
    // between the doors.
    return SideDoor(form, form.DoorsRearEdge(), front.x, form.SideOpening(front, rear), SideWindow(form, front, rear));
}

Piece MakeTailgate(const Form& form) {
    const float side = form.TailOpening() - kSeam;
    // The span from -side to side makes one panel across the whole tail, with the rear screen as
    // its window.
    Piece gate = TailDoor(form, -side, side, form.Screen(kRear));
    gate.solid += form.lower.wall.Carrying(Handle(form), {form.lower.Across(kRear, 0), form.shoulder + 0.045f});
    // The pivot lies on the centre line at the gutter, the gate's upper edge, and the axis runs
    // across the car, so the gate swings up.
    gate.origin = form.upper.wall.At({form.upper.Across(kRear, 0), form.gutter}).position;
    gate.hinge = {kRight, kTailgateSwing};
    return gate;
}

Piece MakeFillerFlap(const Form& form) {
    const Skin& wall = form.lower.wall;
    const Vec2 centre = form.lower.OnFlank(form.size.filler.z, form.size.filler.y);
    const Shape lock = Cylinder(0.011f, 0.008f, 8).With(kChrome).Along(kForward);
    // The hinge lies 0.065 ahead of the filler's centre and the lock 0.035 behind it, so the
    // flap's rear edge swings out.
    return {.solid = wall.Panel({Inset(form.FillerOpening(), 2 * kSeam)}, form.Steel()) +
                     wall.Carrying(lock, centre - Vec2(0.035f, 0)),
            .origin = wall.At(centre + Vec2(0.065f, 0)).position,
            .hinge = Hinge{kUp, kFlapSwing}};
}

}  // namespace Bodywork
