/*
 * Measures pictures by brightness, hue and colour. ForEachPixel clips the area to the picture and
 * feeds each measure; HueOf lets a colour be recognised in light and shade.
 */
#include "app/picture_checks.h"

#include <algorithm>
#include <set>

namespace {

constexpr float kHueTolerance = 12;  // degrees
// Greyish or nearly black pixels are left out, since there a small change in one channel swings
// the hue widely.
constexpr float kLeastSaturation = 0.4f, kLeastValue = 0.12f;

template <class Visit>
void ForEachPixel(const Picture& picture, const Rect& area, Visit visit) {
    // Fractions are cut off and the right and bottom edges are exclusive: x 10.6 with width 5
    // visits columns 10 to 14.
    const int left = std::max(0, static_cast<int>(area.x)), top = std::max(0, static_cast<int>(area.y));
    const int right = std::min(picture.width, static_cast<int>(area.x + area.width));
    const int bottom = std::min(picture.height, static_cast<int>(area.y + area.height));
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) visit(x, y);
    }
}

/// Hue in degrees, saturation and value from 0 to 1. The hue stays much the same however the colour is lit.
Vec3 HueOf(Vec3 rgb) {
    const float high = std::max({rgb.r, rgb.g, rgb.b}), low = std::min({rgb.r, rgb.g, rgb.b});
    const float range = high - low;
    // Grey has no hue, and returning here keeps both divisions below from dividing by zero.
    if (range <= 0) return {0, 0, high};
    float hue = high == rgb.r   ? (rgb.g - rgb.b) / range
                : high == rgb.g ? 2 + (rgb.b - rgb.r) / range
                                : 4 + (rgb.r - rgb.g) / range;
    // Adding 360 keeps the hue from being negative: (1, 0, 0.5) gives -0.5, then -30 degrees, then
    // 330.
    hue = std::fmod(hue * 60 + 360, 360.f);
    return {hue, range / high, high};
}

}  // namespace

float BrightnessSpread(const Picture& picture, const Rect& area) {
    std::vector<float> levels;
    ForEachPixel(picture, area, [&](int x, int y) { levels.push_back(picture.Brightness(x, y)); });
    if (levels.empty()) return 0;
    std::ranges::sort(levels);
    // Leaves out the extremes, so a few odd pixels do not count: of 100 levels it takes the one at
    // index 95 less the one at index 5.
    return levels[levels.size() * 19 / 20] - levels[levels.size() / 20];
}

int BrightnessLevels(const Picture& picture, const Rect& area) {
    std::set<int> levels;
    ForEachPixel(picture, area, [&](int x, int y) { levels.insert(static_cast<int>(picture.Brightness(x, y))); });
    return static_cast<int>(levels.size());
}

bool ShowsAWorld(const Picture& picture) {
    const Rect middle{picture.width / 4.f, picture.height / 4.f, picture.width / 2.f, picture.height / 2.f};
    // Both tests are needed: two flat tones can lie far apart yet make two levels, and many levels
    // can lie close together.
    return BrightnessSpread(picture, middle) > 60 && BrightnessLevels(picture, middle) > 80;
}

std::vector<float> BrightnessesOfHue(const Picture& picture, const Rect& area, Colour colour) {
    const Vec3 wanted = HueOf({colour.r, colour.g, colour.b});
    std::vector<float> found;
    ForEachPixel(picture, area, [&](int x, int y) {
        const std::uint8_t* pixel = &picture.rgb[3 * (static_cast<std::size_t>(y) * picture.width + x)];
        const Vec3 hue = HueOf(Vec3(pixel[0], pixel[1], pixel[2]) / 255.f);
        const float apart = std::abs(hue.x - wanted.x);
        // Hue is a circle, so the shorter way round counts: 355 and 5 are 350 apart one way but 10
        // the other, and match.
        if (hue.y >= kLeastSaturation && hue.z >= kLeastValue && std::min(apart, 360 - apart) < kHueTolerance) {
            found.push_back(hue.z * 255);
        }
    });
    return found;
}

float ShareOfHue(const Picture& picture, const Rect& area, Colour colour) {
    // Divides by the area as given, not as clipped, so it should lie within the picture and not be
    // empty.
    return static_cast<float>(BrightnessesOfHue(picture, area, colour).size()) / (area.width * area.height);
}

float ShareOfColour(const Picture& picture, const Rect& area, Colour colour) {
    constexpr int kTolerance = 4;
    const Vec3 wanted = Vec3(colour.r, colour.g, colour.b) * 255.f;
    int found = 0;
    ForEachPixel(picture, area, [&](int x, int y) {
        const std::uint8_t* pixel = &picture.rgb[3 * (static_cast<std::size_t>(y) * picture.width + x)];
        const Vec3 difference = glm::abs(Vec3(pixel[0], pixel[1], pixel[2]) - wanted);
        // The channel that is furthest off decides, so each must be within the tolerance.
        if (std::max({difference.x, difference.y, difference.z}) <= kTolerance) ++found;
    });
    return static_cast<float>(found) / (area.width * area.height);
}
