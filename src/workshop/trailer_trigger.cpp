/*
 * Holds a flag up from the entry of a collider whose owner has a TrailerCoupling until one leaves.
 */
#include "workshop/trailer_trigger.h"

#include "platform/physics.h"
#include "platform/vehicle.h"

void TrailerTrigger::OnOverlapBegan(Collider& other) {
    if (other.Owner().Get<TrailerCoupling>()) resolution = true;
}

void TrailerTrigger::OnOverlapEnded(Collider& other) {
    if (other.Owner().Get<TrailerCoupling>()) resolution = false;
}
