#pragma once

#include "platform/rendering/visual.h"

/// While enabled, draws a line around the meshes of its object and of those below it, and their silhouette where
/// something hides them.
class Outline : public Visual<Outline> {
public:
    Colour colour;
    float width = 2;  ///< Pixels, on a screen 1080 high.
};
