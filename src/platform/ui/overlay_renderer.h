#pragma once

#include <memory>

/// Draws the current world's widgets, immediate-mode GUI and cursor with OpenGL ES. It must be made, used and
/// destroyed with the same context current.
class OverlayRenderer {
public:
    OverlayRenderer();
    ~OverlayRenderer();

    /// Lays out what is to be drawn. Call it after the frame's GUI passes, and before Draw.
    void Paint();
    /// Whether what Paint laid out hides the whole screen, so that the 3D picture below it need not be drawn.
    bool CoversScreen() const;
    /// Draws what Paint laid out over the bound framebuffer, which is of the screen's size and holds sRGB values
    /// unconverted. It sets the state it needs, and leaves blending, depth test, culling and scissor off.
    void Draw();

private:
    struct Resources;
    std::unique_ptr<Resources> resources_;
};
