#pragma once

#include "platform/scene.h"

/// The fuel pump.
class RefuelStation : public Component {
public:
    Ref<Object> pistolPlace;  ///< Where the pistol hangs; shown only while it is away.

    void ShowPistolPlace(bool state) { pistolPlace->SetSwitchedOn(state); }
    Object* PistolPlaseTransform() const { return pistolPlace; }
};
