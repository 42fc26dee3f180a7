#pragma once

#include "scenes/models/body/design.h"
#include "scenes/models/body/tub.h"

namespace Bodywork {

/// Half the gap between two panels: wider than on a real car, so that it still shows as a line from a few metres.
inline constexpr float kSeam = 0.005f;

/// The smooth outside of a design, before it is cut into panels, and the lines it is cut along.
struct Form : Design {
    explicit Form(const Design& design);

    Tub lower, upper;

    // Rows of the lower wall's chart
    float doorFoot, shoulder, beltRow;
    /// The row of the upper wall's chart at which the roof begins.
    float gutter;
    float doorFront;  ///< Z of the front doors' front edge.
    float lining;     ///< X of the inner face of doors and flanks.

    /// Z of an axle.
    float Axle(End end) const { return Sign(end) * size.wheelbase / 2; }
    /// Z of the rear edge of the last side door, at the belt line.
    float DoorsRear() const { return fourDoors ? cabin.quarterFoot : cabin.centrePillar; }
    /// Z of the boot lid's front edge.
    float BootFront() const { return cabin.rearFoot - 0.07f; }
    /// The row of the lower wall at which a tailgate or the twin doors begin.
    float TailFoot() const { return tail == Tail::TwinDoors ? size.bootFloor + 0.03f : shoulder - 0.02f; }
    /// Half their width.
    float TailOpening() const { return lower.flat - 0.02f; }

    // Lines in the lower wall's chart

    /// A wheel arch, from the sill at its front over to the sill at its rear.
    Contour Arch(End end) const;
    /// The rear edge of the side doors, from their foot up to the belt line.
    Contour DoorsRearEdge() const;
    Contour FillerOpening() const;
    Contour GrilleOutline(float halfWidth) const;

    // Lines in the upper wall's chart

    /// The part of the flank between the belt line and the gutter whose ends have these Z at their foot and top.
    Contour SideOpening(Vec2 frontFootAndTop, Vec2 rearFootAndTop) const;
    /// The opening for the windscreen or the rear window.
    Contour Screen(End end) const;
    /// The window behind the door of a car with two side doors.
    Contour QuarterWindow() const;

    /// Painted steel.
    Pressing Steel() const { return {.face = paint}; }
    /// A thick panel of the flank.
    Pressing BoxSection() const { return {.face = paint, .filledTo = lining}; }
    /// Pillars and window frames.
    Pressing Frame() const { return {.face = roofPaint, .thickness = 0.028f}; }
};

const Form& FormOf(Model model);

/// The lines one after another.
Contour Joined(std::initializer_list<Contour> lines);
/// A contour of a panel, drawn back from its neighbours.
inline Contour Gapped(const Contour& contour) { return Shapes::Inset(contour, kSeam); }

}  // namespace Bodywork
