#pragma once

#include "scenes/driving/driving.h"

/// A lens below a car's or trailer's `root`, dark until its vehicle calls for it.
VehicleLamp& AddLampLens(Object& root, const DrivingDescription::Lamp& description);
