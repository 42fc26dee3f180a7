/*
 * Builds outlines in the plane and paths in space as plain lists of points, and cuts closed
 * outlines into triangles. Rounded hands its corners to Traced, and Traced and Bent both leave the
 * curve itself to AppendRoundCorner. Inset and Triangulate first ask SignedArea which way the
 * outline runs, so either way round will do. Triangulate then cuts off one corner at a time, as
 * chosen by BestEar.
 */
#include "scenes/modelling/contours.h"

#include <numeric>

namespace Shapes {
namespace {

// The least divisor for a mitre in Inset. It takes over at turns sharper than about 139 degrees
// and keeps a corner from moving further than 2.83 times the inset distance.
constexpr float kSharpestMitre = 0.25f;
constexpr float kStraight = 1e-4f;  ///< The sine of a turn too slight to count.

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

Vec2 Direction(Vec2 from, Vec2 to) { return Vec2(DirectionOf(Vec3(to - from, 0))); }

Vec2 OnCircle(float radius, float degrees) {
    return radius * Vec2(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)));
}

template <class Point>
void AppendRoundCorner(std::vector<Point>& points, Point before, Point corner, Point after, float radius, int steps) {
    const auto toward = [&](Point neighbour) {
        // The cap of 0.49 keeps the curves at both ends of an edge apart: a radius of 0.3 on an
        // edge of 0.4 asks for 0.75 of it and gets 0.49.
        return glm::mix(corner, neighbour, std::min(0.49f, radius / std::max(glm::distance(corner, neighbour), 1e-6f)));
    };
    const Point start = toward(before), end = toward(after);
    for (int i = 0; i <= steps; ++i) {
        // A quadratic curve with the corner as its control point. `steps` must be at least 1,
        // since it divides here.
        const float share = static_cast<float>(i) / steps;
        points.push_back(glm::mix(glm::mix(start, corner, share), glm::mix(corner, end, share), share));
    }
}

/// 1 if the way from `a` through `b` to `c` turns left, -1 if it turns right, 0 if it runs straight.
int TurnAt(Vec2 a, Vec2 b, Vec2 c) {
    const Vec2 in = b - a, out = c - b;
    const float cross = Cross(in, out);
    // Both sides are squared, so the test needs no root and does not depend on scale. An edge of
    // no length counts as straight.
    if (cross * cross <= kStraight * kStraight * glm::dot(in, in) * glm::dot(out, out)) return 0;
    return cross > 0 ? 1 : -1;
}

/// The corner that can be cut off, without leaving the contour, by the shortest cut. Where there is none, what is
/// left has no area or crosses itself, and any will do.
std::size_t BestEar(const Contour& contour, const std::vector<int>& ring, int turn) {
    const std::size_t count = ring.size();
    std::size_t best = 0;
    float shortest = std::numeric_limits<float>::max();
    for (std::size_t at = 0; at < count; ++at) {
        const Vec2 a = contour[ring[at ? at - 1 : count - 1]], b = contour[ring[at]];
        const Vec2 c = contour[ring[at + 1 < count ? at + 1 : 0]];
        const float cut = glm::dot(c - a, c - a);
        if (cut >= shortest || TurnAt(a, b, c) != turn) continue;
        // A point inside the triangle or on its border blocks the cut. One that coincides with a
        // corner does not, so an outline may pass through the same place twice.
        const auto blocks = [&](int index) {
            const Vec2 p = contour[index];
            return TurnAt(a, p, c) != -turn && TurnAt(a, p, b) != turn && TurnAt(b, p, c) != turn && p != a && p != b &&
                   p != c;
        };
        if (std::ranges::any_of(ring, blocks)) continue;
        best = at;
        shortest = cut;
    }
    return best;
}

}  // namespace

Contour Circle(float radius, int sides) {
    Contour contour;
    for (int i = 0; i < sides; ++i) contour.push_back(OnCircle(radius, 360.f * i / sides));
    return contour;
}

Contour Arc(Vec2 centre, float radius, float fromDegrees, float toDegrees, int steps) {
    Contour contour;
    for (int i = 0; i <= steps; ++i) {
        contour.push_back(centre + OnCircle(radius, fromDegrees + (toDegrees - fromDegrees) * i / steps));
    }
    return contour;
}

Contour Rectangle(Vec2 size) {
    const Vec2 half = size / 2.f;
    // RoundedRectangle relies on this order: anticlockwise from the +X +Y corner, so that each
    // corner's arc starts 90 degrees after the last.
    return {{half.x, half.y}, {-half.x, half.y}, {-half.x, -half.y}, {half.x, -half.y}};
}

Contour RoundedRectangle(Vec2 size, float radius, int steps) {
    // Keeps the inner rectangle of arc centres from vanishing: for a size of 1 by 0.2, a radius of
    // 0.5 becomes 0.098 and leaves it 0.004 high.
    radius = std::min(radius, 0.49f * std::min(size.x, size.y));
    Contour contour;
    float degrees = 0;
    for (const Vec2 centre : Rectangle(size - 2 * radius)) {
        std::ranges::copy(Arc(centre, radius, degrees, degrees + 90, steps), std::back_inserter(contour));
        degrees += 90;
    }
    return contour;
}

