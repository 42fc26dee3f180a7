/*
 * Packs spring, damper and target position into a Spring by value.
 */
#pragma once

#include "platform/physics/joint.h"

class ChangeParametersForJoints {
public:
    static Spring SetSpringParam(float spring, float damper, float targetPosition) {
        return {spring, damper, targetPosition};
    }
};
