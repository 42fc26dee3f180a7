#pragma once

#include "scenes/models/body/skin.h"

namespace Bodywork {

enum End { kRear, kFront };

/// The sign of Z at that end.
constexpr float Sign(End end) { return end == kFront ? 1 : -1; }

/// An upturned tub: a box with round corners and a shaped wall, bent into the lower body or the cabin.
///
/// The wall's chart is the right-hand flank with both ends unrolled from it: along the flank its X is the box's Z.
/// The lid's chart is the box's (z, x).
struct Tub {
    /// One row of the wall.
    struct Level {
        float inset, y;
        float row;  ///< Its Y in the chart.
    };

    struct Box {
        float halfWidth, cornerRadius;
        std::vector<float> stations;  ///< Z of the columns along the flank, from one corner to the other.
        std::vector<Level> levels;    ///< From the bottom up; the last is inset by the corner radius.
    };

    Tub(const Box& box, const std::function<Vec3(Vec3)>& bend);

    /// The wall chart's X where the flank meets a corner.
    float FlankEnd(End end) const { return end == kFront ? flankFront : flankRear; }
    /// The wall chart's X at `x` to the right of the middle of an end.
    float Across(End end, float x) const { return FlankEnd(end) + Sign(end) * (cornerLength + flat - x); }
    /// The wall chart's X where an end meets its right-hand corner.
    float CornerEnd(End end) const { return Across(end, flat); }
    /// The point of the flank that has the given Z once it is bent.
    Vec2 OnFlank(float z, float row) const { return wall.WhereZ(z, row, flankRear, flankFront); }

    Skin wall, lid;
    float flankRear, flankFront;
    float flat;  ///< Half the width of the ends between the corners, and of the lid.
    float cornerLength;
    float bottom, top;  ///< The wall chart's first and last row.
};

}  // namespace Bodywork
