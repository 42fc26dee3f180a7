#pragma once

#include <map>
#include <vector>

#include "platform/drawing/shadow_maps.h"

namespace Drawing {

/// One section of a mesh, ready to be drawn.
struct Surface {
    MeshPtr mesh;
    std::size_t section = 0;
    MaterialPtr material;
    Mat4 matrix{1};
    float distance = 0;  ///< From the eye, for sorting.
    const Room* room = nullptr;
    bool indoors = false;
};

/// Draws surfaces with their materials, choosing for each the cheapest shader that will do.
class SurfacePainter {
public:
    SurfacePainter(GpuMeshes& meshes, GpuTextures& textures, const ShadowMaps& shadows)
        : meshes_(meshes), textures_(textures), shadows_(shadows) {}

    /// In the order given.
    void Draw(const std::vector<Surface>& surfaces, const Camera& camera, const Lighting& lighting);

private:
    struct Variant {
        Shading shading = Shading::Solid;
        bool glossy = false, textured = false, daylight = false, room = false;
        int shadowSamples = 0;

        // The check mistakes the comparison's literal 0 for a null pointer.
        auto operator<=>(const Variant&) const = default;  // NOLINT(modernize-use-nullptr)
    };
    /// A shader, and what it was last told.
    struct Program {
        explicit Program(const Variant& variant);

        Shader shader;
        bool knowsView = false;
        const Room* room = nullptr;
        const Material* material = nullptr;
    };

    Variant VariantFor(const Surface& surface) const;
    void SetView(Shader& shader, const Camera& camera, const Lighting& lighting) const;
    void SetRoom(Shader& shader, const Room& room, Vec3 eye) const;

    GpuMeshes& meshes_;
    GpuTextures& textures_;
    const ShadowMaps& shadows_;
    std::map<Variant, Program> programs_;
};

}  // namespace Drawing
