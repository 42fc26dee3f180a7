#pragma once

#include <string>
#include <string_view>

#include "assembly/detect_object.h"
#include "scenes/buildings/premises.h"

/// A thing that can be aimed at and taken: its model, the box around that as its collider, its tag, its name and a
/// rigid body of `mass` kg, as a root object at a spot of the world.
Object& NewTakeable(const std::string& name, std::string_view tag, const Shape& shape, const Spot& spot, float mass);
/// Has it held with its origin so far right, up and ahead of the eye, and turned by `angles`.
void SetHoldPose(Object& thing, Vec3 fromEye, Vec3 angles);
