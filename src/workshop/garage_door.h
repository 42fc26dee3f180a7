#pragma once

#include "platform/animation.h"

/// The garage's door, which opens once. Its trigger is the area in which that is offered.
class GarageDoor : public Component {
public:
    Ref<Object> MessageUI;  ///< The prompt.

    Ref<ClipPlayer> doorAnim;  ///< The one on this object, with the clip "Open".
    bool opened = false;
    bool allowOpen = false;  ///< Something is in the area.

    void OpenDoor();

private:
    void OnStart() override;
    void OnOverlapBegan(Collider& /*other*/) override { Allow(true); }
    void OnOverlapEnded(Collider& /*other*/) override { Allow(false); }
    void Allow(bool allow);
};
