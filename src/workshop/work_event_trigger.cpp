/*
 * Turns an entering ItemWork into pay through WorkSystem, then removes its object.
 */
#include "workshop/work_event_trigger.h"

#include "platform/physics.h"
#include "workshop/item_work.h"
#include "workshop/work_system.h"

namespace {

constexpr float kLingering = 0.5f;  // s

}  // namespace

void WorkEventTrigger::OnOverlapBegan(Collider& other) {
    auto* item = other.Owner().Get<ItemWork>();
    if (!item || item->delivered || !WorkSystem::instance) return;
    // Marked at once, because the object lingers and could enter again. Without a WorkSystem it
    // stays unmarked and can still be delivered later.
    item->delivered = true;
    WorkSystem::instance->DeliveryItem(*item);
    other.Owner().layer = kIgnoreRaysLayer;
    other.Owner().DestroyAfter(kLingering);
}
