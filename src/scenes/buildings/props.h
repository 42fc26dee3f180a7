#pragma once

#include "scenes/buildings/premises.h"

/// Things that stand about in workshops, shops and yards. Each stands on its origin and faces +Z.
namespace Props {

/// A box with a bottom at the origin.
Shape Standing(Vec3 size, const Surface& surface, float bevel = 0);
/// A taped cardboard box with a label.
Shape Carton(Vec3 size);
/// The same with its lid off, to show what is in it.
Shape OpenBox(Vec3 size, const Surface& surface);
Shape Crate(Vec3 size);
inline constexpr float kPalletHeight = 0.13f;
Shape Pallet(Vec2 plan);
Shape OilDrum(const Surface& surface);
Shape Tin(float radius, float height, const Surface& label);
Shape TyreStack(int count);
Shape TrafficCone();
/// A top on four legs; `size.y` is the height of its surface.
Fixture Table(Vec3 size, const Surface& top, const Surface& legs);
/// A cabinet with a row of drawers for every 17 cm of its height.
Shape Drawers(Vec3 size, const Surface& surface);
/// Someone in work clothes and a cap.
Shape Person(const Surface& shirt, const Surface& overalls);

/// Metres from the fronts of open boards (a rack's, a shop's shelves) at which a fence keeps the walker. Its eye is
/// then about half a metre from them, and sees the boards above and below what it looks at, as one who stands before
/// them; nearer, it sees only what lies between two boards, and seems to stand among them.
inline constexpr float kBoardsStandOff = 0.24f;
/// Of a fence, over the head of anyone who would climb in.
inline constexpr float kFenceHeight = 2.2f;
/// The box of a fence before boards that run from x = `from` to `to` with their backs on z = 0, `depth` deep: it
/// stands off their fronts, and off their ends by `pastEnds` (along -X and +X).
Bounds BeforeBoards(float from, float to, float depth, Vec2 pastEnds = Vec2(kBoardsStandOff));

}  // namespace Props
