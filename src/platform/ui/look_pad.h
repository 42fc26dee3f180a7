#pragma once

#include <string>

#include "platform/ui/control.h"

/// An area in which a finger's movement in each frame becomes two axes of ScreenControls.
class LookPad : public Control {
public:
    LookPad(std::string rightAxis, std::string upAxis) : axisX(std::move(rightAxis)), axisY(std::move(upAxis)) {}

    std::string axisX, axisY;
    float gain = 0.075f;  ///< What an axis reads for each canvas unit moved.

    bool ShowsState() const override { return false; }

private:
    void OnPress(Vec2 point) override { last_ = point; }
    void OnDrag(Vec2 point) override { Report(point - std::exchange(last_, point)); }
    void OnRelease(bool /*completed*/) override { Report({0, 0}); }
    void Report(Vec2 movement);

    Vec2 last_{0, 0};
};
