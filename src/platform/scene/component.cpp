/*
 * Hands changes of enabling, and routines of active objects, to the current world, and flags the
 * owner for placement news.
 */
#include "platform/scene/component.h"

#include "platform/scene/object.h"
#include "platform/scene/world.h"

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    World::Current().Refresh(*this);
}

void Component::Run(Routine routine) {
    if (owner_->IsActive()) World::Current().Begin(*this, std::move(routine));
}

void Component::WatchPlacement() { owner_->watched_ = true; }
