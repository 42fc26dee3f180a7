/*
 * Makes solids by placing cross-sections in space and skinning them through Facets. Extrude,
 * Sweep, Tube and Patch each prepare a list of sections and hand it to Loft, which joins
 * neighbours and lids both ends. Rod and Helix only prepare a path for Tube. Hoop joins its last
 * section to its first instead, so it goes to Facets itself and has no lids.
 */
#include "scenes/modelling/facets.h"
#include "scenes/modelling/shapes.h"

namespace Shapes {
namespace {

constexpr float kBevelCrease = 50;
// Even a five-sided tube, turning 72 degrees at each edge, is lit as round, while its lids at 90
// stay hard.
constexpr float kTubeCrease = 80;

Path Reversed(Path path) {
    std::ranges::reverse(path);
    return path;
}

/// Copies of `section` across the path at each of its points, twisting as little as they can.
std::vector<Path> SectionsAlong(const Contour& section, const Path& path, Vec3 up, bool closed) {
    const std::size_t count = path.size();
    std::vector<Path> sections;
    for (std::size_t i = 0; i < count; ++i) {
        // An open path has no way in at its first point and none out at its last, so the zero
        // leaves the other direction to decide there.
        const Vec3 in = i > 0 || closed ? DirectionOf(path[i] - path[(i + count - 1) % count]) : kZero;
        const Vec3 out = i + 1 < count || closed ? DirectionOf(path[(i + 1) % count] - path[i]) : kZero;
        const Vec3 forward = DirectionOf(in + out, kForward);
        // If the path runs along `up` the cross product vanishes, so kForward is tried next, then
        // kRight.
        const Vec3 right = DirectionOf(glm::cross(up, forward), DirectionOf(glm::cross(kForward, forward), kRight));
        // Each point starts from the frame of the one before, which is what keeps the twist small.
        up = glm::cross(forward, right);
        // A mitre is wider than the section, across the bend.
        const bool bends = in != kZero && out != kZero;
        const Vec3 across = bends ? DirectionOf(out - in) : kZero;
        // A right-angled bend has a dot of 0.707, so the section grows by 0.414 across it. The
        // floor of 0.5 stops sharp bends at twice the width.
        const float widening = bends ? 1 / std::max(glm::dot(in, forward), 0.5f) - 1 : 0;
        Path& ring = sections.emplace_back();
        for (const Vec2 point : section) {
            const Vec3 offset = right * point.x + up * point.y;
            ring.push_back(path[i] + offset + across * glm::dot(offset, across) * widening);
        }
    }
    return sections;
}

}  // namespace

Shape Loft(const std::vector<Path>& sections, float crease) {
    if (sections.size() < 2) return {};
    Facets facets;
    // The first lid runs backwards so that it faces away from the skin, opposite to the last one.
    facets.Fill(Reversed(sections.front()));
    for (std::size_t i = 1; i < sections.size(); ++i) facets.Join(sections[i - 1], sections[i]);
    facets.Fill(sections.back());
    return facets.Solid(crease);
}

Shape Extrude(const Contour& contour, float depth, float bevel) {
    const auto at = [](const Contour& points, float z) { return Section(points, {0, 0, z}); };
    const float half = depth / 2;
    if (bevel <= 0) return Loft({at(contour, -half), at(contour, half)});
    // A strip of straight side is left between the bevels: at depth 0.1 a bevel of 0.08 becomes
    // 0.049, leaving 0.002.
    bevel = std::min(bevel, 0.98f * half);
    const Contour face = Inset(contour, bevel);
    return Loft({at(face, -half), at(contour, bevel - half), at(contour, half - bevel), at(face, half)}, kCrease);
}

Shape ExtrudeSide(const Contour& contour, float width, float bevel) {
    // Swapping two axes mirrors the solid, and Transformed reverses the winding to make up for it.
    return Extrude(contour, width, bevel).Transformed(Mat4(glm::mat3(kForward, kUp, kRight)));
}

Shape ExtrudePlan(const Contour& contour, float height, float bevel) {
    return Extrude(contour, height, bevel).Transformed(Mat4(glm::mat3(kRight, kForward, kUp)));
}

Shape Sweep(const Contour& section, const Path& path, Vec3 up) {
    return Loft(SectionsAlong(section, path, up, false), kBevelCrease);
}

Shape Tube(const Path& path, float radius, int sides) {
    return Loft(SectionsAlong(Circle(radius, sides), path, kUp, false), kTubeCrease);
}

Shape Rod(Vec3 from, Vec3 to, float radius, int sides) { return Tube({from, to}, radius, sides); }

Shape Hoop(const Path& path, float radius, int sides) {
    Vec3 axis = kZero;
    // The summed cross products point along the loop's axis. Starting with that as `up` keeps a
    // flat loop's frame from twisting, so the last ring meets the first. The path must not repeat
    // its first point at the end.
    for (std::size_t i = 1; i + 1 < path.size(); ++i) axis += glm::cross(path[i] - path[0], path[i + 1] - path[0]);
    const auto rings = SectionsAlong(Circle(radius, sides), path, DirectionOf(axis, kUp), true);
    Facets facets;
    for (std::size_t i = 0; i < rings.size(); ++i) facets.Join(rings[i], rings[(i + 1) % rings.size()]);
    return facets.Solid(kTubeCrease + 20);
}

Shape Helix(float radius, float wireRadius, float height, float turns, int stepsPerTurn, int wireSides) {
    const int steps = std::max(2, static_cast<int>(turns * stepsPerTurn));
    Path path = LevelSection(Arc({0, 0}, radius, 0, 360 * turns, steps), kZero);
    // Arc supplies a flat circle and this spreads its height evenly: 2.5 turns of 10 steps make 26
    // points from -height / 2 to height / 2.
    for (int i = 0; i <= steps; ++i) path[i].y = height * (static_cast<float>(i) / steps - 0.5f);
    return Tube(path, wireRadius, wireSides);
}

Shape Patch(const std::function<Vec3(float, float)>& point, Int2 cells, float thickness) {
    constexpr float kProbe = 0.01f;
    // The clamp keeps `point` within 0..1, so slopes at the rim are measured from one side only.
    const auto at = [&](float u, float v) { return point(ClampShare(u), ClampShare(v)); };
    std::vector<Path> sections;
    for (int row = 0; row <= cells.y; ++row) {
        Path& section = sections.emplace_back(2 * (cells.x + 1));
        for (int column = 0; column <= cells.x; ++column) {
            const float u = static_cast<float>(column) / cells.x, v = static_cast<float>(row) / cells.y;
            const Vec3 alongU = at(u + kProbe, v) - at(u - kProbe, v), alongV = at(u, v + kProbe) - at(u, v - kProbe);
            const Vec3 lift = DirectionOf(glm::cross(DirectionOf(alongU), DirectionOf(alongV))) * thickness / 2.f;
            section[column] = at(u, v) + lift;
            // Each row is a closed loop, out along one face and back along the other. With 3 cells
            // across, column 0 fills places 0 and 7, and column 3 fills 3 and 4.
            section[section.size() - 1 - column] = at(u, v) - lift;
        }
    }
    return Loft(sections, kBevelCrease);
}

}  // namespace Shapes
