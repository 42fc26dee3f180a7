#include "platform/drawing/gpu_copies.h"

#include <cstddef>

namespace Drawing {

namespace {

constexpr int kLeastVisibleGloss = 40;

void Describe(GLuint attribute, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(Vertex), reinterpret_cast<void*>(offset));
}

}  // namespace

GpuMesh::GpuMesh(const Mesh& mesh) {
    const auto mirrors = [&](std::uint32_t index) {
        return std::max(mesh.vertices[index].gloss, mesh.vertices[index].metal) >= kLeastVisibleGloss;
    };
    std::vector<std::uint32_t> indices;
    for (const auto& section : mesh.sections) {
        sections_.push_back({indices.size(), section.size(), std::ranges::any_of(section, mirrors)});
        indices.insert(indices.end(), section.begin(), section.end());
    }
    indexCount_ = indices.size();

    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBufferData(GL_ARRAY_BUFFER, mesh.vertices.size() * sizeof(Vertex), mesh.vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(std::uint32_t), indices.data(), GL_STATIC_DRAW);
    Describe(0, 3, GL_FLOAT, offsetof(Vertex, position));
    Describe(1, 3, GL_FLOAT, offsetof(Vertex, normal));
    Describe(2, 2, GL_FLOAT, offsetof(Vertex, uv));
    Describe(3, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, colour));
    Describe(4, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, gloss));
}

void GpuMesh::Draw(std::size_t section) const { DrawRange(sections_[section].first, sections_[section].count); }

void GpuMesh::DrawAll() const { DrawRange(0, indexCount_); }

void GpuMesh::DrawRange(std::size_t first, std::size_t count) const {
    glBindVertexArray(layout_);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(first * sizeof(std::uint32_t)));
}

GpuTexture::GpuTexture(const Texture& texture) {
    Bind();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width, texture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texture.pixels.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    SetSampling(GL_TEXTURE_2D, GL_LINEAR_MIPMAP_NEAREST, GL_REPEAT);
}

}  // namespace Drawing
