#pragma once

// What makes a car drive, the cameras that follow it, and the trailer. Call these inside a scene's builder or
// World::Author. A car's origin is on the ground midway between its axles, and its nose points to +Z.

#include <array>
#include <vector>

#include "platform/vehicle.h"

/// The height of the trailer's coupling above the ground when it stands level: where a car's hitch ball belongs.
inline constexpr float kHitchHeight = 0.45f;

struct DrivingDescription {
    /// A glowing patch that lies on a lamp's lens.
    struct Lamp {
        VehicleLamp::Kind kind = VehicleLamp::Kind::Brake;
        Vec3 position = kZero;  ///< On the lens, in the car's space. It shines away from the car's middle, along Z.
        Vec2 size{0.2f, 0.1f};  ///< m
        Refs<Object> housings;  ///< The mounted copies of the lamp part.
    };

    float mass = 1000;                       ///< kg
    float wheelbase = 2.45f, track = 1.36f;  ///< m, between the wheels' centres.
    float wheelRadius = 0.3f;                ///< m; the wheels' centres rest this high.
    float centreOfMassHeight = 0.45f;        ///< m
    float springiness = 1.6f;                ///< Hz at which the body bounces; lower is softer.
    bool frontWheelDrive = false;
    float torque = 110;    ///< N·m
    float topSpeed = 118;  ///< km/h
    float cornering = 8;   ///< m/s²
    float tank = 40;       ///< Litres. It starts empty.

    /// Front left, front right, rear left, rear right: all that turns with each wheel (every variant's mounted copy).
    /// They keep their authored poses except while the player sits in the car and it stands on its wheels.
    std::array<Refs<Object>, 4> wheelModels;
    /// In the same order: what springs and steers with each wheel, but does not spin.
    std::array<Refs<Object>, 4> wheelCarriers;
    std::vector<Lamp> lamps;
};

/// A light, nimble car and a heavy, soft one. Set the wheelbase, track, radius, models and lamps to suit the body.
DrivingDescription SaloonDriving();
DrivingDescription VanDriving();

struct DrivingRig {
    Ref<RigidBody> body;  ///< Frozen along X and Z, as a parked car is.
    Ref<Vehicle> vehicle;
    Ref<Object> wheelColliders;  ///< Holds all four; inactive.
};

/// Gives a car's root its body, wheel colliders, controller, sounds and lights.
DrivingRig AddDrivingRig(Object& root, const DrivingDescription& description);

/// Three inactive root objects, to be switched on together while the player drives.
struct DrivingCameras {
    Ref<Object> main, cinematic, fixed;
};

DrivingCameras BuildDrivingCameras();

/// The trailer with all its rules, standing on its legs with its axle over `position`; at yaw 0 its drawbar points
/// to +Z. A slot takes a box of up to 0.6 m each way, whose origin is at its centre.
Object& BuildTrailer(Vec3 position, float yaw = 0);
