#pragma once

#include "platform/scene.h"

enum class Shadows { Off, Low, Medium };

/// The settings of the 3D picture.
class Graphics : public System {
public:
    static constexpr int kQualityLevels = 3;

    Shadows shadows = Shadows::Medium;
    /// Frames a second; 0 for no cap of our own.
    int frameRateCap = 0;

    /// 0 draws less far, with plain edges and a bare sky; 2 draws farthest, with the smoothest edges and shadows.
    /// Other levels count as the nearest one.
    void SetQuality(int level) { quality_ = std::clamp(level, 0, kQualityLevels - 1); }
    int Quality() const { return quality_; }

    /// The 3D picture is drawn at this size and stretched over the screen, whose own size does not change. When the
    /// window is resized, the picture keeps its share of it.
    void SetResolution(Int2 pixels) { share_ = glm::dvec2(pixels) / glm::dvec2(ScreenSize()); }
    Int2 Resolution() const { return glm::max(Int2(glm::round(share_ * glm::dvec2(ScreenSize()))), 1); }

private:
    int quality_ = 1;
    glm::dvec2 share_{1, 1};
};
