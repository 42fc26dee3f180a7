#pragma once

#include "platform/scene.h"

/// Describes a scattering of objects, and has no behaviour.
class TerrainRand : public Component {
public:
    Ref<Object> scattered;  ///< The template.
    int count = 1000;
    float randomRotationX = 0, randomRotationY = 0, randomRotationZ = 0;  ///< Degrees.
};
