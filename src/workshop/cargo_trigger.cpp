/*
 * Reports a box that leaves the trigger to the trailer, and ignores colliders without a Cargo.
 */
#include "workshop/cargo_trigger.h"

#include "platform/physics.h"
#include "workshop/cargo.h"
#include "workshop/trailer_script.h"

void CargoTrigger::OnOverlapEnded(Collider& other) {
    if (auto* cargo = other.Owner().Get<Cargo>()) trailerScript->UnputCargo(*cargo);
}
