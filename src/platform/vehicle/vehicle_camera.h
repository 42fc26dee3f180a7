#pragma once

#include "platform/vehicle/vehicle.h"

/// A place from which a VehicleCamera can watch the car. It is on offer while its object is active.
class Viewpoint : public Component {
public:
    /// Moves its object for this frame, and answers the field of view that suits, in degrees.
    virtual float Watch(const Vehicle& vehicle) = 0;
};

/// The fixed camera: stands by the road ahead, zooms after the car, and moves on when the car is far or hidden.
class RoadsideViewpoint : public Viewpoint {
public:
    float Watch(const Vehicle& vehicle) override;

private:
    void OnRunningEnded() override { placed_ = false; }

    bool placed_ = false;
};

/// The cinematic camera: drifts slowly around the car, low over the road.
class CinematicViewpoint : public Viewpoint {
public:
    float Watch(const Vehicle& vehicle) override;

private:
    float bearing_ = 140;  ///< Degrees from the car's nose.
};

/// Moves the Camera on its object after the player's vehicle: from behind, keeping out of walls and roofs, or from one
/// of its viewpoints. The button DrivingButtons::kCamera goes round the views.
class VehicleCamera : public Component {
public:
    Refs<Viewpoint> viewpoints;
    float distance = 6, height = 2.2f;  ///< Metres behind and above the car's origin, in the chase view.
    bool autoFocus = true;              ///< Whether those who seat the player should run a Focus routine.

    /// Eases `distance` and `height` to suit the size of the player's vehicle, from the next frame on.
    Routine Focus();
    /// The same, to take in two things together: a trailer and its car.
    Routine Focus(const Ref<Object>& first, const Ref<Object>& second);

private:
    void OnRunningBegan() override;
    void OnRunningEnded() override;
    void OnLateFrame() override;

    void NextView();
    float Chase(const Vehicle& vehicle);

    std::size_t view_ = 0;  ///< 0 is the chase view; the viewpoints follow.
    bool placed_ = false;
    float heading_ = 0;  ///< Degrees.
    float room_ = 1;     ///< The share of `distance` that walls leave free.
};
