#pragma once

// The plain records that describe one car. A "dummy" is an empty object that marks a pose or serves as a pivot; a
// "slot" holds the mounted part of its kind, or none.

#include <string>

#include "platform/rendering.h"
#include "platform/wheel.h"

namespace Ostrel {

/// One corner.
struct aWheel {
    enum class WheelLocation { FL, FR, RL, RR };

    WheelLocation wheelLocation{};
    Ref<RoadWheel> WheelCollider;
    bool steering = false;
    bool handbrake = false;
    Ref<Object> HubDummy;
    Ref<Object> ArmDummy;
    Ref<Object> WCRotationHolder;  ///< Carries the collider's rotation from the controller to the brake disk.
    bool motor = false;            ///< Driven.
    Ref<Particles> SkidParticle;
    Quat ArmDummyDefRot = kNoRotation;
    Ref<Object> Hub, BrakeDisk, Absorber, Wider, Arm, Wheel;  ///< Slots.
    float BrakingEfficiency = 0;                              ///< N·m

    bool IsDefRotSet = false;
    Vec3 DefRot = kZero;  ///< The hub's angles at rest.
    /// The collider's wheel in the world.
    Quat WCRotation = kNoRotation;
    Vec3 WCPosition = kZero;
    float WiderOffset = 0;  ///< cm
    float Travel = 0;       ///< Metres from full compression.
    bool Grounded = false;
    WheelContact wheelhit;
    float DefaultSidewaysFriction = 0;  ///< The collider's sideways stiffness as authored.

    bool IsFront() const { return wheelLocation == WheelLocation::FL || wheelLocation == WheelLocation::FR; }
    /// Whether a slip of the tyre, forward or sideways, is beyond its grip.
    bool Slides(float slip) const { return std::abs(slip) > 0.5f * DefaultSidewaysFriction; }
};

struct engine {
    Ref<Object> DriveshaftLDummy, DriveshaftRDummy, DriveshaftRWDDummy;
    Ref<Object> EngineDummy;
    bool IsEngineWorking = false;
    float MotorPower = 0;  ///< N·m at each driven wheel, at the highest engine speed.
    /// Slots.
    Ref<Object> EngineBlock, GearBox, Camshaft, Crankshaft, Carburetor, CylinderHead, CylinderHeadCover, IntakeManifold,
        OilPan, Pistons, IgnitionSystem, TimingBelt, CamshaftBearingBridge;
    Ref<Object> DriveshaftL, DriveshaftR, DriveshftRWD;  ///< Slots that no check fills.
    Vec3 DriveshaftLDummyDefRot = kZero, DriveshaftRDummyDefRot = kZero, DriveshaftRWDDummyDefRot = kZero;

    /// What the screens show.
    int Horsepower() const { return static_cast<int>(MotorPower * 0.25f); }
};

struct body {
    Ref<Object> SteeringWheelDummy;
    Ref<Object> CarBody, SteeringWheel, BrakeLightLeft, BrakeLightRight, DriverSeat;  ///< Slots.
};

/// A pattern to lay over the paint.
struct Vinyls {
    std::string Name;
    TexturePtr texture;
};

}  // namespace Ostrel
