#pragma once

#include "platform/scene.h"

/// Puts the car's marker on the map when the map opens.
class UI_MapPlayer : public Component {
public:
    static constexpr float kMapUnitsPerMetre = 770.f / 2500;

    Ref<Object> car;
    Ref<Object> carUI;  ///< A widget that hangs on the world's origin in the map.

private:
    void OnRunningBegan() override;
};
