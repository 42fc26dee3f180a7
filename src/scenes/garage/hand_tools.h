#pragma once

// The tools that the player carries about. Spots are in the world.

#include "scenes/buildings/premises.h"

/// The lowered jack in one piece, for its ghosts.
Shape JackShape();
void BuildJack(const Spot& spot);
/// Shut, with its latches to the front.
void BuildToolCase(const Spot& spot);
/// One can of each colour, in a row across the spot.
void BuildSprayCans(const Spot& spot);
