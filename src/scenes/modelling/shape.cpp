/*
 * Builds indexed triangle models as values: operations that move or restyle a shape copy it,
 * rewrite the vertices, and touch the index lists only when triangles change side or section.
 * Solid and glass triangles are kept in two index lists, in threes, over one shared vertex list.
 * New geometry enters through AddVertex, then AddTriangle or AddQuad with the indices it returned,
 * and leaves through ToMesh. Winding and normals have to agree, so mirroring a shape also reverses
 * its winding.
 */
#include "scenes/modelling/shape.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace {

// Compared with the squared length of a cross product, which is twice the triangle's area, so no
// root is needed. Legs of 1e-4 give 1e-8, squared 1e-16, and are kept; legs of 1e-5 give 1e-20 and
// are dropped.
constexpr float kLeastDoubleAreaSquared = 1e-18f;
constexpr float kWarpProbe = 1e-3f;  ///< Metres between the points that measure a warp's slope.

std::uint8_t ToByte(float share) { return static_cast<std::uint8_t>(std::lround(ClampShare(share) * 255)); }

Vertex VertexOf(const Surface& surface) {
    return {.colour = ToPixel(surface.colour),
            .gloss = ToByte(surface.gloss),
            .metal = ToByte(surface.metal),
            .glow = ToByte(surface.glow),
            .paint = ToByte(surface.paint)};
}

Vertex Placed(Vertex vertex, Vec3 position, Vec3 normal, Vec2 uv) {
    vertex.position = position;
    vertex.normal = normal;
    vertex.uv = uv;
    return vertex;
}

Vec3 AreaVector(const Vertex& a, const Vertex& b, const Vertex& c) {
    return glm::cross(b.position - a.position, c.position - a.position);
}

// A zero vector becomes kUp, so that no division by zero puts NaN into a normal.
Vec3 Unit(Vec3 vector) {
    const float length = glm::length(vector);
    return length > 0 ? vector / length : kUp;
}

/// What a linear map does to normals.
glm::mat3 NormalMatrix(const glm::mat3& map) {
    // Cofactors are the inverse transpose times the determinant, so a map that flattens needs no
    // division. Scaling by (2, 1, 1) turns the normal (1, 1, 0) into (1, 2, 0), still square to
    // the stretched face. A negative determinant would turn the normals inward, hence the sign
    // change.
    const glm::mat3 cofactors(glm::cross(map[1], map[2]), glm::cross(map[2], map[0]), glm::cross(map[0], map[1]));
    return glm::determinant(map) < 0 ? -cofactors : cofactors;
}

}  // namespace

Shape Shape::With(const Surface& surface) const {
    Shape result = *this;
    const Vertex look = VertexOf(surface);
    for (Vertex& vertex : result.vertices_) vertex = Placed(look, vertex.position, vertex.normal, vertex.uv);
    // The triangles move as well as the look, because the section decides which material slot
    // draws them.
    auto& kept = result.sections_[surface.IsGlass() ? kGlass : kSolid];
    auto& emptied = result.sections_[surface.IsGlass() ? kSolid : kGlass];
    kept.insert(kept.end(), emptied.begin(), emptied.end());
    emptied.clear();
    return result;
}

Shape Shape::At(Vec3 offset) const {
    Shape result = *this;
    for (Vertex& vertex : result.vertices_) vertex.position += offset;
    return result;
}

Shape Shape::Turned(Vec3 degrees) const { return Rotated(FromAngles(degrees)); }

Shape Shape::Rotated(const Quat& rotation) const { return Transformed(glm::mat4_cast(rotation)); }

Shape Shape::Along(Vec3 direction) const {
    const Vec3 to = DirectionOf(direction, kUp);
    // Straight up or down leaves no cross product, so kRight serves as the axis, and down is a
    // half turn about it. The clamp stops rounding from handing acos a value beyond 1, which would
    // give NaN.
    const Vec3 axis = DirectionOf(glm::cross(kUp, to), kRight);
    return Rotated(glm::angleAxis(std::acos(std::clamp(to.y, -1.f, 1.f)), axis));
}

Shape Shape::Scaled(Vec3 factors) const { return Transformed(glm::scale(Mat4(1), factors)); }

Shape Shape::Transformed(const Mat4& matrix) const {
    Shape result = *this;
    const glm::mat3 linear(matrix);
    const glm::mat3 normals = NormalMatrix(linear);
    for (Vertex& vertex : result.vertices_) {
        vertex.position = linear * vertex.position + Vec3(matrix[3]);
        vertex.normal = Unit(normals * vertex.normal);
    }
    // A mirroring map turns triangles over while their normals stay outward, so the corner order
    // is reversed to match.
    if (glm::determinant(linear) < 0) result.ReverseWinding();
    return result;
}

