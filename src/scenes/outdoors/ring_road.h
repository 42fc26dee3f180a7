#pragma once

#include "scenes/modelling/contours.h"

inline constexpr float kRoadWidth = 10;

/// The middle of the road, a point every few metres: east along the street, then around the lake. It is level, and
/// its last point leads back to its first.
const Path& RingRoad();

/// Metres from the middle of the road to a place on the map, given as (x, z).
float DistanceToRoad(Vec2 place);

/// The point `distance` metres along the road, and the level directions ahead and to the right there.
struct RoadSpot {
    Vec3 middle, ahead, right;
};
RoadSpot AlongRoad(float distance);
float RoadLength();
