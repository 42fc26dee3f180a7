#pragma once

// The kit's flat pictures: dials, vinyls, swatches, the buttons' icons and the mouse cursors. Each is drawn once.

#include <string>
#include <utility>
#include <vector>

#include "platform/text.h"
#include "scenes/modelling/shape.h"

namespace KitPictures {

/// 0 to 180 km/h over three quarters of a turn, from the lower left.
TexturePtr Speedometer();
/// 0 to 6000 rpm over about half a turn.
TexturePtr Tachometer();
/// For both dials: it points left.
TexturePtr Needle();

/// Laid over the paint, in the body's vinyl coordinates: u from nose to tail, v from the centre line to the sill.
std::vector<std::pair<std::string, TexturePtr>> Vinyls();

TexturePtr Swatch(Colour colour);
/// A button's face: a glyph on a clear ground.
TexturePtr Glyph(Icon icon);
/// A mouse pointer with the mode's glyph beside its tip, which is the top left corner.
TexturePtr Cursor(Icon icon);
/// A model, posed for a button.
TexturePtr Portrait(const Shape& model, float yaw = 35);

}  // namespace KitPictures
