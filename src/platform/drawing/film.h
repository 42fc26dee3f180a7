#pragma once

#include "platform/drawing/quality.h"
#include "platform/drawing/shader.h"

namespace Drawing {

/// What the cameras draw on: a picture of the chosen resolution, which is then smoothed and stretched over the screen.
class Film {
public:
    Film(Int2 size, Smoothing smoothing);

    bool Suits(Int2 size, Smoothing smoothing) const { return size == size_ && smoothing == smoothing_; }
    /// Draws on the part given in shares of the whole, and nowhere else.
    void Expose(Rect viewport) const;
    /// Fills the window's framebuffer, and leaves it bound.
    void Show(Int2 screenSize);

private:
    /// Into the framebuffer of that name, which is of the film's size.
    void FilterEdges(GLuint into);

    Int2 size_;
    Smoothing smoothing_;
    GlTexture picture_, smoothedPicture_;
    GlRenderbuffer depths_, samples_;
    GlFramebuffer target_, smoothed_;
    ScreenPass edgeFilter_;
};

}  // namespace Drawing
