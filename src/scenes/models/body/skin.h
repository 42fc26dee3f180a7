#pragma once

#include <optional>

#include "scenes/modelling/contours.h"
#include "scenes/modelling/shape.h"

namespace Bodywork {

/// A point of a skin, and the way the skin faces there.
struct Spot {
    Vec3 position, normal;

    Vec3 Lifted(float height) const { return position + normal * height; }
};

/// How a panel is pressed.
struct Pressing {
    Surface face;
    Surface back = face;
    float thickness = 0.012f;  ///< At 0 it is a single sheet, as glass is.
    float lift = 0;            ///< How far it stands above the skin.
    /// Its edge is dark, so that the gap beside it shows as a line.
    bool darkEdge = true;
    /// Fills it inward to a flat back at this X, as a door is filled.
    std::optional<float> filledTo;
};

/// A curved surface with a flat chart, in about metres, on which panels are drawn as a tailor draws on cloth.
class Skin {
public:
    Skin() = default;
    /// `spotAt` is asked for each crossing of the chart's columns and rows, by their numbers.
    Skin(std::vector<float> columns, std::vector<float> rows, const std::function<Spot(int, int)>& spotAt);

    Spot At(Vec2 chart) const;
    /// The point of a row, between two places on it, that has the given Z.
    Vec2 WhereZ(float z, float row, float from, float to) const;

    /// The panel within the first contour and outside the others.
    Shape Panel(std::vector<Contour> contours, const Pressing& pressing) const;
    /// A strip along a line of the chart. `section` holds (distance to the line's left, height above the skin).
    Shape Moulding(const Contour& line, const Contour& section) const;
    /// A moulding around a contour, with the section's X pointing inward.
    Shape Surround(Contour contour, const Contour& section) const;
    /// Stands a shape on the skin, its +Z pointing outward and its +Y as near to up as it can be.
    Shape Carrying(const Shape& shape, Vec2 chart) const;
    /// The line with a point added wherever it crosses a column or a row, so that it follows the curvature.
    Contour Following(const Contour& line, bool closed) const;

private:
    /// The same surface with one more row.
    Skin WithRow(float row) const;
    std::vector<Path> MouldingRings(const Contour& line, const Contour& section, bool closed) const;

    std::vector<float> columns_, rows_;
    std::vector<Spot> spots_;
};

/// The rectangle of a chart between two corners.
Contour Span(Vec2 from, Vec2 to);

}  // namespace Bodywork
