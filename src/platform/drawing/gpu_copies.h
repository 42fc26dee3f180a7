#pragma once

#include <unordered_map>
#include <vector>

#include "platform/drawing/gl_object.h"
#include "platform/mesh.h"

namespace Drawing {

/// A mesh in the graphics card's memory. Attributes: 0 position, 1 normal, 2 uv, 3 colour, 4 gloss-metal-glow-paint.
class GpuMesh {
public:
    explicit GpuMesh(const Mesh& mesh);

    /// Whether any of the section's vertices mirrors its surroundings enough to be seen.
    bool IsGlossy(std::size_t section) const { return sections_[section].glossy; }
    void Draw(std::size_t section) const;
    void DrawAll() const;

private:
    struct Section {
        std::size_t first = 0, count = 0;
        bool glossy = false;
    };

    void DrawRange(std::size_t first, std::size_t count) const;

    GlVertexArray layout_;
    GlBuffer vertices_, indices_;
    std::vector<Section> sections_;
    std::size_t indexCount_ = 0;
};

/// Gives the bound 2D texture the picture and each of its smaller levels of detail, which software OpenGL is slow to
/// make for itself.
void UploadWithLevels(const Texture& texture);

class GpuTexture {
public:
    explicit GpuTexture(const Texture& texture);
    /// To texture unit 0.
    void Bind() const { glBindTexture(GL_TEXTURE_2D, name_); }

private:
    GlTexture name_;
};

/// Makes a Copy of each shared Source when it is first needed, and keeps it no longer than the source lives.
template <class Source, class Copy>
class CopyCache {
public:
    const Copy& Of(const std::shared_ptr<const Source>& source) {
        auto found = entries_.find(source.get());
        if (found != entries_.end() && !found->second.source.expired()) return found->second.copy;
        return entries_.insert_or_assign(source.get(), Entry{source, Copy(*source)}).first->second.copy;
    }
    void DropDead() {
        std::erase_if(entries_, [](const auto& entry) { return entry.second.source.expired(); });
    }

private:
    struct Entry {
        std::weak_ptr<const Source> source;
        Copy copy;
    };
    std::unordered_map<const Source*, Entry> entries_;
};

using GpuMeshes = CopyCache<Mesh, GpuMesh>;
using GpuTextures = CopyCache<Texture, GpuTexture>;

}  // namespace Drawing
