#pragma once

#include "platform/animation.h"

/// A hinged part of the car (door, hood, filler flap) that swings open and shut.
class CarDoorInterractable : public Component {
public:
    Ref<Animator> animator;  ///< Its "Status" runs from 0 (shut) to 1 (open).
    float speed = 0.02f;     ///< Change of "Status" per frame, not per second.
    bool open = false;

    void SwitchStatus() { open = !open; }
    void Animated() {
        if (animator) animator->Ramp(kStatusParameter, open, speed);
    }

private:
    void OnFrame() override { Animated(); }
};
