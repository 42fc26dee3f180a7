#pragma once

#include <vector>

#include "platform/rendering/visual.h"

/// An unlit line through points of the world.
class LineView : public Visual<LineView> {
public:
    std::vector<Vec3> points{kZero, kZero};
    Colour colour;
    float width = 0.01f;  ///< Metres.
};
