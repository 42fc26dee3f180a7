#pragma once

#include "platform/scene.h"

/// Makes the van put itself together, from the last part of its list to the first.
class DetailsVanPorydok : public Component {
public:
    Refs<Object> part;

private:
    void OnStart() override;
    void OnRunningBegan() override;
    Routine Reveal();

    int hiddenParts_ = 0;
};
