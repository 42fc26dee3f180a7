#pragma once

#include "platform/mesh.h"

/// Builds the land around the garage: daylight, ground, roads, the paving of the plots in scenes/site.h (all but the
/// garage's), the lake, scenery, and a fence around it all. Whatever can be stood on is tagged "Graund".
void BuildOutdoors();

/// The part of the world that the map shows: `x` and `width` along X, `y` and `height` along Z.
inline constexpr Rect kMapArea{-260, -60, 520, 390};

/// The land from above, north at the top.
TexturePtr MapPicture();
