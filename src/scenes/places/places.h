#pragma once

// The buildings along the road. Each function answers its areas: the triggers that the look ray must pass through.

#include "platform/scene.h"

/// The walk-in shop, whose counter opens the shop's menu.
Refs<Object> BuildShop();
/// The depot, which hands out cargo to deliver.
Refs<Object> BuildDepot();
/// The diner, the farm and the sawmill. Each pays for any cargo brought into its marked zone.
Refs<Object> BuildDeliveryPlaces();
