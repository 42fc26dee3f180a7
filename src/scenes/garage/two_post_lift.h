#pragma once

#include "scenes/buildings/premises.h"
#include "scenes/cars/car.h"

/// The lift and its buttons, with its arms set to the pads of `car` and raised to where that stands. Answers the
/// object that carries the car.
Object& BuildTwoPostLift(Premises& garage, const Car& car);
