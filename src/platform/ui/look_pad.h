#pragma once

#include <string>

#include "platform/ui/control.h"

/// An area in which a finger's movement in each frame becomes two axes of ScreenControls.
class LookPad : public Control {
public:
    LookPad(std::string rightAxis, std::string upAxis) : axisX(std::move(rightAxis)), axisY(std::move(upAxis)) {}

    std::string axisX, axisY;
    /// What an axis reads for a move across the screen's height: a drag turns by its share of the screen, so the same
    /// gesture turns the view alike on every screen.
    float gain = 54;

    bool ShowsState() const override { return false; }

private:
    void OnPress(Vec2 point) override { last_ = point; }
    void OnDrag(Vec2 point) override { Report(point - std::exchange(last_, point)); }
    void OnRelease(bool /*completed*/) override { Report({0, 0}); }
    void Report(Vec2 movement);

    Vec2 last_{0, 0};
};
