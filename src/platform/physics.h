#pragma once

// Rigid bodies, colliders, rays, the walking character and joints. Overlaps and collisions are reported through
// Component's OnOverlapBegan, OnOverlapEnded and OnCollisionBegan.

#include "platform/physics/collider.h"
#include "platform/physics/joint.h"
#include "platform/physics/rays.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/walker.h"
