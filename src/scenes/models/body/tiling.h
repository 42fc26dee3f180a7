#pragma once

#include "scenes/modelling/contours.h"

namespace Bodywork {

struct Tiling {
    Contour points;
    std::vector<std::array<int, 3>> triangles;
};

/// Fills a region with triangles that have a corner at every crossing of the grid inside it, and never straddle a row.
/// The outer contour runs anticlockwise and the holes clockwise; each has a point wherever it meets a row, and each
/// hole meets at least one.
Tiling Tile(const std::vector<Contour>& contours, const std::vector<float>& columns, const std::vector<float>& rows);

}  // namespace Bodywork
