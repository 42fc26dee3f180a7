/*
 * Finish moves a completed mesh or texture into shared constant storage, measuring a mesh's bounds
 * on the way. FirstHit tries the triangles one by one and keeps the nearest hit. A LateTexture
 * holds a maker until Get first runs it and stores the picture.
 */
#include "platform/mesh.h"

#include <utility>

Pixel ToPixel(Colour colour) {
    // Adding 0.5 before the fraction is cut off rounds to the nearest: 0.5 becomes 128, and 1
    // stays 255.
    return Pixel(glm::clamp(Vec4(colour.r, colour.g, colour.b, colour.a), 0.f, 1.f) * 255.f + 0.5f);
}

std::size_t Mesh::TriangleCount() const {
    std::size_t indices = 0;
    for (const auto& section : sections) indices += section.size();
    return indices / 3;
}

std::optional<std::pair<float, Vec3>> Mesh::FirstHit(const Ray& ray, float reach) const {
    std::optional<std::pair<float, Vec3>> first;
    float nearest = reach;
    for (const auto& section : sections) {
        // Indices left over after the last whole triangle are ignored.
        for (std::size_t index = 0; index + 2 < section.size(); index += 3) {
            const Vec3 a = vertices[section[index]].position;
            const Vec3 ab = vertices[section[index + 1]].position - a, ac = vertices[section[index + 2]].position - a;
            // Where the ray crosses the triangle's plane, in the triangle's own coordinates.
            const Vec3 across = glm::cross(ray.direction, ac);
            const float determinant = glm::dot(ab, across);
            // The ray runs along the triangle's plane, or the triangle has no area. Either sign
            // passes, so both sides can be hit.
            if (std::abs(determinant) < 1e-12f) continue;
            const Vec3 fromA = ray.origin - a;
            const float u = glm::dot(fromA, across) / determinant;
            if (u < 0 || u > 1) continue;
            const Vec3 up = glm::cross(fromA, ab);
            const float v = glm::dot(ray.direction, up) / determinant;
            // The crossing is a + u * ab + v * ac, which is inside when neither share is negative
            // and their sum is at most 1.
            if (v < 0 || u + v > 1) continue;
            const float along = glm::dot(ac, up) / determinant;
            // A hit at exactly `reach` does not count, and of two equally near triangles the
            // earlier one stays.
            if (along < 0 || along >= nearest) continue;
            nearest = along;
            const Vec3 normal = glm::cross(ab, ac);
            // The normal keeps the length of the cross product; it is not scaled to 1.
            first.emplace(along, glm::dot(normal, ray.direction) > 0 ? -normal : normal);
        }
    }
    return first;
}

MeshPtr Finish(Mesh mesh) {
    mesh.bounds = {};
    for (const Vertex& vertex : mesh.vertices) mesh.bounds.Include(vertex.position);
    return std::make_shared<const Mesh>(std::move(mesh));
}

Texture::Texture(int width, int height, Colour fill)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, ToPixel(fill)) {}

TexturePtr Finish(Texture texture) { return std::make_shared<const Texture>(std::move(texture)); }

LateTexture::LateTexture(TexturePtr made) : making_(std::make_shared<Making>(Making{nullptr, std::move(made)})) {}

LateTexture::LateTexture(std::function<Texture()> make)
    : making_(std::make_shared<Making>(Making{std::move(make), nullptr})) {}

const TexturePtr& LateTexture::Get() const {
    static const TexturePtr kNone;
    if (!making_) return kNone;
    // The maker is taken out before it is called, so it runs at most once, and what it holds is
    // released afterwards.
    if (making_->make) making_->made = Finish(std::exchange(making_->make, nullptr)());
    return making_->made;
}
