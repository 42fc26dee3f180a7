#pragma once

#include "scenes/buildings/premises.h"

class GarageDoor;

/// The garage's floor, walls, roof, lamps and light.
void BuildHall(Premises& garage);
/// The door in the north wall, shut, with the area in which opening it is offered.
GarageDoor& BuildRollerDoor(Premises& garage);
