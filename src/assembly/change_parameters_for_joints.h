#pragma once

/// How a sprung joint pulls toward its rest position.
struct SpringSettings {
    float spring = 0;
    float damper = 0;
    float targetPosition = 0;
};

class ChangeParametersForJoints {
public:
    static SpringSettings SetSpringParam(float spring, float damper, float targetPosition) {
        return {spring, damper, targetPosition};
    }
};
