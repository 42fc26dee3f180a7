#pragma once

#include "platform/vehicle/vehicle.h"

/// Shows the MeshView on its object, a glowing lens, while the vehicle calls for that light.
class VehicleLamp : public Component {
public:
    enum class Kind {
        Running,  ///< While the engine runs.
        Brake,
        Reverse,
    };

    Kind kind = Kind::Running;
    Ref<Vehicle> vehicle;
    /// If any are given, it stays dark unless one of them is active: the parts that hold the bulb.
    Refs<Object> housings;

    /// Brings the lens in step with `vehicle`, as every frame does.
    void Refresh();

private:
    void OnFrame() override { Refresh(); }
    bool IsCalledFor() const;
};
