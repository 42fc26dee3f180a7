#pragma once

#include "scenes/modelling/shape.h"

/// The measures that the engine's parts have to agree on.
namespace Mechanical {

/// The heights of the joints between block and head, and between head and valve cover.
inline constexpr float kDeck = 0.23f, kHeadTop = 0.325f;
inline constexpr float kBoreSpacing = 0.11f;

/// Four of `shape`, one at each cylinder.
inline Shape ForEachCylinder(const Shape& shape) {
    return shape.At({0, 0, -1.5f * kBoreSpacing}).Repeated(4, {0, 0, kBoreSpacing});
}

}  // namespace Mechanical
