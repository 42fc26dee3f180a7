#pragma once

#include "platform/scene.h"

/// The car constructor: a workshop with two cars to take apart, rebuild, upgrade and paint, and the ring road around
/// the lake to race them on.
SceneBuild BuildConstructor();
