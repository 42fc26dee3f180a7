#pragma once

#include "platform/audio.h"
#include "platform/vehicle/vehicle.h"

/// Plays the starter, engine and tyres of the Vehicle on its object. Any speaker may be left out.
class VehicleSounds : public Component {
public:
    Ref<Speaker> starter, engine, skid;  ///< The last two loop.
    float engineClipRpm = 1800;          ///< The engine speed that its clip has at pitch 1.

private:
    void OnFrame() override;
};
