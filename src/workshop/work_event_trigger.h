#pragma once

#include "platform/scene.h"

/// A delivery zone. An item that enters it pays once, and is gone half a second later.
class WorkEventTrigger : public Component {
private:
    void OnOverlapBegan(Collider& other) override;
};
