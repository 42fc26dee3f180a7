#pragma once

#include "platform/maths.h"

/// A number in 0..1 that looks random and is always the same for the same cell.
float Scramble(Int2 cell);

/// Smooth hills and hollows in 0..1, about one to a unit. The pattern repeats every `period` units.
float Noise(Vec2 point, int period = 1 << 16);
