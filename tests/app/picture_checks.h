#pragma once

// What can be told of a picture of the screen without knowing exactly what it shows.

#include "app/x_session.h"
#include "platform/maths.h"

/// The spread between the darkest and the brightest twentieth of the area, from 0 to 255.
float BrightnessSpread(const Picture& picture, const Rect& area);
/// How many of the 256 brightness levels occur in the area.
int BrightnessLevels(const Picture& picture, const Rect& area);
/// A lit world rather than a flat or empty screen: its middle has light and shade of many levels.
bool ShowsAWorld(const Picture& picture);

/// The values (the brightest channel, from 0 to 255) of the pixels of the area that have the hue of `colour`, however
/// lit.
std::vector<float> BrightnessesOfHue(const Picture& picture, const Rect& area, Colour colour);
/// The share of the area's pixels that have the hue of `colour`.
float ShareOfHue(const Picture& picture, const Rect& area, Colour colour);
/// The share of the area's pixels that are `colour` itself, as flat drawing gives it.
float ShareOfColour(const Picture& picture, const Rect& area, Colour colour);
