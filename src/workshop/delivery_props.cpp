/*
 * Offers a delivery job while the player is in the trigger, and lays out a row of randomly drawn
 * items when the work starts.
 */
#include "workshop/delivery_props.h"

#include "platform/physics.h"
#include "services/constance.h"
#include "workshop/work_system.h"

namespace {

constexpr int kFewestItems = 2, kMostItems = 4;
constexpr float kItemSpacing = 0.5f;  // m

bool ConcernsTheJobPanel(const Collider& other) {
    // The check for an instance comes first, as both callers use it without another test.
    return WorkSystem::instance && other.Owner().tag == Constance::Tags::PLAYERTAG;
}

}  // namespace

void DeliveryProps::StartWork() {
    // The upper bound is never drawn, so the 1 added makes 4 possible.
    const int count = RandomInt(kFewestItems, kMostItems + 1);
    for (int i = 0; i < count; ++i) {
        Object& item = DrawTemplate();
        item.Clone(nullptr, spawnObjects->Position() + kRight * (kItemSpacing * i), item.Rotation())
            .SetSwitchedOn(true);
    }
}

// Out of 150: 100 common, 39 middling, 10 rare and 1 rarest.
Object& DeliveryProps::DrawTemplate() const {
    const int draw = RandomInt(0, 150);
    if (draw < 100) return *itemBase;
    if (draw > 110) return *itemMidlle;
    // The tests above leave 100 to 110: ten values for the rare item and 105 for the rarest.
    return draw == 105 ? *itemVeryFantasy : *itemFantasy;
}

void DeliveryProps::OnOverlapBegan(Collider& other) {
    if (ConcernsTheJobPanel(other)) WorkSystem::instance->OpenPanelWorkStart(*this);
}

void DeliveryProps::OnOverlapEnded(Collider& other) {
    if (ConcernsTheJobPanel(other)) WorkSystem::instance->ClosePanelWork();
}
