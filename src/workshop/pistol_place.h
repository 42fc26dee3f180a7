#pragma once

#include "platform/scene.h"

class Canister;
class CarSystem;

/// Somewhere the fuel pistol may be put.
class PistolPlace : public Component {
public:
    enum class PistolPlaceType { InCar, InStation, InCanister };

    PistolPlaceType placeType = PistolPlaceType::InCar;
    Ref<CarSystem> car;        ///< For InCar.
    Ref<::Canister> canister;  ///< For InCanister.

    const Ref<CarSystem>& Car() const { return car; }
    const Ref<::Canister>& Canister() const { return canister; }
    Object& GetPositionAndRotation() const { return Owner(); }
};
