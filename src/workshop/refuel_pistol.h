#pragma once

#include "platform/scene.h"

class Canister;
class RefuelStation;
class Vehicle;

/// The pump's pistol. It fills the car or canister it sits in until that is full.
class RefuelPistol : public Component {
public:
    float speedFiling = 0;  ///< Fuel per second.
    Ref<RefuelStation> refuelStation;

    Ref<Vehicle> currentCar;
    Ref<Canister> currentCanister;
    bool use = false;  ///< Fuel is flowing.
    bool inCar = false;
    bool inCanister = false;

    bool InCar() const { return inCar; }
    bool InCanister() const { return inCanister; }
    Object* RefuelStationTransform() const;

    /// It was taken off the pump.
    void Take();
    /// Hangs it back on the pump.
    void Put();
    void Refuel(Vehicle* refuelCar);
    void ExitRefuel();
    void FillingCanister(Canister* canister);
    void ExitFillingCanister();

private:
    void OnFrame() override;
};

/// One frame of filling a tank. It may overflow by one `portion`; the next call trims it and answers false.
bool FillTank(float& amount, float capacity, float portion);
