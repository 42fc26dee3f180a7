#pragma once

#include <array>
#include <functional>

#include "platform/mesh.h"
#include "scenes/modelling/palette.h"

/// A model in the making. Shapes are values: each operation returns a changed copy, and `+` merges them.
class Shape {
public:
    /// The material slots of a finished mesh. One without glass has only the first.
    enum Section { kSolid, kGlass };

    /// All of it made of `surface`.
    [[nodiscard]] Shape With(const Surface& surface) const;

    /// Moved by `offset`.
    [[nodiscard]] Shape At(Vec3 offset) const;
    /// Turned about the origin, as FromAngles turns.
    [[nodiscard]] Shape Turned(Vec3 degrees) const;
    [[nodiscard]] Shape Rotated(const Quat& rotation) const;
    /// Turned so that what pointed up points along `direction`: `Cylinder(...).Along(kRight)` is an axle.
    [[nodiscard]] Shape Along(Vec3 direction) const;
    [[nodiscard]] Shape Scaled(Vec3 factors) const;
    [[nodiscard]] Shape Scaled(float factor) const { return Scaled(Vec3(factor)); }
    [[nodiscard]] Shape Transformed(const Mat4& matrix) const;
    /// Each point moved by a smooth function, to bend, taper or crown it. The normals follow.
    [[nodiscard]] Shape Warped(const std::function<Vec3(Vec3)>& warp) const;
    /// Moved so that the middle of its bounds is the origin.
    [[nodiscard]] Shape Centred() const { return At(-Extent().Centre()); }

    /// Its mirror image along `axis` (kRight, kUp or kForward).
    [[nodiscard]] Shape Mirrored(Vec3 axis = kRight) const { return Scaled(Vec3(1) - 2.f * axis); }
    /// Itself and its mirror image.
    [[nodiscard]] Shape Paired(Vec3 axis = kRight) const { return *this + Mirrored(axis); }
    /// `count` copies, the first where it is and each next one `step` further.
    [[nodiscard]] Shape Repeated(int count, Vec3 step) const;
    /// `count` copies spread evenly around an axis through the origin.
    [[nodiscard]] Shape Around(Vec3 axis, int count) const;

    /// With every triangle lit flat, for rocks and tree crowns.
    [[nodiscard]] Shape Faceted() const;
    /// Facing the other way, to be seen from within.
    [[nodiscard]] Shape InsideOut() const;
    /// With texture coordinates worked out from each vertex.
    [[nodiscard]] Shape Mapped(const std::function<Vec2(const Vertex&)>& uvOf) const;

    Shape& operator+=(const Shape& other);
    friend Shape operator+(Shape left, const Shape& right) { return std::move(left += right); }

    bool IsEmpty() const { return vertices_.empty(); }
    Bounds Extent() const;
    std::size_t TriangleCount() const { return (sections_[kSolid].size() + sections_[kGlass].size()) / 3; }
    MeshPtr ToMesh() const;

    // For making new kinds of shape.

    std::uint32_t AddVertex(Vec3 position, Vec3 normal, const Surface& surface = {}, Vec2 uv = {0, 0});
    /// It faces the side its corners' normals point to, whatever their order. One without area is left out.
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    /// The corners go round it, either way.
    void AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);
    /// It faces the side that cross(b - a, c - a) points to.
    void AddWoundTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);

private:
    void ReverseWinding();

    std::vector<Vertex> vertices_;
    std::array<std::vector<std::uint32_t>, 2> sections_;
};
