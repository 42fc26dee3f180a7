#include "scenes/modelling/contours.h"

#include <numeric>

namespace Shapes {
namespace {

constexpr float kSharpestMitre = 0.25f;
constexpr float kFlatCorner = 1e-12f;

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

Vec2 Direction(Vec2 from, Vec2 to) { return Vec2(DirectionOf(Vec3(to - from, 0))); }

Vec2 OnCircle(float radius, float degrees) {
    return radius * Vec2(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)));
}

template <class Point>
void AppendRoundCorner(std::vector<Point>& points, Point before, Point corner, Point after, float radius, int steps) {
    const auto toward = [&](Point neighbour) {
        return glm::mix(corner, neighbour, std::min(0.49f, radius / std::max(glm::distance(corner, neighbour), 1e-6f)));
    };
    const Point start = toward(before), end = toward(after);
    for (int i = 0; i <= steps; ++i) {
        const float share = static_cast<float>(i) / steps;
        points.push_back(glm::mix(glm::mix(start, corner, share), glm::mix(corner, end, share), share));
    }
}

/// Whether the corner at `ring[at]` can be cut off without leaving the contour.
bool IsEar(const Contour& contour, const std::vector<int>& ring, std::size_t at, float turn) {
    const std::size_t count = ring.size();
    const Vec2 a = contour[ring[(at + count - 1) % count]], b = contour[ring[at]], c = contour[ring[(at + 1) % count]];
    if (Cross(b - a, c - b) * turn <= kFlatCorner) return false;
    return std::ranges::none_of(ring, [&](int index) {
        const Vec2 p = contour[index];
        return p != a && p != b && p != c && Cross(b - a, p - a) * turn >= 0 && Cross(c - b, p - b) * turn >= 0 &&
               Cross(a - c, p - c) * turn >= -kFlatCorner;
    });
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
    return {{half.x, half.y}, {-half.x, half.y}, {-half.x, -half.y}, {half.x, -half.y}};
}

Contour RoundedRectangle(Vec2 size, float radius, int steps) {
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
        for (const Vec2 corner : {Vec2{0, rootRadius}, {0.18f, tipRadius}, {0.5f, tipRadius}, {0.68f, rootRadius}}) {
            contour.push_back(OnCircle(corner.y, 360 * (i + corner.x) / teeth));
        }
    }
    return contour;
}

Contour Rounded(const Contour& contour, float radius, int steps) {
    Contour result;
    const std::size_t count = contour.size();
    for (std::size_t i = 0; i < count; ++i) {
        AppendRoundCorner(result, contour[(i + count - 1) % count], contour[i], contour[(i + 1) % count], radius,
                          steps);
    }
    return result;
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
    const float turn = SignedArea(contour) > 0 ? 1.f : -1.f;
    std::vector<int> ring(contour.size());
    std::iota(ring.begin(), ring.end(), 0);
    std::vector<std::array<int, 3>> triangles;
    std::size_t at = 0, misses = 0;
    while (ring.size() >= 3) {
        const std::size_t count = ring.size();
        at %= count;
        // After a whole round with no ear, what is left has no area or crosses itself: cut anywhere.
        if (IsEar(contour, ring, at, turn) || misses > count) {
            triangles.push_back({ring[(at + count - 1) % count], ring[at], ring[(at + 1) % count]});
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(at));
            misses = 0;
        } else {
            ++misses;
        }
        ++at;
    }
    return triangles;
}

}  // namespace Shapes
