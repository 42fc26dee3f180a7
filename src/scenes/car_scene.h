#pragma once

#include "platform/scene.h"
#include "scenes/cars/car.h"

/// The scene in which a car is built and driven: the land, the garage, the car, the player and the displays. With
/// `touch` it is played by on-screen controls instead of keyboard and mouse.
SceneBuild BuildCarScene(CarDesign design, bool touch);
