#pragma once

#include "platform/scene.h"

/// A box that can travel on the trailer.
class Cargo : public Component {
public:
    int cargoID = 0;         ///< The slot it was last given.
    bool putStatus = false;  ///< It lies in that slot.

private:
    void OnDestroyed() override;
};
