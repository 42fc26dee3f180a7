#pragma once

#include "scenes/modelling.h"

/// A single-axle box trailer. The origin is on the ground below the axle, and the drawbar points to +Z.
namespace TrailerModel {

/// The space inside the sides, from the floor to their top edge.
inline constexpr Bounds kBed{{-0.68f, 0.5f, -0.92f}, {0.68f, 0.82f, 1.12f}};
inline constexpr float kWall = 0.04f;
/// The top of the cage that keeps the load in.
inline constexpr float kCageTop = 1.5f;
inline constexpr float kWheelRadius = 0.27f;
inline constexpr Vec3 kRightWheel{0.84f, kWheelRadius, 0};
inline constexpr float kCouplingZ = 2.25f;
inline constexpr float kJockeyRadius = 0.09f;
inline constexpr Vec3 kJockeyWheel{0, kJockeyRadius, 1.72f};
/// On the lens of the right-hand tail lamp, and of the reversing lamp beside it.
inline constexpr Vec3 kTailLamp{0.56f, 0.41f, -1.005f}, kReversingLamp{0.42f, 0.41f, -1.005f};
inline constexpr Vec2 kTailLampSize{0.16f, 0.08f}, kReversingLampSize{0.07f, 0.08f};

Shape Body();
/// The right-hand one, about its centre.
Shape Wheel();
/// The jockey wheel and the two rear stays.
Shape Legs();
Shape Cage();

}  // namespace TrailerModel
