#pragma once

#include "platform/drawing/gpu_copies.h"
#include "platform/drawing/shader.h"
#include "platform/rendering.h"

namespace Drawing {

/// Draws every running Outline over a camera's finished picture.
class OutlinePainter {
public:
    OutlinePainter();

    void Draw(const Camera& camera);
    void DropDead() { skins_.DropDead(); }

private:
    /// A mesh whose normals agree wherever its vertices meet, so that it swells without cracks.
    struct Skin : GpuMesh {
        explicit Skin(const Mesh& mesh);
    };

    void DrawSkins(const std::vector<MeshView*>& views, const Camera& camera, Colour colour, float swelling);

    Shader shader_;
    CopyCache<Mesh, Skin> skins_;
};

}  // namespace Drawing
