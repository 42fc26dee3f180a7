#pragma once

#include "platform/scene.h"

/// The space around the car's hitch.
class TrailerTrigger : public Component {
public:
    bool resolution = false;  ///< The trailer's attach point is inside.

private:
    void OnOverlapBegan(Collider& other) override;
    void OnOverlapEnded(Collider& other) override;
    void OnRunningEnded() override { resolution = false; }
};
