#pragma once

#include "scenes/buildings/premises.h"

class FoodItem;

/// Hidden templates of all that the shop sells to eat and drink.
Refs<FoodItem> BuildFoodOnSale();
/// Sets out two rows of them across a spot of the world, to start with.
void SetOutFood(const Refs<FoodItem>& templates, const Spot& spot);
