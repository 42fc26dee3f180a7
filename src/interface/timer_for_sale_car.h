#pragma once

#include "platform/scene.h"

class Label;

/// Counts down to the end of the second car's offer, and then hides its object. No price depends on it.
class TimerForSaleCar : public Component {
public:
    Ref<Label> timerText;

    Moment dateTime{};       ///< The end of the offer; long past if none is stored.
    Duration timer{0};       ///< What is left.
    bool checkTime = false;  ///< It is over.

private:
    void OnStart() override;
    void OnStep() override;
};
