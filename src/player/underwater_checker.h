#pragma once

#include "platform/scene.h"

/// Raises an event in every frame that its object spends under water.
class UnderwaterChecker : public Component {
public:
    static constexpr float kDrowningHeight = 19;

    static inline Event onUnderwaterEvent;

private:
    void OnFrame() override {
        if (Owner().Position().y < kDrowningHeight) onUnderwaterEvent.Raise();
    }
};
