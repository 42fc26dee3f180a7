#pragma once

#include <array>

#include "platform/rendering/graphics.h"

namespace Drawing {

enum class Smoothing { None, Filtered, Multisampled };

/// What one level of the quality setting stands for.
struct QualityLevel {
    float reach;       ///< Scales every draw distance.
    float leastShare;  ///< Of the picture's height: smaller things are left out.
    Smoothing smoothing;
    int shadowSamples;
    bool clouds;
};

inline const QualityLevel& CurrentQuality() {
    static constexpr std::array<QualityLevel, Graphics::kQualityLevels> kLevels{{
        {.reach = 0.65f, .leastShare = 0.016f, .smoothing = Smoothing::None, .shadowSamples = 1, .clouds = false},
        {.reach = 1, .leastShare = 0.008f, .smoothing = Smoothing::Filtered, .shadowSamples = 1, .clouds = true},
        {.reach = 1.6f, .leastShare = 0.003f, .smoothing = Smoothing::Multisampled, .shadowSamples = 4, .clouds = true},
    }};
    return kLevels[The<Graphics>().Quality()];
}

}  // namespace Drawing
