#pragma once

#include "platform/scene.h"

/// Carries a time for its object, and has no behaviour.
class DisableObjectTimer : public Component {
public:
    float timer = 0;  ///< s
};
