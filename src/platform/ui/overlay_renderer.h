#pragma once

#include <memory>

/// Draws the current world's widgets, immediate-mode GUI and cursor with OpenGL ES. It must be made, used and
/// destroyed with the same context current.
class OverlayRenderer {
public:
    OverlayRenderer();
    ~OverlayRenderer();

    /// Draws over the bound framebuffer, which is of the screen's size and holds sRGB values unconverted. Call it after
    /// the frame's GUI passes. It sets the state it needs, and leaves blending, depth test, culling and scissor off.
    void Draw();

private:
    struct Resources;
    std::unique_ptr<Resources> resources_;
};
