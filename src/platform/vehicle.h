#pragma once

// The vehicle package: a drivable car, who drives it, its cameras and lamps, and a trailer.

#include "platform/vehicle/driver.h"
#include "platform/vehicle/towed_vehicle.h"
#include "platform/vehicle/vehicle.h"
#include "platform/vehicle/vehicle_camera.h"
#include "platform/vehicle/vehicle_lamp.h"
#include "platform/vehicle/vehicle_sounds.h"
#include "platform/vehicle/wheel_models.h"
