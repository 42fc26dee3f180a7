/*
 * Switches the colliders found on the can and its children at creation between solid and trigger.
 */
#include "assembly/spray.h"

#include "platform/physics.h"

void Spray::OnCreated() {
    const std::vector<Collider*> colliders = Owner().GetAllBelow<Collider>();
    sprayColliders.assign(colliders.begin(), colliders.end());
}

void Spray::EnableCollider(bool value) {
    for (Collider* collider : sprayColliders) collider->SetTrigger(!value);
}
