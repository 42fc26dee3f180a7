#pragma once

// Where things stand in the garage, from the middle of the lift. The door is to the north (+Z); the racks line the
// south wall, the panels lean on the east wall, and the benches and the office corner take the west wall.

#include "scenes/buildings/premises.h"

namespace FloorPlan {

/// The inner faces of the walls, and the ceiling.
inline constexpr float kWest = -8.7f, kEast = 8.7f, kSouth = -7.7f, kNorth = 6.7f, kCeiling = 5;
inline constexpr Vec2 kDoorway{4.8f, 3.6f};

/// The yaws of things that stand with their backs to a wall.
inline constexpr float kOnSouthWall = 0, kOnWestWall = 90, kOnNorthWall = 180, kOnEastWall = 270;

inline constexpr float kBenchHeight = 0.9f;
inline constexpr Spot kEngineBench{{-5.6f, 0, -3.2f}, 90};
inline constexpr Spot kPaintBench{{kWest + 0.4f, 0, 0.4f}, kOnWestWall};
inline constexpr Spot kToolTrolley{{-3.9f, 0, 2.3f}, 90};
inline constexpr Spot kDesk{{kWest + 0.4f, 0, 3.9f}, kOnWestWall};
inline constexpr Spot kFoodTable{{-6.3f, 0, kNorth - 0.45f}, kOnNorthWall};
inline constexpr Spot kJack{{2.9f, 0, -1.9f}, 20};
inline constexpr Spot kCanister{{-3.1f, 0, 6.2f}, 110};
/// The first of the places for bought parts; the others follow to the north-east.
inline constexpr Vec3 kSpawnPoint{4, 0, 2.2f};

/// Metres from which the furnishings are no longer drawn.
inline constexpr float kIndoorDistance = 45;

}  // namespace FloorPlan
