/*
 * Triangulates a region with holes, one band between two rows at a time. For each band Tile
 * gathers the boundary edges inside it and the cuts along its rows, all with the region on their
 * left. TakeLoop chains these into closed loops, and Fill triangulates each loop, sharing points
 * with the bands already done. Points are matched by exact equality throughout, so the contours
 * must carry the very values of the rows.
 */
#include "scenes/models/body/tiling.h"

#include <tuple>

namespace Bodywork {
namespace {

constexpr float kProbe = 1e-4f;
constexpr float kLeastStep = 0.008f;

/// Has the region on its left.
struct Edge {
    Vec2 from, to;
};

bool Contains(const std::vector<Edge>& boundary, Vec2 point) {
    bool inside = false;
    for (const auto& [from, to] : boundary) {
        // Counting one end of an edge but not the other makes a corner between two edges count
        // once, and skips level edges, which would divide by zero below.
        if ((from.y > point.y) == (to.y > point.y)) continue;
        if (point.x < from.x + (to.x - from.x) * (point.y - from.y) / (to.y - from.y)) inside = !inside;
    }
    return inside;
}

/// The stretches of a row that have the region on both sides, from left to right.
std::vector<Edge> CutsAlong(float row, const std::vector<Edge>& boundary, const std::vector<float>& columns) {
    std::vector<float> stops;
    for (const Edge& edge : boundary) {
        if (edge.from.y == row) stops.push_back(edge.from.x);
    }
    std::ranges::sort(stops);
    std::vector<Edge> cuts;
    for (std::size_t i = 1; i < stops.size(); ++i) {
        const float middle = (stops[i - 1] + stops[i]) / 2;
        // Probes just above and below the row: where the boundary itself runs along it, one side
        // is outside, and the boundary's own edge serves instead of a cut.
        if (!Contains(boundary, {middle, row + kProbe}) || !Contains(boundary, {middle, row - kProbe})) continue;
        cuts.push_back({{stops[i - 1], row}, {stops[i], row}});
        for (const float column : columns) {
            // Splits the cut at the columns, which must ascend: from 0 to 1 with columns at 0.25
            // and 0.5 it becomes 0 to 0.25, 0.25 to 0.5 and 0.5 to 1.
            if (column < stops[i - 1] + kLeastStep || column > stops[i] - kLeastStep) continue;
            cuts.back().to.x = column;
            cuts.push_back({{column, row}, {stops[i], row}});
        }
    }
    return cuts;
}

/// Takes one closed loop out of `edges`. Where two ways go on, the one further left keeps loops apart.
Contour TakeLoop(std::vector<Edge>& edges) {
    Contour loop;
    for (auto next = edges.begin(); next != edges.end();) {
        const Edge edge = *next;
        edges.erase(next);
        loop.push_back(edge.from);
        if (edge.to == loop.front()) break;
        next = edges.end();
        float leftmost = -kPi;
        for (auto other = edges.begin(); other != edges.end(); ++other) {
            if (other->from != edge.to) continue;
            const Vec2 in = edge.to - edge.from, out = other->to - other->from;
            // The signed angle between the two steps, positive for a turn to the left.
            const float turn = std::atan2(in.x * out.y - in.y * out.x, glm::dot(in, out));
            if (turn >= leftmost) std::tie(leftmost, next) = std::pair(turn, other);
        }
    }
    return loop;
}

void Fill(Tiling& tiling, const Contour& loop) {
    std::vector<int> numbers;
    for (const Vec2 point : loop) {
        // Reusing a known point's number lets the bands on both sides of a cut share its vertices,
        // so the sheet has no seam there.
        numbers.push_back(static_cast<int>(std::ranges::find(tiling.points, point) - tiling.points.begin()));
        if (numbers.back() == std::ssize(tiling.points)) tiling.points.push_back(point);
    }
    for (const auto& [a, b, c] : Shapes::Triangulate(loop)) {
        tiling.triangles.push_back({numbers[a], numbers[b], numbers[c]});
    }
}

}  // namespace

Tiling Tile(const std::vector<Contour>& contours, const std::vector<float>& columns, const std::vector<float>& rows) {
    std::vector<Edge> boundary;
    for (const Contour& contour : contours) {
        for (std::size_t i = 0; i < contour.size(); ++i) {
            boundary.push_back({contour[i], contour[(i + 1) % contour.size()]});
        }
    }
    Tiling tiling;
    std::vector<Edge> below;
    for (std::size_t row = 1; row < rows.size(); ++row) {
        std::vector<Edge> band = below;
        below = CutsAlong(rows[row], boundary, columns);
        for (const Edge& cut : below) band.push_back({cut.to, cut.from});
        for (const Edge& edge : boundary) {
            const auto [low, high] = std::minmax(edge.from.y, edge.to.y);
            // A level edge on a row touches two bands but belongs to one. Running right, it has
            // the region above and is left out of the band it tops; running left, it is left out
            // of the band it floors.
            const bool facesAway = low == high && low == rows[edge.to.x > edge.from.x ? row : row - 1];
            if (low >= rows[row - 1] && high <= rows[row] && !facesAway) band.push_back(edge);
        }
        while (!band.empty()) Fill(tiling, TakeLoop(band));
    }
    return tiling;
}

}  // namespace Bodywork
