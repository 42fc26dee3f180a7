#include "platform/mesh.h"

#include <utility>

Pixel ToPixel(Colour colour) {
    return Pixel(glm::clamp(Vec4(colour.r, colour.g, colour.b, colour.a), 0.f, 1.f) * 255.f + 0.5f);
}

std::size_t Mesh::TriangleCount() const {
    std::size_t indices = 0;
    for (const auto& section : sections) indices += section.size();
    return indices / 3;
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
    if (making_->make) making_->made = Finish(std::exchange(making_->make, nullptr)());
    return making_->made;
}
