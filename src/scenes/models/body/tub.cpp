/*
 * Turns a box of stations and levels into two skins, the wall and the lid. ColumnsRound lists the
 * wall's columns round one end, and the constructor strings both ends and the flank's stations
 * into one chart whose X climbs from rear to front. BentSpot then bends each grid point and finds
 * its normal. The plain members have to be set before ColumnsRound runs, because it reads them
 * from the tub under construction.
 */
#include "scenes/models/body/tub.h"

namespace Bodywork {
namespace {

constexpr int kCornerCells = 3;
constexpr int kEndCells = 6;

/// A column of the wall, seen from above.
struct Column {
    float chart;
    Vec2 core;  ///< The (x, z) it reaches when inset by the whole corner radius.
    Vec2 outward;
};

float EndShare(int cell) { return 1 - 2.f * cell / kEndCells; }

/// From the flank round one end to the start of the other flank.
std::vector<Column> ColumnsRound(const Tub& tub, End end) {
    const float z = tub.FlankEnd(end);
    std::vector<Column> columns;
    const auto turn = [&](float x, float fromDegrees) {
        // The second corner carries on from the last column of the end, so the chart has no gap.
        // arc[0] is left out below, as the flank or the end already supplies that column.
        const float start = columns.empty() ? z : columns.back().chart;
        const Contour arc = Shapes::Arc({0, 0}, 1, fromDegrees, fromDegrees + 90, kCornerCells);
        for (int i = 1; i <= kCornerCells; ++i) {
            columns.push_back(
                {start + Sign(end) * tub.cornerLength * i / kCornerCells, {x, z}, arc[i] * Vec2(1, Sign(end))});
        }
    };
    turn(tub.flat, 0);
    for (int i = 1; i <= kEndCells; ++i) {
        const float x = tub.flat * EndShare(i);
        columns.push_back({tub.Across(end, x), {x, z}, {0, Sign(end)}});
    }
    turn(-tub.flat, 90);
    return columns;
}

// Rebuilds the normal from the bent surface, by central differences along two tangents. u, v and
// the normal are right-handed, so a bend that mirrored space would turn the normal inwards.
Spot BentSpot(Vec3 point, Vec3 normal, const std::function<Vec3(Vec3)>& bend) {
    constexpr float kProbe = 0.004f;
    const Vec3 u = DirectionOf(glm::cross(normal, kUp), kRight) * kProbe, v = glm::cross(normal, u);
    return {bend(point),
            glm::normalize(glm::cross(bend(point + u) - bend(point - u), bend(point + v) - bend(point - v)))};
}

/// (outward, upward) at one level. The longer neighbouring band has the greater say, which keeps creases crisp.
Vec2 LevelNormal(const std::vector<Tub::Level>& levels, std::size_t at) {
    if (at + 1 == levels.size()) return {0, 1};
    const Tub::Level &below = levels[at ? at - 1 : 0], &above = levels[at + 1];
    return glm::normalize(Vec2(above.y - below.y, above.inset - below.inset));
}

}  // namespace

Tub::Tub(const Box& box, const std::function<Vec3(Vec3)>& bend)
    : flankRear(box.stations.front()),
      flankFront(box.stations.back()),
      flat(box.halfWidth - box.cornerRadius),
      cornerLength(box.cornerRadius * kPi / 2),
      bottom(box.levels.front().row),
      top(box.levels.back().row) {
    std::vector<Column> columns = ColumnsRound(*this, kRear);
    std::ranges::reverse(columns);
    for (const float z : box.stations) columns.push_back({z, {flat, z}, {1, 0}});
    std::ranges::copy(ColumnsRound(*this, kFront), std::back_inserter(columns));

    std::vector<float> chartColumns, chartRows, lidRows;
    for (const Column& column : columns) chartColumns.push_back(column.chart);
    for (const Level& level : box.levels) chartRows.push_back(level.row);
    wall = Skin(chartColumns, chartRows, [&](int column, int row) {
        const Vec2 outward = columns[column].outward, slope = LevelNormal(box.levels, row);
        // At inset 0 a flank column lands on flat + cornerRadius, the half width. At the last
        // level it falls back on core, so a whole corner closes to one point of the lid.
        const Vec2 plan = columns[column].core + outward * (box.cornerRadius - box.levels[row].inset);
        return BentSpot({plan.x, box.levels[row].y, plan.y}, {outward.x * slope.x, slope.y, outward.y * slope.x}, bend);
    });

    // The same x values as the end columns, ascending from -flat to flat, so that lid and wall
    // meet point for point.
    for (int i = 0; i <= kEndCells; ++i) lidRows.push_back(-flat * EndShare(i));
    lid = Skin(box.stations, lidRows, [&](int column, int row) {
        return BentSpot({lidRows[row], box.levels.back().y, box.stations[column]}, kUp, bend);
    });
}

}  // namespace Bodywork
