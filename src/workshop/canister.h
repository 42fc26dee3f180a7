#pragma once

#include "platform/scene.h"

class PlayerRadar;
class Vehicle;

/// A portable fuel tank, filled at the pump and emptied into the car.
class Canister : public Component {
public:
    float maxVolume = 0;
    float currentVolume = 0;
    float speedFiling = 0;            ///< Fuel per second.
    Ref<Object> fillIndicator;        ///< A bar whose Y scale shows the level.
    float minState = 0;               ///< That scale when empty.
    float maxState = 100;             ///< That scale when full.
    Ref<Object> pistolPlase;          ///< The ghost of the pistol at the opening.
    float distanceDetectPlayers = 0;  ///< m; how near the pistol must be brought for its ghost to show.

    Ref<Vehicle> currentCar;
    Ref<PlayerRadar> player;
    bool use = false;       ///< It is pouring.
    bool inCar = false;     ///< It stands on the car's pour place.
    bool trasport = false;  ///< It stands on the car's carrying place.
    bool filling = false;   ///< The pistol sits in it.

    float MaxVolume() const { return maxVolume; }
    float CurrentVolume() const { return currentVolume; }
    void CurrentVolume(float value) { currentVolume = value; }
    bool Transport() const { return trasport; }
    void Transport(bool value) { trasport = value; }
    bool InCar() const { return inCar; }
    bool Filling() const { return filling; }
    void Filling(bool value) { filling = value; }

    void Refuel(Vehicle* refuelCar);
    void ExitRefuel();
    void ShowIndicator(bool show) { fillIndicator->SetSwitchedOn(show); }
    /// Brings the bar to the level.
    void SetState();
    void ShowPistolGhost();

private:
    void OnStart() override;
    void OnFrame() override;
    void Pour();
};
