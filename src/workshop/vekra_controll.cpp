/*
 * Flips a remembered flag on each request and passes the outcome to the driver or the car.
 */
#include "workshop/vekra_controll.h"

#include "platform/vehicle.h"
#include "services/analytics_manager.h"

void Vekra_Controll::RegisterPlayer() {
    if (registerPlayer) {
        The<Driver>().Deregister();
    } else {
        The<Driver>().Register(*Car);
    }
    // Flipped last, so the branch above still sees the state before the call; the other two
    // toggles flip first and pass on the new state.
    registerPlayer = !registerPlayer;
}

void Vekra_Controll::SetControl() {
    setControl = !setControl;
    Car->controllable = setControl;
}

void Vekra_Controll::SetEngine() {
    setEngine = !setEngine;
    Vekra::SetEngine(*Car, setEngine);
}

void Vekra::SetEngine(Vehicle& car, bool engineState) {
    if (engineState) {
        car.StartEngine();
        if (AnalyticsManager::Instance) AnalyticsManager::Instance->ReportEvent("Start Engine");
    } else {
        car.engineRunning = false;
        car.fuelInput = 0;
    }
}