Shape Shape::Warped(const std::function<Vec3(Vec3)>& warp) const {
    Shape result = *this;
    float handedness = 0;
    for (Vertex& vertex : result.vertices_) {
        const Vec3 from = vertex.position;
        vertex.position = warp(from);
        // The warp runs four times for each vertex, so it must give steady answers and be defined
        // slightly beyond the shape.
        const auto slope = [&](Vec3 axis) { return (warp(from + axis * kWarpProbe) - vertex.position) / kWarpProbe; };
        const glm::mat3 local(slope(kRight), slope(kUp), slope(kForward));
        vertex.normal = Unit(NormalMatrix(local) * vertex.normal);
        // Each vertex votes on whether the warp mirrors it, and the majority decides for the whole
        // shape.
        handedness += glm::sign(glm::determinant(local));
    }
    if (handedness < 0) result.ReverseWinding();
    return result;
}

Shape Shape::Repeated(int count, Vec3 step) const {
    Shape result;
    for (int i = 0; i < count; ++i) result += At(step * static_cast<float>(i));
    return result;
}

Shape Shape::Around(Vec3 axis, int count) const {
    Shape result;
    for (int i = 0; i < count; ++i) result += Rotated(AroundAxis(axis, 360.f * i / count));
    return result;
}

Shape Shape::Faceted() const {
    Shape result;
    for (const Section section : {kSolid, kGlass}) {
        const auto& indices = sections_[section];
        for (std::size_t i = 0; i < indices.size(); i += 3) {
            // Corners are copied out because flat lighting needs three vertices for each triangle,
            // none shared with a neighbour.
            const std::array corners{vertices_[indices[i]], vertices_[indices[i + 1]], vertices_[indices[i + 2]]};
            const Vec3 normal = Unit(AreaVector(corners[0], corners[1], corners[2]));
            for (const Vertex& corner : corners) {
                result.sections_[section].push_back(static_cast<std::uint32_t>(result.vertices_.size()));
                result.vertices_.push_back(Placed(corner, corner.position, normal, corner.uv));
            }
        }
    }
    return result;
}

Shape Shape::InsideOut() const {
    Shape result = *this;
    for (Vertex& vertex : result.vertices_) vertex.normal = -vertex.normal;
    result.ReverseWinding();
    return result;
}

Shape Shape::Mapped(const std::function<Vec2(const Vertex&)>& uvOf) const {
    Shape result = *this;
    for (Vertex& vertex : result.vertices_) vertex.uv = uvOf(vertex);
    return result;
}

Shape& Shape::operator+=(const Shape& other) {
    // Appending a vector's own range to itself is undefined, so a shape added to itself is copied
    // first.
    if (&other == this) return *this += Shape(other);
    const auto first = static_cast<std::uint32_t>(vertices_.size());
    vertices_.insert(vertices_.end(), other.vertices_.begin(), other.vertices_.end());
    for (const Section section : {kSolid, kGlass}) {
        for (const std::uint32_t index : other.sections_[section]) sections_[section].push_back(first + index);
    }
    return *this;
}

Bounds Shape::Extent() const {
    Bounds bounds;
    for (const Vertex& vertex : vertices_) bounds.Include(vertex.position);
    return bounds;
}

MeshPtr Shape::ToMesh() const {
    // The solid section is added even when empty, so that glass stays in the second slot.
    Mesh mesh{.vertices = vertices_, .sections = {sections_[kSolid]}};
    if (!sections_[kGlass].empty()) mesh.sections.push_back(sections_[kGlass]);
    return Finish(std::move(mesh));
}

std::uint32_t Shape::AddVertex(Vec3 position, Vec3 normal, const Surface& surface, Vec2 uv) {
    vertices_.push_back(Placed(VertexOf(surface), position, Unit(normal), uv));
    return static_cast<std::uint32_t>(vertices_.size() - 1);
}

void Shape::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const Vec3 outward = vertices_[a].normal + vertices_[b].normal + vertices_[c].normal;
    // Swapping b and c turns the triangle over but leaves a first, and a picks the section.
    if (glm::dot(AreaVector(vertices_[a], vertices_[b], vertices_[c]), outward) < 0) std::swap(b, c);
    AddWoundTriangle(a, b, c);
}

void Shape::AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    // Both halves share the diagonal from a to c. If two neighbouring corners coincide, one half
    // has no area and is dropped, leaving a clean triangle.
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

void Shape::AddWoundTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const Vec3 area = AreaVector(vertices_[a], vertices_[b], vertices_[c]);
    if (glm::dot(area, area) < kLeastDoubleAreaSquared) return;
    auto& section = sections_[vertices_[a].colour.a < 255 ? kGlass : kSolid];
    section.insert(section.end(), {a, b, c});
}

void Shape::ReverseWinding() {
    for (auto& indices : sections_) {
        for (std::size_t i = 0; i < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
    }
}
