#pragma once

// How a loose part lies on a shelf and how it is held, worked out from its shape.

#include "platform/mesh.h"

class DetectObject;

/// The rotation that lays a part as flat as it goes, with its longer side along X and, if it has to be tipped over,
/// the side that faced `outward` on top.
Quat LyingRotation(const Mesh& mesh, Vec3 outward);

/// The box around a mesh once it is rotated about its origin.
Bounds BoundsWhenTurned(const Mesh& mesh, const Quat& rotation);

/// Makes the player hold a part in plain sight, below and to the right of the middle of the view. `lyingBounds` is
/// the room that it takes when it has the rotation `lying`.
void SetHoldPose(DetectObject& marker, const Quat& lying, const Bounds& lyingBounds);
