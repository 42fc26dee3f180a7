/*
 * Builds walls, windows, doors, roofs, awnings and painted floors out of simple shapes. Wall is
 * the only piece that also yields solids: it walks along its openings, fills what lies between,
 * below and above them, and sets a WindowFrame with glass into those that have panes. The other
 * pieces are plain shapes, which block nobody until a caller gives them solids. Many small offsets
 * keep two faces from sharing a plane, where they would flicker.
 */
#include "scenes/buildings/architecture.h"

using namespace Shapes;

namespace Architecture {
namespace {

constexpr Surface kPane = Palette::kGlass.Coloured(Colour::Hex(0xcfe6f2, 0.2f));

/// One leaf of the wall between `low` and `high`, in its bands.
Shape Leaf(Vec3 low, Vec3 high, const std::vector<Band>& bands) {
    Shape leaf;
    for (const Band& band : bands) {
        const float top = std::min(band.top, high.y);
        // Skips bands that end below the piece, and those left over once its top is reached. With
        // bands up to 1 and 3, a piece from 0.8 to 2 gets 0.8 to 1 in the first surface and 1 to 2
        // in the second.
        if (top <= low.y) continue;
        leaf += BoxBetween(low, {high.x, top, high.z}).With(band.surface);
        low.y = top;
    }
    return leaf;
}

}  // namespace

Fixture Wall(float length, const WallStyle& style, const std::vector<Opening>& openings) {
    // The last outside band sets the height, so there must be at least one.
    const float height = style.outside.back().top, half = style.thickness / 2;
    Fixture wall;
    const auto fill = [&](Vec2 low, Vec2 high) {
        // Lets the loop pass empty pieces without a special case, such as the one below a doorway
        // with its sill at 0.
        if (high.x <= low.x || high.y <= low.y) return;
        wall.shape += Leaf({low, 0}, {high, half}, style.outside) + Leaf({low, -half}, {high, 0}, style.inside);
        wall.solids.push_back({{low, -half}, {high, half}});
    };

    // The wall is done up to this x. With length 6 and one opening 2 wide at 1, the pieces run
    // from -3 to 0, below and above the opening from 0 to 2, and from 2 to 3. An opening out of
    // order would be walled up by the piece before it.
    float reached = -length / 2;
    for (const Opening& opening : openings) {
        const float left = opening.middle - opening.width / 2, right = left + opening.width;
        fill({reached, 0}, {left, height});
        fill({left, 0}, {right, opening.sill});
        fill({left, opening.head}, {right, height});
        reached = right;
        // A doorway gets no solid, so it can be walked through; a window gets one below.
        if (opening.panes.x == 0) continue;
        const Vec2 size{opening.width, opening.head - opening.sill};
        const Shape window = WindowFrame(size, opening.panes, style.frames) + Sheet(size).With(kPane);
        wall.shape += window.At({opening.middle, opening.sill + size.y / 2, 0});
        wall.solids.push_back({{left, opening.sill, -half}, {right, opening.head, half}});
    }
    fill({reached, 0}, {length / 2, height});
    return wall;
}

Shape WindowFrame(Vec2 size, Int2 panes, const Surface& surface) {
    constexpr float kBar = 0.05f;
    // Measured between the centres of the outer bars, which keeps the frame within `size`. At 1.05
    // wide with 2 panes, the span is 1 and the uprights stand at -0.5, 0 and 0.5. Both pane counts
    // must be above zero.
    const Vec2 span = size - kBar, pitch = span / Vec2(panes);
    const Shape uprights = Box({kBar, size.y, 0.1f}).At({-span.x / 2, 0, 0}).Repeated(panes.x + 1, {pitch.x, 0, 0});
    const Shape rails = Box({size.x, kBar, 0.08f}).At({0, -span.y / 2, 0}).Repeated(panes.y + 1, {0, pitch.y, 0});
    return (uprights + rails).With(surface);
}

Shape BlindWindow(Vec2 size, Int2 panes, const Surface& frame) {
    // The glass lies within the frame, whose outer sides would otherwise lie in the plane of its edges.
    return Box({size - 2 * kClear, 0.06f}).With(Palette::Enamel(0x3d5a70)) +
           WindowFrame(size, panes, frame).At({0, 0, 0.03f}) +
           Box({size.x + 0.16f, 0.07f, 0.24f}).At({0, -size.y / 2 - 0.03f, 0}).With(frame);
}

Shape ShutterDoor(Vec2 size, const Surface& surface) {
    // Rounds down, then stretches the ribs to fill the height: 2.4 m gives 6 ribs at a pitch of
    // 0.4. The door must be at least 0.35 m high, or there is no rib to divide by.
    const int ribs = static_cast<int>(size.y / 0.35f);
    const float pitch = size.y / static_cast<float>(ribs);
    return Box({size.x + 0.24f, size.y + 0.12f, 0.08f}).At({0, size.y / 2 + 0.06f, 0}).With(surface.Shaded(0.55f)) +
           Box({size.x, pitch - 0.04f, 0.16f}).At({0, pitch / 2, 0}).Repeated(ribs, {0, pitch, 0}).With(surface);
}

Shape PitchedRoof(Vec2 plan, float rise, const Surface& roof, const Surface& gable) {
    constexpr float kEaves = 0.45f, kThickness = 0.16f;
    // Carries the slope on past the wall at the same pitch. With a plan 9 wide and a rise of 2,
    // the eaves hang 0.45 * 2 / 4.5 = 0.2 below the wall's top.
    const float half = plan.x / 2, out = half + kEaves, drop = -kEaves * rise / half;
    const Contour slopes{{-out, drop},
                         {0, rise},
                         {out, drop},
                         {out, drop + kThickness},
                         {0, rise + kThickness},
                         {-out, drop + kThickness}};
    return Extrude({{-half, 0}, {half, 0}, {0, rise}}, plan.y).With(gable) +
           Extrude(slopes, plan.y + 2 * kEaves).With(roof);
}

Shape Awning(Vec2 plan, const Surface& stripe, const Surface& otherStripe) {
    // Setting the lowest bit makes the count odd, so both ends show the same stripe: 2.5 m gives
    // 4, raised to 5, each 0.5 wide, 3 of one and 2 of the other.
    const int count = static_cast<int>(plan.x / 0.55f) | 1;
    const float width = plan.x / static_cast<float>(count), drop = plan.y * 0.35f;
    const Contour profile{{0, 0},
                          {plan.y, -drop},
                          {plan.y, -drop - 0.2f},
                          {plan.y - 0.04f, -drop - 0.2f},
                          {plan.y - 0.04f, -drop - 0.04f},
                          {0, -0.06f}};
    const Shape strip = ExtrudeSide(profile, width).At({(width - plan.x) / 2, 0, 0});
    return strip.With(stripe).Repeated(count / 2 + 1, {2 * width, 0, 0}) +
           strip.With(otherStripe).At({width, 0, 0}).Repeated(count / 2, {2 * width, 0, 0});
}

Shape FloorPatch(Vec2 size, float level, const Surface& surface) {
    return Sheet(size).Turned({90, 0, 0}).At({0, level, 0}).With(surface);
}

Shape FloorBorder(Vec2 size, float lineWidth, float level, const Surface& surface) {
    // The strips across are shorter by two line widths, so that no corner is painted twice. For 4
    // by 3 with a line of 0.2, two strips 3 long lie at x = 1.9 and -1.9, and two 3.6 long between
    // them.
    const Vec2 middle = (size - lineWidth) / 2.f;
    return FloorPatch({lineWidth, size.y}, level, surface).At({middle.x, 0, 0}).Paired() +
           FloorPatch({size.x - 2 * lineWidth, lineWidth}, level, surface).At({0, 0, middle.y}).Paired(kForward);
}

}  // namespace Architecture
