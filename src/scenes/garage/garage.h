#pragma once

#include "scenes/buildings/premises.h"
#include "scenes/cars/car.h"
#include "scenes/site.h"

class FoodItem;
class GarageDoor;
class Spawner;

/// The workshop and its yard, with everything in them that the player uses.
struct Garage {
    /// Where the bare shell starts, on the half-raised lift.
    static constexpr Vec3 kCarPosition = Site::kLift + Vec3(0, 0.8f, 0);
    /// Where the player starts: by the door, looking at the car's nose.
    static constexpr Spot kEntrance{Site::kLift + Vec3(3.1f, 0, 4.4f), 219};

    Ref<GarageDoor> door;
    Ref<Spawner> spawner;       ///< Of bought parts.
    Ref<Object> foodDelivery;   ///< Where bought food appears.
    Refs<FoodItem> foodOnSale;  ///< Hidden templates.
    Refs<Object> seeThrough;    ///< What must not stop the look ray.
};

/// Builds the garage around `car`, which stands at kCarPosition, and lays out its loose parts.
Garage BuildGarage(const Car& car);
