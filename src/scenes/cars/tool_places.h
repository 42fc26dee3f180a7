#pragma once

#include "scenes/cars/car_table.h"

/// Gives the car the hidden places of jack, fuel pistol and canister, its hitch and its exit point. The car must
/// have its driving rig.
void AddToolPlaces(CarSystem& car, const CarTable& table, const CarSurroundings& surroundings);
