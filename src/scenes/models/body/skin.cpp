/*
 * Turns outlines drawn in a flat chart into curved sheet, mouldings and placed shapes. A Skin is a
 * grid of spots, and At blends the four around a chart point, so the surface bends only at columns
 * and rows. Following therefore adds points where a line crosses them, and Tile fills the outline
 * band by band between rows. Panel then lifts the resulting points onto the surface, doubles them
 * for the back and closes the rim. Contours must pass through Following before Tile, which looks
 * for points lying exactly on a row.
 */
#include "scenes/models/body/skin.h"

#include "scenes/modelling/facets.h"
#include "scenes/modelling/shapes.h"
#include "scenes/models/body/tiling.h"

namespace Bodywork {
namespace {

constexpr float kRowSnap = 0.001f;    ///< Points this near to a row are moved onto it.
constexpr float kLeastStep = 0.008f;  ///< A crossing of a column this near to a corner adds nothing.
constexpr float kDarkEdgeDepth = 0.012f;
constexpr float kMouldingCrease = 65;

/// The cell that holds `value`, and how far into it that lies.
std::pair<std::size_t, float> Locate(const std::vector<float>& lines, float value) {
    const std::size_t cell = std::upper_bound(lines.begin() + 1, lines.end() - 1, value) - lines.begin() - 1;
    return {cell, ClampShare((value - lines[cell]) / (lines[cell + 1] - lines[cell]))};
}

Spot Mix(const Spot& from, const Spot& to, float share) {
    return {glm::mix(from.position, to.position, share), glm::mix(from.normal, to.normal, share)};
}

void Orient(Contour& contour, bool anticlockwise) {
    if ((Shapes::SignedArea(contour) > 0) != anticlockwise) std::ranges::reverse(contour);
}

Surface DarkEdge(const Surface& face) { return {.colour = face.Shaded(0.28f).colour, .gloss = 0, .paint = 0.15f}; }

Vec3 BackOf(const Spot& spot, const Pressing& pressing) {
    if (!pressing.filledTo) return spot.Lifted(pressing.lift - pressing.thickness);
    // The flat back gives way where the skin comes too close, so the panel keeps its thickness:
    // filled to 0.7 at 0.012 thick, a skin at X 0.705 gets its back at 0.693. Inward is taken as
    // -X, so this holds for the right-hand side only.
    return {std::min(*pressing.filledTo, spot.position.x - pressing.thickness), spot.position.y, spot.position.z};
}

void AddStrip(Shape& shape, const std::array<Vec3, 4>& corners, Vec3 normal, const Surface& surface) {
    std::uint32_t last = 0;
    // The strip gets four vertices of its own, because sharing the face's would blend their
    // normals and round off the edge.
    for (const Vec3 corner : corners) last = shape.AddVertex(corner, normal, surface);
    shape.AddQuad(last - 3, last - 2, last - 1, last);
}

/// The edge between a panel's face and its back, along one step of its boundary.
void AddEdge(Shape& shape, const Spot& from, const Spot& to, Vec3 outward, const Pressing& pressing) {
    Vec3 a = from.Lifted(pressing.lift), b = to.Lifted(pressing.lift);
    const Vec3 backA = BackOf(from, pressing), backB = BackOf(to, pressing);
    Vec3 normal = glm::cross(DirectionOf(b - a), DirectionOf(backA - a + backB - b));
    // The sign of the cross product depends on which way the contour runs, so `outward` settles
    // it; its length doesn't matter.
    if (glm::dot(normal, outward) < 0) normal = -normal;
    if (pressing.filledTo) {
        // A filled panel is deep, so the dark band takes just its outer 12 mm and the rest has the
        // face's surface. This happens whatever darkEdge says.
        const Vec3 innerA = Approach(a, backA, kDarkEdgeDepth), innerB = Approach(b, backB, kDarkEdgeDepth);
        AddStrip(shape, {a, b, innerB, innerA}, normal, DarkEdge(pressing.face));
        a = innerA;
        b = innerB;
    }
    AddStrip(shape, {a, b, backB, backA}, normal,
             pressing.darkEdge && !pressing.filledTo ? DarkEdge(pressing.face) : pressing.face);
}

}  // namespace

Skin::Skin(std::vector<float> columns, std::vector<float> rows, const std::function<Spot(int, int)>& spotAt)
    : columns_(std::move(columns)), rows_(std::move(rows)) {
    for (int row = 0; row < std::ssize(rows_); ++row) {
        // Spots are stored row by row; At relies on this when it steps a whole row of columns to
        // reach the spots above.
        for (int column = 0; column < std::ssize(columns_); ++column) spots_.push_back(spotAt(column, row));
    }
}

Spot Skin::At(Vec2 chart) const {
    const auto [column, across] = Locate(columns_, chart.x);
    const auto [row, up] = Locate(rows_, chart.y);
    const Spot* below = &spots_[row * columns_.size() + column];
    const Spot* above = below + columns_.size();
    const Spot spot = Mix(Mix(below[0], below[1], across), Mix(above[0], above[1], across), up);
    return {spot.position, glm::normalize(spot.normal)};
}

Vec2 Skin::WhereZ(float z, float row, float from, float to) const {
    constexpr int kHalvings = 16;
    // Bisection, which needs Z to rise on the way from `from` to `to`, though `from` may be the
    // larger chart value. Sixteen halvings narrow a metre to about 0.015 mm. A Z out of reach
    // gives a point at or next to the nearer end.
    for (int i = 0; i < kHalvings; ++i) {
        const float middle = (from + to) / 2;
        (At({middle, row}).position.z < z ? from : to) = middle;
    }
    return {from, row};
}

Contour Skin::Following(const Contour& line, bool closed) const {
    const auto snapped = [&](Vec2 point) {
        point = glm::clamp(point, {columns_.front(), rows_.front()}, {columns_.back(), rows_.back()});
        for (const float row : rows_) {
            // The row's exact value is taken over because CutsAlong compares with ==; a point a
            // hair off the row would be missed there.
            if (std::abs(point.y - row) < kRowSnap) point.y = row;
        }
        return point;
    };
    Contour result;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const Vec2 from = snapped(line[i]), to = snapped(line[(i + 1) % line.size()]);
        if (from == to) continue;
        result.push_back(from);
        if (!closed && i + 1 == line.size()) break;
        Contour crossings;
        for (const float row : rows_) {
            // A step along a row divides by zero, but infinity and NaN both fail the test below,
            // so no crossing is added. The same goes for columns.
            const float share = (row - from.y) / (to.y - from.y);
            if (share > 0 && share < 1) crossings.emplace_back(from.x + (to.x - from.x) * share, row);
        }
        for (const float column : columns_) {
            const float share = (column - from.x) / (to.x - from.x);
            const Vec2 point{column, from.y + (to.y - from.y) * share};
            const auto near = [&](Vec2 other) { return glm::distance(point, other) < kLeastStep; };
            // Crossings of columns may be dropped to avoid slivers, at the cost of a little
            // curvature. Those of rows are kept however close, since Tile needs each edge to stay
            // within one band.
            if (share > 0 && share < 1 && !near(from) && !near(to) && std::ranges::none_of(crossings, near)) {
                crossings.push_back(point);
            }
        }
        std::ranges::sort(crossings, {}, [&](Vec2 point) { return glm::distance(from, point); });
        result.insert(result.end(), crossings.begin(), crossings.end());
    }
    return result;
}

