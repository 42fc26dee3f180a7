#pragma once

#include "platform/mesh.h"

/// How a model poses for its picture. It always fills the frame.
struct PictureView {
    float yaw = 35;        ///< Degrees: 0 shows its +Z side, 90 its +X side.
    float pitch = 25;      ///< Degrees above the horizon.
    float margin = 0.05f;  ///< Share of the picture left free on each side.
    Colour background{0, 0, 0, 0};
};

/// A lit, smooth-edged picture of a mesh in its own colours, drawn without the graphics card: an icon.
Texture PictureOf(const Mesh& mesh, Int2 size, const PictureView& view = {});
