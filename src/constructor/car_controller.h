#pragma once

#include <vector>

#include "constructor/parameters_keeper.h"

namespace Ostrel {

/// Drives a car from the keyboard while its engine works, and otherwise holds it on its brakes. The gearbox is
/// automatic. Gears do not multiply torque: they keep up the engine speed, and torque grows with that.
class CarController : public Component {
public:
    TexturePtr Speedometer, Tahometer;
    TexturePtr Pointer;  ///< The needle of both dials, pointing left.
    Ref<Particles> ExhaustParticle;
    Ref<Particles> SkidParticles;            ///< Cloned for each wheel that slides.
    float MaxSteeringAngle = 25;             ///< Degrees.
    float AirResistanceCoefficient = 0.01f;  ///< N per (km/h)².
    float HandbrakeSidewaysFriction = 0.8f;
    float AntirollBarForce = 1000;  ///< N per metre of difference in travel.
    float IdleRpm = 800, MaxRpm = 6000, IncreaseGearRpm = 5000, DecreaseGearRpm = 2000;
    Ref<Object> LeftStoplight, RightStoplight, LeftReverselight, RightReverselight;
    Ref<Speaker> skidSound;

    int CurrentGear = 0;  ///< Counts from 1.
    float CurrentRPM = 0;
    Ref<Speaker> EngineSound;  ///< That of the first engine block the car had.

private:
    // car_controller.cpp
    void OnCreated() override;
    void OnStart() override;
    void OnStep() override;
    void RunEngine();
    void StopEngine();
    void Controls();
    void Command(const aWheel& wheel);
    void AntirollBar();
    void PushAgainstAir();
    void WCSubstepsApply();

    // car_controller_gearbox.cpp
    void GearsShifting();
    void ReadGearbox();
    float SlowestDrivenWheel() const;
    void ShiftUp();
    /// The engine speed as a share of the highest, 0..1.
    float Revs() const { return ClampShare(CurrentRPM / MaxRpm); }

    // car_controller_effects.cpp
    void OnGuiPass() override;
    void Lights();
    void Skidding();
    void ShowSkid(aWheel& wheel, bool slides);
    void PlayEngine();
    void EndEffects();

    Ref<RigidBody> RB;
    Ref<ParametersKeeper> ParamsKeeper;
    std::vector<float> GearRatios;
    GripCurve TempFriction{};
    float SteeringAngle = 0;  ///< Degrees.
    float TorqToWheel = 0;    ///< N·m, before the engine speed shapes it.
    float WheelRPM = 0;
    float TopGear = 0;
    float TravelFL = 0, TravelFR = 0, TravelRL = 0, TravelRR = 0;  ///< m
    float AntirollforceFront = 0, AntirollforceRear = 0;           ///< N
    bool isBraking = false, isHandBraking = false;
    bool WCSubstepsApplyed = false;
    bool RevsMoreThanDecrease = false;  ///< Since the last down-shift; the next one waits for it.
    bool isRedlined = false;
};

}  // namespace Ostrel
