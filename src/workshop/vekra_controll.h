#pragma once

#include "platform/scene.h"

class Vehicle;

/// Holds the player's car and three toggles. They follow the requests made here, not the state of the car.
class Vekra_Controll : public Component {
public:
    static inline Ref<Vekra_Controll> _instance;
    static Vekra_Controll* Instance() { return _instance; }

    Ref<Vehicle> Car;
    bool registerPlayer = false;  ///< The player sits in the car.
    bool setControl = true;
    bool setEngine = true;  ///< Toggled once when the scene starts, which so leaves the engine off.

    void RegisterPlayer();
    void SetControl();
    void SetEngine();

private:
    void OnCreated() override { ClaimInstance(_instance, *this); }
};

namespace Vekra {

/// Starts the engine, which is reported to analytics, or stops it at once.
void SetEngine(Vehicle& car, bool engineState);

}  // namespace Vekra
