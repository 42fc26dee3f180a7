/*
 * Gathers loose faces and welds them into one smooth or creased shape. Add, Join and Fill all end
 * in Add, which has PointAt merge corners that fall in the same cell, so that faces meet by
 * sharing point numbers. Solid reads the result once the faces are in: it links the faces around
 * each point, averages their normals up to the crease angle, and turns the whole shape over if
 * FacesInward says so.
 */
#include "scenes/modelling/facets.h"

#include <utility>

namespace {

constexpr double kCellsPerMetre = 20000;  ///< Points in one cell are one point.
constexpr float kSameNormal = 0.9999f;

std::uint64_t CellOf(Vec3 position) {
    std::uint64_t key = 0;
    for (int axis = 0; axis < 3; ++axis) {
        key = (key ^ key >> 29) * 0x9e3779b97f4a7c15 + std::llround(position[axis] * kCellsPerMetre);
    }
    return key;
}

}  // namespace

int Facets::PointAt(Vec3 position) {
    const auto [entry, isNew] = pointsByCell_.try_emplace(CellOf(position), static_cast<int>(points_.size()));
    if (isNew) points_.push_back(position);
    return entry->second;
}

void Facets::Add(Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    const std::array corners{PointAt(a), PointAt(b), PointAt(c), PointAt(d)};
    // The cross product of the diagonals is twice the area, also for a triangle whose last corner
    // is repeated. It uses the merged points, so a face that merging has collapsed comes out as
    // zero and is dropped.
    const Vec3 area = glm::cross(points_[corners[2]] - points_[corners[0]], points_[corners[3]] - points_[corners[1]]);
    const float size = glm::length(area);
    if (size > 0) faces_.push_back({corners, area, area / size});
}

void Facets::Join(const Path& from, const Path& to) {
    const std::size_t count = std::min(from.size(), to.size());
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t next = (i + 1) % count;
        Add(from[i], from[next], to[next], to[i]);
    }
}

void Facets::Fill(const Path& ring) {
    Vec3 area = kZero;
    for (std::size_t i = 1; i + 1 < ring.size(); ++i) area += glm::cross(ring[i] - ring[0], ring[i + 1] - ring[0]);
    const Vec3 size = glm::abs(area);
    if (size == kZero) return;
    // Flattens along the axis the polygon faces most, where its outline shrinks least.
    const int across = size.x > size.y && size.x > size.z ? 0 : size.y > size.z ? 1 : 2;
    Contour flat;
    for (const Vec3 point : ring) flat.emplace_back(point[(across + 1) % 3], point[(across + 2) % 3]);
    for (const auto& [a, b, c] : Shapes::Triangulate(flat)) Add(ring[a], ring[b], ring[c]);
}

bool Facets::FacesInward() const {
    float volume = 0;
    // Adds up six times the signed volume of the pyramids from the first point to each face. Only
    // the sign matters, and it means something only if the faces enclose a solid.
    for (const Face& face : faces_) volume += glm::dot(face.area, points_[face.corners[0]] - points_[0]);
    return volume < 0;
}

Shape Facets::Solid(float creaseDegrees) const {
    // The faces around each point, as linked lists of corner numbers.
    std::vector<int> firstCorner(points_.size(), -1), nextCorner(faces_.size() * 4, -1);
    for (int corner = 0; corner < static_cast<int>(nextCorner.size()); ++corner) {
        int& first = firstCorner[faces_[corner / 4].corners[corner % 4]];
        // A triangle repeats its last corner, and its area must not count twice there. Corners of
        // one face come in succession, so looking at the head of the list is enough.
        if (first < 0 || first / 4 != corner / 4) nextCorner[corner] = std::exchange(first, corner);
    }

    const float smooth = std::cos(glm::radians(creaseDegrees));
    Shape shape;
    std::vector<Vec3> normals;
    std::vector<int> firstVertex(points_.size(), -1), nextVertex;
    const auto vertexAt = [&](const Face& face, int point) {
        Vec3 sum = kZero;
        for (int corner = firstCorner[point]; corner >= 0; corner = nextCorner[corner]) {
            const Face& other = faces_[corner / 4];
            // The face itself always counts: at a crease of 0 degrees no normal would pass the
            // test. Summing areas gives large faces more weight.
            if (&other == &face || glm::dot(other.normal, face.normal) > smooth) sum += other.area;
        }
        const Vec3 normal = glm::normalize(sum);
        for (int vertex = firstVertex[point]; vertex >= 0; vertex = nextVertex[vertex]) {
            // Normals within about 0.8 degrees share a vertex. A cube creased at 30 degrees still
            // gets three vertices at each corner.
            if (glm::dot(normals[vertex], normal) > kSameNormal) return static_cast<std::uint32_t>(vertex);
        }
        const std::uint32_t added = shape.AddVertex(points_[point], normal);
        normals.push_back(normal);
        nextVertex.push_back(std::exchange(firstVertex[point], static_cast<int>(added)));
        return added;
    };
    for (const Face& face : faces_) {
        std::array<std::uint32_t, 4> vertices{};
        for (int i = 0; i < 4; ++i) vertices[i] = vertexAt(face, face.corners[i]);
        shape.AddWoundTriangle(vertices[0], vertices[1], vertices[2]);
        shape.AddWoundTriangle(vertices[0], vertices[2], vertices[3]);
    }
    return FacesInward() ? shape.InsideOut() : shape;
}
