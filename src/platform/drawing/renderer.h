#pragma once

#include <optional>

#include "platform/drawing/cards.h"
#include "platform/drawing/film.h"
#include "platform/drawing/outline_painter.h"
#include "platform/drawing/sky.h"

namespace Drawing {

/// Draws the current world's 3D picture with OpenGL ES 3. It needs a context for as long as it lives.
class Renderer {
public:
    /// Fills the window's framebuffer, and leaves it bound with all tests off.
    void Draw();

private:
    void DrawView(const Stage& stage, const Camera& camera);

    GpuMeshes meshes_;
    GpuTextures textures_;
    ShadowMaps shadows_{meshes_};
    SurfacePainter surfaces_{meshes_, textures_, shadows_};
    Cards cards_;
    Sky sky_;
    OutlinePainter outlines_;
    std::optional<Film> film_;
};

}  // namespace Drawing
