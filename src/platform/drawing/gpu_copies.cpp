/*
 * Copies meshes and textures into OpenGL objects that can then be drawn without the originals. A
 * mesh's sections are joined into one index buffer, and each keeps its range, so that one vertex
 * array serves both single sections and the whole. A texture is uploaded together with smaller
 * levels that are blended here on the processor, each made from the one before.
 */
#include "platform/drawing/gpu_copies.h"

#include <cstddef>

namespace Drawing {

namespace {

// On the byte scale of 0 to 255: gloss 39 with metal 0 counts as matt, 40 in either is enough.
constexpr int kLeastVisibleGloss = 40;

// Works on the bound vertex array and GL_ARRAY_BUFFER. The fourth argument is GL's normalising
// flag, so bytes reach the shader as 0..1 (255 becomes 1) and floats unchanged.
void Describe(GLuint attribute, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    // GL takes an offset into the bound buffer in the place of a pointer.
    // NOLINTNEXTLINE(performance-no-int-to-ptr)
    glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(Vertex), reinterpret_cast<void*>(offset));
}

/// The next smaller level: half the size, rounded down, each pixel the blend of the four around its centre.
Texture Halved(const Texture& texture) {
    // A side of 1 stays 1 while the other goes on shrinking: 5x1, 2x1, 1x1.
    Texture half(std::max(texture.width / 2, 1), std::max(texture.height / 2, 1), {});
    const Vec2 step = Vec2(texture.width, texture.height) / Vec2(half.width, half.height);
    const auto at = [&](int x, int y) {
        return Vec4(texture.At(std::clamp(x, 0, texture.width - 1), std::clamp(y, 0, texture.height - 1)));
    };
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            // Pixel centres lie at halves, hence the shifts. From width 5 to 2 the step is 2.5, so
            // x = 0 gives 0.5 * 2.5 - 0.5 = 0.75: a quarter of pixel 0 and three quarters of pixel
            // 1.
            const Vec2 source = (Vec2(x, y) + 0.5f) * step - 0.5f, corner = glm::floor(source);
            const Vec2 share = source - corner;
            const int left = static_cast<int>(corner.x), top = static_cast<int>(corner.y);
            const Vec4 upper = glm::mix(at(left, top), at(left + 1, top), share.x);
            const Vec4 lower = glm::mix(at(left, top + 1), at(left + 1, top + 1), share.x);
            half.At(x, y) = Pixel(glm::mix(upper, lower, share.y) + 0.5f);
        }
    }
    return half;
}

}  // namespace

// A mipmapped filter needs every level down to 1x1, each side halved and rounded down, or the
// texture is incomplete. The loop therefore ends only at 1x1: 8x2 is followed by 4x1, 2x1 and 1x1.
void UploadWithLevels(const Texture& texture) {
    const auto upload = [](int index, const Texture& level) {
        glTexImage2D(GL_TEXTURE_2D, index, GL_RGBA8, level.width, level.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     level.pixels.data());
    };
    upload(0, texture);
    if (texture.width <= 1 && texture.height <= 1) return;
    Texture level = Halved(texture);
    for (int index = 1;; ++index) {
        upload(index, level);
        if (level.width == 1 && level.height == 1) return;
        level = Halved(level);
    }
}

GpuMesh::GpuMesh(const Mesh& mesh) {
    const auto mirrors = [&](std::uint32_t index) {
        return std::max(mesh.vertices[index].gloss, mesh.vertices[index].metal) >= kLeastVisibleGloss;
    };
    std::vector<std::uint32_t> indices;
    for (const auto& section : mesh.sections) {
        // Noted before the indices are appended, so that `first` is where they begin: sections of
        // 6 and 3 indices get 0 and 6.
        sections_.push_back({indices.size(), section.size(), std::ranges::any_of(section, mirrors)});
        indices.insert(indices.end(), section.begin(), section.end());
    }
    indexCount_ = indices.size();

    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBufferData(GL_ARRAY_BUFFER, mesh.vertices.size() * sizeof(Vertex), mesh.vertices.data(), GL_STATIC_DRAW);
    // The vertex array remembers this binding, so layout_ must be bound first; DrawRange then
    // needs to bind nothing else.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(std::uint32_t), indices.data(), GL_STATIC_DRAW);
    Describe(0, 3, GL_FLOAT, offsetof(Vertex, position));
    Describe(1, 3, GL_FLOAT, offsetof(Vertex, normal));
    Describe(2, 2, GL_FLOAT, offsetof(Vertex, uv));
    Describe(3, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, colour));
    // Takes four bytes from `gloss` on, so the fields that follow it in Vertex must stay adjacent
    // and in order.
    Describe(4, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, gloss));
}

void GpuMesh::Draw(std::size_t section) const { DrawRange(sections_[section].first, sections_[section].count); }

void GpuMesh::DrawAll() const { DrawRange(0, indexCount_); }

void GpuMesh::DrawRange(std::size_t first, std::size_t count) const {
    glBindVertexArray(layout_);
    // GL wants the start in bytes: index 6 lies at byte 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(first * sizeof(std::uint32_t)));  // NOLINT(performance-no-int-to-ptr)
}

GpuTexture::GpuTexture(const Texture& texture) {
    // Binding comes first, because the upload and the sampling settings act on whichever texture
    // is bound to the active unit.
    Bind();
    UploadWithLevels(texture);
    SetSampling(GL_TEXTURE_2D, GL_LINEAR_MIPMAP_NEAREST, GL_REPEAT);
}

}  // namespace Drawing
