/*
 * Turns the pointer's offset into two axis values and the knob's place.
 */
#include "platform/ui/stick.h"

#include "platform/input.h"

void Stick::OnDrag(Vec2 point) {
    const Vec2 offset = (point - Area().Centre()) / reach;
    // Only offsets beyond `reach` are shortened: (3, 4) becomes (0.6, 0.8), while (0.3, 0.4)
    // stays.
    Deflect(offset / std::max(1.f, glm::length(offset)));
}

void Stick::Deflect(Vec2 deflection) {
    The<ScreenControls>().SetAxis(axisX, deflection.x);
    The<ScreenControls>().SetAxis(axisY, deflection.y);
    if (knob) knob->place.position = deflection * reach;
}
