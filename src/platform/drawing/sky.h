#pragma once

#include "platform/drawing/gpu_copies.h"
#include "platform/drawing/shader.h"
#include "platform/rendering.h"

namespace Drawing {

/// Fills what a camera's solid things leave free: with the sky, or with its background colour.
class Sky {
public:
    Sky();
    void Draw(const Camera& camera, const Lighting& lighting);

private:
    ScreenPass clear_, cloudy_, plain_;
    GlTexture clouds_;
};

}  // namespace Drawing
