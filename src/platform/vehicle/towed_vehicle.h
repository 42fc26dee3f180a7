#pragma once

#include "platform/vehicle/vehicle_lamp.h"

/// Marks the collider at the tip of a trailer's drawbar, for a car's hitch to recognise.
class TrailerCoupling : public Component {};

/// A trailer, on the object of its RigidBody. Whoever attaches or detaches it works the joint, legs and lamps. By
/// itself it brakes with its car, rolls freely when pulled by anything else, and stands on its brakes when loose.
class TowedVehicle : public Component {
public:
    Ref<Joint> joint;
    /// What the joint is given when the trailer is attached: a ball that keeps it from tipping over.
    JointFreedoms restrictions{Freedom::Locked, Freedom::Locked, Freedom::Locked,
                               Freedom::Free,   Freedom::Free,   Freedom::Limited};
    Ref<Object> legs;  ///< The parking stand; may be none.
    Refs<RoadWheel> wheels;

    Ref<Vehicle> car;  ///< The one it is hitched to.
    /// The lamps that are bound to `car`. Those below the trailer that are not listed here go dark.
    Refs<VehicleLamp> lamps;
    float lockOut = 0;      ///< Seconds; counts down each frame, and is kept within 0..1.
    bool attached = false;  ///< Whether the joint had a connected body at the last step.

    void ApplyRestrictions() { joint->freedoms = restrictions; }
    void ResetRestrictions() { joint->freedoms = {}; }

protected:
    void OnStep() override;
    void OnFrame() override;
};
