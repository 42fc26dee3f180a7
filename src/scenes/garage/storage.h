#pragma once

#include <vector>

#include "scenes/buildings/premises.h"
#include "scenes/cars/car.h"

/// Builds the racks, the panel stands and the engine bench, and lays `parts` out on them in their order: small ones in
/// open boxes, large panels leaning, the engine's beside its bench. Throws std::length_error if one finds no room.
void BuildStorage(Premises& garage, const std::vector<LoosePart>& parts);
