#pragma once

#include "platform/scene.h"

/// The order area: the "Shop" button is offered while the player stands in it.
class ShopTrigger : public Component {
private:
    void OnOverlapBegan(Collider& other) override { Offer(other, true); }
    void OnOverlapEnded(Collider& other) override { Offer(other, false); }
    static void Offer(const Collider& other, bool show);
};
