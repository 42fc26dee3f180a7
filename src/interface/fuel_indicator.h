#pragma once

#include "platform/scene.h"

class Canister;
class Vehicle;

/// Turns a gauge's needle by the fuel in a car or, without one, in a canister.
class FuelIndicator : public Component {
public:
    static constexpr float kSweep = 270;  ///< Degrees from empty to full.

    Ref<Object> fuelNeedle;
    Ref<Vehicle> car;
    Ref<Canister> canister;
    float fuelNeedleRotation = 0;  ///< Degrees clockwise.

private:
    void OnFrame() override;
    float Level() const;
};
