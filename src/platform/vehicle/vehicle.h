#pragma once

#include "platform/wheel.h"

class TowedVehicle;

/// What the driver asks of a car.
struct DrivingInput {
    float steering = 0;  ///< -1 (left) to 1.
    float forward = 0;   ///< 0..1: drives forward, or brakes while the car rolls backward.
    float backward = 0;  ///< 0..1: brakes, and once the car stands, reverses.
    bool handbrake = false;
};

/// A car's engine, automatic gearbox, brakes and steering, on the object of its RigidBody. It obeys the Driver while
/// it is the player's vehicle and `controllable`; otherwise it stands on its brakes. Drive and brakes stay within what
/// the tyres can take, and the steering narrows with speed, so that keys and buttons are enough to drive it.
class Vehicle : public Component {
public:
    struct Axle {
        Ref<RoadWheel> left, right;
        bool driven = false;
        float brakeShare = 0.5f;  ///< Of the whole car's braking.
        float antiRoll = 8000;    ///< N for each metre of difference between the two wheels' travel.
    };

    Axle front, rear;  ///< The front one steers; the handbrake holds the rear one.

    float topSpeed = 115;        ///< km/h. The gears are spread to suit it.
    float firstGearSpeed = 45;   ///< km/h at the highest engine speed; reverse is geared alike.
    float peakTorque = 110;      ///< N·m
    float peakTorqueRpm = 3500;  ///< The engine speed at which it gives `peakTorque`.
    float idleRpm = 850, highestRpm = 6000;
    int gearCount = 5;
    float braking = 8.5f;  ///< m/s² with the pedal right down.
    float fullLock = 36;   ///< Degrees, at walking pace.
    float cornering = 8;   ///< m/s²: at speed the lock narrows to what asks for about this much.
    float airDrag = 0.3f;  ///< N at 1 m/s; it grows with the square of the speed.

    float fuel = 0;           ///< Litres.
    float tankCapacity = 40;  ///< Litres.
    float fuelUse = 0.025f;   ///< Litres a second at full throttle and the highest engine speed.

    bool controllable = false;
    bool engineRunning = false;
    float fuelInput = 0;  ///< 1 while the engine is fed; 0 starves it, and cancels a start under way.
    Ref<TowedVehicle> trailer;

    /// Cranks for a moment, after which the engine runs, if there is fuel. It does nothing to a running engine.
    void StartEngine();
    bool IsCranking() const { return crankingLeft_ > 0; }

    RigidBody* Body() const { return Owner().Get<RigidBody>(); }
    float Speed() const;  ///< km/h, never negative.
    float EngineRpm() const { return rpm_; }
    /// From 1 up; -1 is reverse.
    int Gear() const { return gear_; }
    /// How far the accelerator and the brake pedal are down, 0..1.
    float Throttle() const { return throttle_; }
    float Brake() const { return brake_; }
    /// The greatest slip among its tyres.
    float Skid() const;

private:
    void OnStep() override;

    float ForwardSpeed() const;
    void RunEngine();
    void WorkPedals(const DrivingInput& input);
    void Steer(float steering);
    void ShiftGears();
    float Ratio(int gear) const;
    float EngineRpmIn(int gear) const;
    float WheelTorque() const;
    void WorkAxle(const Axle& axle, float driveTorque, bool held);
    void ResistRoll(const Axle& axle);

    float crankingLeft_ = 0, shiftingLeft_ = 0;  ///< s
    float rpm_ = 0, throttle_ = 0, brake_ = 0, steering_ = 0;
    int gear_ = 1;
};
