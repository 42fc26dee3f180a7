#include "platform/ui/look_pad.h"

#include "platform/input.h"

void LookPad::Report(Vec2 movement) {
    The<ScreenControls>().SetAxis(axisX, movement.x * gain);
    The<ScreenControls>().SetAxis(axisY, movement.y * gain);
}
