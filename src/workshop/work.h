/*
 * A base whose start and end do nothing until a subclass overrides them.
 */
#pragma once

#include "platform/scene.h"

/// A job giver.
class Work : public Component {
public:
    int GrandMax = 0;
    int GrandMin = 0;
    float TimerReset = 0;

    virtual void StartWork() {}
    virtual void EndWork() {}
};
