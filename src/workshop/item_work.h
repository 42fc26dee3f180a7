#pragma once

#include "platform/scene.h"

/// Something that pays when it is delivered.
class ItemWork : public Component {
public:
    int minPaid = 0;
    int maxPaid = 0;  ///< Itself never paid.

    bool delivered = false;

    int GetPrise() const { return RandomInt(minPaid, maxPaid); }
};
