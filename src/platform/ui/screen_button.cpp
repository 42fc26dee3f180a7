/*
 * Sets the button named by `name` on a press and clears it on a release, completed or not.
 */
#include "platform/ui/screen_button.h"

#include "platform/input.h"

void ScreenButton::OnPress(Vec2 /*point*/) { The<ScreenControls>().SetButton(name, true); }

void ScreenButton::OnRelease(bool /*completed*/) { The<ScreenControls>().SetButton(name, false); }
