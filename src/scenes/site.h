#pragma once

// Where things stand in the two car scenes. The garage is at the origin, with its door to the north (+Z); the street
// runs east and west past its yard, and a ring road leads from the street around the lake.

#include <array>

#include "platform/maths.h"

namespace Site {

/// Everything that can be walked or driven on lies at about this height. Below 19 one drowns.
inline constexpr float kGround = 20;

/// A level, paved rectangle of ground, free of scenery.
struct Plot {
    Vec3 centre;
    Vec2 size;  ///< Along X and Z.
};

inline constexpr Plot kGarage{{0, kGround, -0.5f}, {18, 15}};
inline constexpr Plot kYard{{0, kGround, 20}, {44, 26}};
/// The middle of the street.
inline constexpr float kStreetZ = 38;

/// Where the car is built, nose to the door.
inline constexpr Vec3 kLift{0, kGround, 0};
inline constexpr Vec3 kPump{-11, kGround, 17};
inline constexpr Vec3 kTrailer{8, kGround, 17};

/// Both open on the street, to their north.
inline constexpr Plot kShop{{-52, kGround, 21}, {24, 24}};
inline constexpr Plot kDepot{{52, kGround, 21}, {28, 24}};

/// The first is near enough to the depot to carry a box there.
inline constexpr std::array kDeliveryPlots{
    Plot{{170, kGround, 21}, {26, 24}},
    Plot{{-170, kGround, 150}, {26, 24}},
    Plot{{40, kGround, 255}, {26, 24}},
};
/// As the road signs call them. The ring road passes the first to its north, the second to its east and the third to
/// its south.
inline constexpr std::array kDeliveryNames{"Diner", "Farm", "Sawmill"};

inline constexpr Vec3 kLake{0, kGround, 140};

}  // namespace Site
