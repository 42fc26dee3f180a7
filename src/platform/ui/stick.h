#pragma once

#include <string>

#include "platform/ui/control.h"
#include "platform/ui/widget.h"

/// An on-screen stick: two axes of ScreenControls follow the finger's offset from the middle of its widget.
class Stick : public Control {
public:
    Stick(std::string rightAxis, std::string upAxis) : axisX(std::move(rightAxis)), axisY(std::move(upAxis)) {}

    std::string axisX, axisY;
    float reach = 70;  ///< Canvas units of offset that give full deflection.
    Ref<Widget> knob;  ///< A centred child.

    bool ShowsState() const override { return false; }

private:
    void OnPress(Vec2 point) override { OnDrag(point); }
    void OnDrag(Vec2 point) override;
    void OnRelease(bool /*completed*/) override { Deflect({0, 0}); }
    void Deflect(Vec2 deflection);
};