Skin Skin::WithRow(float row) const {
    std::vector<float> rows = rows_;
    rows.insert(std::ranges::upper_bound(rows, row), row);
    return {columns_, rows, [&](int column, int number) { return At({columns_[column], rows[number]}); }};
}

Shape Skin::Panel(std::vector<Contour> contours, const Pressing& pressing) const {
    // A hole is only cut where a row runs through it.
    for (std::size_t hole = 1; hole < contours.size(); ++hole) {
        const auto [low, high] = std::ranges::minmax(contours[hole], {}, [](Vec2 point) { return point.y; });
        const auto above = std::ranges::upper_bound(rows_, low.y);
        // A hole from 0.42 to 0.48 between rows at 0.4 and 0.5 meets neither, so a row is added at
        // 0.45 and the panel starts afresh. Each pass settles one such hole. The new row is
        // interpolated, so the surface keeps its shape.
        if (above != rows_.end() && *above >= high.y) return WithRow((low.y + high.y) / 2).Panel(contours, pressing);
    }
    for (Contour& contour : contours) {
        Orient(contour, &contour == &contours.front());
        contour = Following(contour, true);
    }
    const Tiling tiling = Tile(contours, columns_, rows_);
    Shape face, back;
    for (const Vec2 point : tiling.points) {
        const Spot spot = At(point);
        face.AddVertex(spot.Lifted(pressing.lift), spot.normal, pressing.face);
        back.AddVertex(BackOf(spot, pressing), pressing.filledTo ? -kRight : -spot.normal, pressing.back);
    }
    for (const auto& [a, b, c] : tiling.triangles) {
        face.AddTriangle(a, b, c);
        back.AddTriangle(a, b, c);
    }
    if (pressing.thickness == 0) return face;
    for (const Contour& contour : contours) {
        for (std::size_t i = 0; i < contour.size(); ++i) {
            const Vec2 from = contour[i], to = contour[(i + 1) % contour.size()], middle = (from + to) / 2.f;
            // The region lies on the left of each step, so this points out of it. Both probes go
            // through At, which clamps to the chart; on its border the inner one still gives the
            // direction.
            const Vec2 aside = glm::normalize(Vec2(to.y - from.y, from.x - to.x)) * kLeastStep;
            AddEdge(back, At(from), At(to), At(middle + aside).position - At(middle - aside).position, pressing);
        }
    }
    return face + back;
}

