#pragma once

// What a player's hands do, fed through Input. Each act runs the frames it takes.

#include <string_view>

#include "platform/input.h"
#include "platform/scene.h"

/// The first widget on show whose object has that name or whose label reads so, or none.
Object* FindShownWidget(std::string_view nameOrText);
/// The middle of a widget, in pixels from the bottom left.
Vec2 ScreenCentreOf(const Object& widget);

/// One frame down, one frame up.
void TapKey(Key key);
void ClickAt(Vec2 screenPoint);
void TouchAt(Vec2 screenPoint, int finger = 0);

// These aim at the widget's middle, whatever lies over it. A widget that is not on show fails the test.
void ClickWidget(const Object& widget);
void ClickWidget(std::string_view nameOrText);
void TouchWidget(const Object& widget);
void TouchWidget(std::string_view nameOrText);

/// Clicks the first thing of the immediate-mode GUI that has that text, scrolling it into its view first; fails the
/// test if there is none.
void ClickGui(std::string_view text);
/// From the immediate-mode GUI's units to pixels from the bottom left.
Vec2 GuiToScreen(Vec2 point);
