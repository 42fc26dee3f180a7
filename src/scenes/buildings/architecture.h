#pragma once

#include <vector>

#include "scenes/buildings/premises.h"

/// The pieces that buildings are made of. Each stands on its origin and shows its outside to +Z.
namespace Architecture {

/// A stretch of a wall's face in one surface, from the band below it up to `top`.
struct Band {
    float top = 0;
    Surface surface;
};

struct Opening {
    float middle = 0, width = 1;  ///< Along the wall.
    float sill = 0, head = 2;     ///< Its lower and upper edge.
    Int2 panes{0, 0};             ///< Across and up; none makes it a doorway.
};

struct WallStyle {
    float thickness = 0.3f;
    std::vector<Band> outside, inside;  ///< From the ground up. Both end at the wall's height.
    Surface frames = Palette::Matt(0x39424a);
};

/// Along X, with its openings in order.
Fixture Wall(float length, const WallStyle& style, const std::vector<Opening>& openings = {});
/// Glazing bars and a frame, centred on the origin.
Shape WindowFrame(Vec2 size, Int2 panes, const Surface& surface);
/// A window to put on a wall that has no room behind it; centred on the origin.
Shape BlindWindow(Vec2 size, Int2 panes, const Surface& frame);
/// A closed, ribbed door to put on such a wall.
Shape ShutterDoor(Vec2 size, const Surface& surface);
/// Two slopes over `plan` that meet in a ridge along Z, and the gables between them.
Shape PitchedRoof(Vec2 plan, float rise, const Surface& roof, const Surface& gable);
/// A striped awning that slopes down from the origin toward +Z.
Shape Awning(Vec2 plan, const Surface& stripe, const Surface& otherStripe);

/// A rectangle that faces up, `level` above the ground.
Shape FloorPatch(Vec2 size, float level, const Surface& surface);
/// The painted border of such a rectangle.
Shape FloorBorder(Vec2 size, float lineWidth, float level, const Surface& surface);

}  // namespace Architecture
