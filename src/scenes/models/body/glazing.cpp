/*
 * Places glass on the upper wall: an opening's outline gets a raised seal around it and a thin
 * pane within. The windscreen starts as such a window, then has its glass made clearer and its
 * wipers and mirror added to the solid part.
 */
#include "scenes/models/body/parts.h"

namespace Bodywork {

using namespace Shapes;
using namespace Palette;

namespace {

/// Clearer than the other panes, since the driver looks through it.
constexpr float kWindscreenOpacity = 0.18f;

Shape Wiper(const Form& form, float x) {
    const Tub& tub = form.upper;
    const auto at = [&](float aside, float up, float lift) {
        return tub.wall.At({tub.Across(kFront, x + aside), tub.bottom + up}).Lifted(lift);
    };
    // The arm ends 0.26 along, at the middle of the blade, which runs from 0.09 to 0.44.
    return Rod(at(0, 0.005f, 0.012f), at(0.26f, 0.062f, 0.026f), 0.005f, 4).With(form.brightwork) +
           Rod(at(0.09f, 0.055f, 0.012f), at(0.44f, 0.075f, 0.012f), 0.007f, 4).With(kRubber);
}

Shape InsideMirror(const Form& form) {
    const Vec3 root = form.upper.wall.At({form.upper.Across(kFront, 0), form.gutter - 0.02f}).Lifted(-0.01f);
    const Vec3 centre = root + Vec3(0, -0.06f, -0.03f);
    // The reflecting sheet sits 1 mm behind the housing, whose half depth is 0.01, on the side
    // toward the seats.
    return (Rod(root, centre, 0.007f, 4) + BevelledBox({0.2f, 0.055f, 0.02f}, 0.009f).At(centre)).With(kRubber) +
           Sheet({0.18f, 0.04f}).With(kChrome).At(centre - kForward * 0.011f);
}

}  // namespace

Piece Window(const Form& form, const Contour& opening) {
    const Skin& wall = form.upper.wall;
    // The inner edge goes down to -0.012, past the pane at -0.008, so no gap shows between them.
    const Contour section{{-0.009f, -0.001f}, {0, 0.007f}, {0.008f, -0.012f}};
    return {wall.Surround(opening, section).With(form.brightwork),
            wall.Panel({opening}, {.face = kGlass, .thickness = 0, .lift = -0.008f})};
}

Piece MakeWindscreen(const Form& form) {
    Piece screen = Window(form, form.Screen(kFront));
    screen.glass = screen.glass.With(kGlass.Coloured(kGlass.colour.WithOpacity(kWindscreenOpacity)));
    screen.solid += Wiper(form, -0.46f) + Wiper(form, 0.04f) + InsideMirror(form);
    return screen;
}

}  // namespace Bodywork
