/*
 * Turns a movement into shares of the canvas height, times the gain, for the two axes.
 */
#include "platform/ui/look_pad.h"

#include "platform/input.h"
#include "platform/ui/canvas.h"

void LookPad::Report(Vec2 movement) {
    const Vec2 axes = movement * (gain / WholeCanvas().height);
    The<ScreenControls>().SetAxis(axisX, axes.x);
    The<ScreenControls>().SetAxis(axisY, axes.y);
}
