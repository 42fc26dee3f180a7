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
    // Whatever is left in the area keeps the offer open when something else leaves it.
    void OnOverlapBegan(Collider& /*other*/) override { Allow(++inside_ > 0); }
    void OnOverlapEnded(Collider& /*other*/) override { Allow(--inside_ > 0); }
    void Allow(bool allow);

    int inside_ = 0;  ///< Colliders in the area.
};
