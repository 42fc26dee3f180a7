#pragma once

#include <vector>

#include "platform/maths.h"

struct Tree {
    enum class Kind { Fir, Oak, Birch };

    Vec3 foot;
    Kind kind = Kind::Fir;
    float scale = 1;
    float chance = 0;  ///< 0..1: picks its shade and the way it is turned.
};

/// Every tree on the map.
const std::vector<Tree>& Trees();