std::vector<Path> Skin::MouldingRings(const Contour& line, const Contour& section, bool closed) const {
    const Contour points = Following(line, closed);
    const std::size_t count = points.size();
    std::vector<Path> rings;
    for (std::size_t i = 0; i < count; ++i) {
        const auto step = [&](std::size_t from) { return glm::normalize(points[(from + 1) % count] - points[from]); };
        const Vec2 in = step(i > 0 || closed ? (i + count - 1) % count : i);
        const Vec2 out = i + 1 < count || closed ? step(i) : in;
        // Mitres the corner: for a right angle, (1, 0) and (0, 1) give (1, 1), so the offset grows
        // by the square root of 2 and the strip keeps its width. The floor of 0.5 takes over when
        // the line turns by more than 120 degrees, which would otherwise throw out a long spike.
        const Vec2 along = (in + out) / std::max(1 + glm::dot(in, out), 0.5f);
        Path& ring = rings.emplace_back();
        for (const Vec2 point : section) {
            ring.push_back(At(points[i] + Vec2(-along.y, along.x) * point.x).Lifted(point.y));
        }
    }
    return rings;
}

Shape Skin::Moulding(const Contour& line, const Contour& section) const {
    return Shapes::Loft(MouldingRings(line, section, false), kMouldingCrease);
}

Shape Skin::Surround(Contour contour, const Contour& section) const {
    // Running anticlockwise puts the inside on the left, where the section's positive X goes.
    Orient(contour, true);
    const auto rings = MouldingRings(contour, section, true);
    Facets facets;
    for (std::size_t i = 0; i < rings.size(); ++i) facets.Join(rings[i], rings[(i + 1) % rings.size()]);
    return facets.Solid(kMouldingCrease);
}

Shape Skin::Carrying(const Shape& shape, Vec2 chart) const {
    const Spot spot = At(chart);
    return shape.Rotated(Facing(spot.normal)).At(spot.position);
}

Contour Span(Vec2 from, Vec2 to) { return {from, {to.x, from.y}, to, {from.x, to.y}}; }

}  // namespace Bodywork
