#pragma once

// Space is left-handed: +X right, +Y up, +Z forward. Units are metres, kilograms, seconds and degrees.

#include <algorithm>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>
#include <optional>

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Int2 = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr Vec3 kZero{0, 0, 0};
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

/// Red, green and blue as a screen shows them (sRGB), and opacity; each 0..1.
struct Colour {
    float r = 1, g = 1, b = 1, a = 1;

    /// From 0xRRGGBB.
    static constexpr Colour Hex(std::uint32_t rgb, float opacity = 1) {
        return {(rgb >> 16 & 255) / 255.f, (rgb >> 8 & 255) / 255.f, (rgb & 255) / 255.f, opacity};
    }
    constexpr Colour WithOpacity(float opacity) const { return {r, g, b, opacity}; }
    bool operator==(const Colour&) const = default;
};

/// A rectangle by its least corner and its size.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    Vec2 Centre() const { return {x + width / 2, y + height / 2}; }
    bool Contains(Vec2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
    Rect Scaled(float factor) const { return {x * factor, y * factor, width * factor, height * factor}; }
    bool operator==(const Rect&) const = default;
};

/// A box along the axes. It starts empty.
struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Centre() const { return IsEmpty() ? kZero : (min + max) / 2.f; }
    Vec3 Size() const { return IsEmpty() ? kZero : max - min; }
    void Include(Vec3 point) { Include(Bounds{point, point}); }
    void Include(const Bounds& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }
    /// The box around this one once it has been moved by `matrix`.
    Bounds Transformed(const Mat4& matrix) const;
};

struct Ray {
    Vec3 origin = kZero;
    Vec3 direction = kForward;  ///< Of length 1.

    Vec3 At(float distance) const { return origin + direction * distance; }
};

/// How far along the ray it enters the box, or 0 if it starts inside; none if it misses the box within `reach`.
std::optional<float> EntryInto(const Bounds& box, const Ray& ray, float reach);

constexpr float ClampShare(float value) { return std::clamp(value, 0.f, 1.f); }

/// `from` at share 0 and below, `to` at share 1 and above.
template <class T>
constexpr T Blend(const T& from, const T& to, float share) {
    return from + (to - from) * ClampShare(share);
}
Colour Blend(const Colour& from, const Colour& to, float share);
/// Spherical, the short way round.
Quat Blend(const Quat& from, const Quat& to, float share);

/// Whether two positions, or two triples of angles, are less than 1e-5 apart.
bool Coincide(Vec3 a, Vec3 b);
/// Whether two rotations are less than about a sixth of a degree apart.
bool Coincide(const Quat& a, const Quat& b);

/// `vector` at length 1, or `fallback` when it is too short to have a direction.
Vec3 DirectionOf(Vec3 vector, Vec3 fallback = kZero);

/// The rotation that rolls about Z, then pitches about X (positive looks down), then yaws about Y (positive turns
/// right).
Quat FromAngles(Vec3 degrees);
/// The inverse of FromAngles, each angle in 0..360.
Vec3 ToAngles(const Quat& rotation);
Quat AroundAxis(Vec3 axis, float degrees);
/// The rotation that points +Z along `forward`, with +Y as near to `up` as it can be.
Quat Facing(Vec3 forward, Vec3 up = kUp);
float DegreesBetween(const Quat& a, const Quat& b);
/// The same angle in -180..180.
float SignedDegrees(float degrees);

/// Goes straight toward `target` by at most `step`, and lands exactly on it.
float Approach(float current, float target, float step);
Vec3 Approach(Vec3 current, Vec3 target, float step);
Quat Approach(const Quat& current, const Quat& target, float stepDegrees);
