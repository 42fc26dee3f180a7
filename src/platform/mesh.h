#pragma once

#include <cstdint>
#include <functional>
#include <glm/gtc/type_precision.hpp>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/maths.h"

/// Red, green, blue (sRGB) and opacity, a byte each.
using Pixel = glm::u8vec4;

Pixel ToPixel(Colour colour);

/// A corner of a triangle. It carries its own surface, so that one mesh under one material can be painted steel,
/// chrome and rubber at once.
struct Vertex {
    Vec3 position = kZero;
    Vec3 normal = kUp;
    Vec2 uv{0, 0};  ///< (0, 0) is a texture's top left corner.
    Pixel colour{255, 255, 255, 255};
    std::uint8_t gloss = 0;    ///< From matt to mirror-smooth.
    std::uint8_t metal = 0;    ///< How far reflections take the surface's colour and replace its diffuse light.
    std::uint8_t glow = 0;     ///< How far the surface shines by itself.
    std::uint8_t paint = 255;  ///< How far a coat of paint covers `colour` here.
};

/// Triangles. The front of (a, b, c) is the side that cross(b - a, c - a) points to: clockwise as seen on screen.
struct Mesh {
    std::vector<Vertex> vertices;
    /// One list of vertex indices, three to a triangle, for each material slot.
    std::vector<std::vector<std::uint32_t>> sections;
    Bounds bounds;

    std::size_t TriangleCount() const;
    /// How far along `ray` it first meets a triangle, from either side, in lengths of `ray.direction`, which need not
    /// be 1 long; none if it meets none within `reach`. Also gives that triangle's normal, toward the ray's origin.
    std::optional<std::pair<float, Vec3>> FirstHit(const Ray& ray, float reach) const;
};

/// A finished mesh never changes, so renderers and colliders share it freely.
using MeshPtr = std::shared_ptr<const Mesh>;

/// Measures the mesh's bounds and makes it shareable.
MeshPtr Finish(Mesh mesh);

/// A picture, row by row from the top. Opacity is not premultiplied.
struct Texture {
    int width = 0, height = 0;
    std::vector<Pixel> pixels;

    Texture() = default;
    Texture(int width, int height, Colour fill);

    Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

/// A finished texture never changes.
using TexturePtr = std::shared_ptr<const Texture>;

TexturePtr Finish(Texture texture);

/// A texture that is made the first time it is wanted, for pictures that cost much to make and may never be shown.
/// Its copies share the one picture.
class LateTexture {
public:
    LateTexture(std::nullptr_t = nullptr) {}
    LateTexture(TexturePtr made);
    explicit LateTexture(std::function<Texture()> make);

    /// Makes the picture if that has not been done yet.
    const TexturePtr& Get() const;

private:
    struct Making {
        std::function<Texture()> make;
        TexturePtr made;
    };
    std::shared_ptr<Making> making_;
};