Contour Cog(float rootRadius, float tipRadius, int teeth) {
    Contour contour;
    for (int i = 0; i < teeth; ++i) {
        // X is a share of the pitch, Y a radius. With 10 teeth the pitch is 36 degrees: the flank
        // rises until 6.48, the tip ends at 18 and the root is reached at 24.48.
        for (const Vec2 corner : {Vec2{0, rootRadius}, {0.18f, tipRadius}, {0.5f, tipRadius}, {0.68f, rootRadius}}) {
            contour.push_back(OnCircle(corner.y, 360 * (i + corner.x) / teeth));
        }
    }
    return contour;
}

Contour Rounded(const Contour& contour, float radius, int steps) {
    std::vector<Corner> corners;
    for (const Vec2 point : contour) corners.push_back({point, radius});
    return Traced(corners, steps);
}

Contour Traced(const std::vector<Corner>& corners, int steps) {
    Contour result;
    const std::size_t count = corners.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (corners[i].radius > 0) {
            AppendRoundCorner(result, corners[(i + count - 1) % count].point, corners[i].point,
                              corners[(i + 1) % count].point, corners[i].radius, steps);
        } else {
            result.push_back(corners[i].point);
        }
    }
    return result;
}

Contour Shifted(Contour contour, Vec2 offset) {
    for (Vec2& point : contour) point += offset;
    return contour;
}

Path Bent(const Path& path, float radius, int steps) {
    if (path.size() < 3) return path;
    Path result{path.front()};
    for (std::size_t i = 1; i + 1 < path.size(); ++i) {
        AppendRoundCorner(result, path[i - 1], path[i], path[i + 1], radius, steps);
    }
    result.push_back(path.back());
    return result;
}

Path Spline(const Path& points, int steps) {
    if (points.size() < 3) return points;
    const int last = static_cast<int>(points.size()) - 1;
    const auto slope = [&](int i) {
        const int before = std::max(i - 1, 0), after = std::min(i + 1, last);
        return (points[after] - points[before]) / static_cast<float>(after - before);
    };
    Path result;
    for (int i = 0; i < last; ++i) {
        for (int step = 0; step < steps; ++step) {
            const float t = static_cast<float>(step) / steps, s = 1 - t;
            // A cubic Hermite curve: the ends blended by smoothstep, plus the slopes at both. Each
            // stretch leaves out its own end, which the next one starts with, so 5 points at 4
            // steps give 17.
            result.push_back(glm::mix(points[i], points[i + 1], t * t * (3 - 2 * t)) +
                             t * s * (s * slope(i) - t * slope(i + 1)));
        }
    }
    result.push_back(points.back());
    return result;
}

Contour Inset(const Contour& contour, float distance) {
    const float inward = SignedArea(contour) > 0 ? distance : -distance;
    const std::size_t count = contour.size();
    Contour result;
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 in = Direction(contour[(i + count - 1) % count], contour[i]);
        const Vec2 out = Direction(contour[i], contour[(i + 1) % count]);
        // The sum of both directions, scaled so that each edge moves by exactly the distance. At a
        // right angle from +X to +Y it is (1, 1), which the next line turns left to (-1, 1).
        const Vec2 mitre = (in + out) / std::max(1 + glm::dot(in, out), kSharpestMitre);
        result.push_back(contour[i] + inward * Vec2(-mitre.y, mitre.x));
    }
    return result;
}

Path Section(const Contour& contour, Vec3 centre) {
    Path path;
    for (const Vec2 point : contour) path.push_back(centre + Vec3(point, 0));
    return path;
}

Path LevelSection(const Contour& contour, Vec3 centre) {
    Path path;
    // With Y along Z, an anticlockwise contour has its normal along -Y, where Section gives +Z.
    for (const Vec2 point : contour) path.push_back(centre + Vec3(point.x, 0, point.y));
    return path;
}

float SignedArea(const Contour& contour) {
    float doubled = 0;
    for (std::size_t i = 0; i < contour.size(); ++i) {
        doubled += Cross(contour[i] - contour[0], contour[(i + 1) % contour.size()] - contour[0]);
    }
    return doubled / 2;
}

std::vector<std::array<int, 3>> Triangulate(const Contour& contour) {
    const int turn = SignedArea(contour) > 0 ? 1 : -1;
    std::vector<int> ring(contour.size());
    std::iota(ring.begin(), ring.end(), 0);
    std::vector<std::array<int, 3>> triangles;
    // Each pass removes one point, so n points always give n - 2 triangles, even where BestEar
    // finds no proper ear.
    for (std::size_t count = ring.size(); count >= 3; --count) {
        const std::size_t at = BestEar(contour, ring, turn);
        triangles.push_back({ring[(at + count - 1) % count], ring[at], ring[(at + 1) % count]});
        ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(at));
    }
    return triangles;
}

}  // namespace Shapes
