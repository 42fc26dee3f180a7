#pragma once

#include "platform/scene.h"

class Vehicle;

/// Somewhere on the car that a canister may stand, to pour or to travel.
class CanisterPlace : public Component {
public:
    enum class PlaceType { Refuel, Transport };

    PlaceType placeType = PlaceType::Refuel;
    Ref<Vehicle> car;

    const Ref<Vehicle>& Car() const { return car; }
};
