#pragma once

#include "platform/scene.h"

class TrailerScript;

/// The trailer's load volume. A box that falls out of it gives up its slot.
class CargoTrigger : public Component {
public:
    Ref<TrailerScript> trailerScript;

private:
    void OnOverlapEnded(Collider& other) override;
};
