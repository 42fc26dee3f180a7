#pragma once

#include "platform/scene.h"

/// Fades, locks or opens to the pointer all the widgets on and below its object.
class WidgetGroup : public Component {
public:
    float opacity = 1;
    bool interactable = true;
    bool blocksPointer = true;  ///< Without it a pointer passes through.

    /// Opaque, interactable and blocking, or none of these.
    void SetShown(bool shown) {
        opacity = shown ? 1 : 0;
        interactable = blocksPointer = shown;
    }
};
