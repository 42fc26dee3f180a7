#pragma once

#include <vector>

#include "platform/vehicle/vehicle.h"

/// Makes objects spring, steer and spin with the RoadWheel on its object, starting from their authored poses.
class WheelModels : public Component {
public:
    Refs<Object> models;
    bool spins = true;  ///< Clear for hubs and brakes.
    /// If set, the models keep exactly their authored poses except while the player sits in this vehicle and it
    /// stands on its wheels.
    Ref<Vehicle> vehicle;

private:
    struct Pose {
        Vec3 position;
        Quat rotation;
    };

    void OnLateFrame() override;
    void OnRunningEnded() override { Restore(); }

    bool ShouldFollow() const;
    void Restore();

    std::vector<Pose> authored_;  ///< Local poses; empty while the models are in them.
    float spinAngle_ = 0;         ///< Degrees.
};
