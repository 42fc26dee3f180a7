#pragma once

#include "scenes/buildings/premises.h"

/// The benches and tables that the tools and the food lie on, and all that is only there to be seen.
void Furnish(Premises& garage);
