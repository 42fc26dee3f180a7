/*
 * Paints a camera's background in one screen pass, either a plain colour or a sky worked out per
 * pixel from the view ray. The constructor builds the three passes and bakes the cloud pattern
 * into a texture once. Draw then picks a pass, sends it the camera and lighting afresh and never
 * touches the pattern again. The clouds move only by an offset into that repeating texture.
 */
#include "platform/drawing/sky.h"

#include "platform/drawing/quality.h"
#include "platform/noise.h"

namespace Drawing {

namespace {

// Colours are mixed as shown on screen, with no conversion from light. The sun's share is capped
// at 1, which it reaches where `fromSun` is .0004 or less, a disc of about 1.6 degrees radius;
// beyond it the share falls off as a glow, to .1 at .0364. Adding .22 to the height keeps the
// cloud coordinates finite at the horizon, where the cover also fades to 0.
constexpr std::string_view kSky = R"(
in vec2 place;
uniform mat3 toDirection;
uniform vec3 toSun, sun, zenith, horizon;
uniform vec2 drift;
uniform sampler2D clouds;
out vec4 pixel;
void main() {
    vec3 ray = normalize(toDirection * vec3(place, 1));
    float height = max(ray.y, 0.), low = 1. - height;
    vec3 sky = mix(zenith, horizon, low * low * low * low);
    float fromSun = 1. - dot(ray, toSun);
    sky = mix(sky, sun, min(.004 / (fromSun + .0036), 1.));
#if CLOUDS
    vec2 cloud = texture(clouds, ray.xz / (height + .22) * .16 + drift).rg;
    float cover = smoothstep(.54, .64, cloud.r) * min(height * 7., .94);
    sky = mix(sky, mix(horizon * .96, mix(horizon, sun, .7) * 1.05, cloud.g), cover);
#endif
    pixel = vec4(sky, 1);
})";

constexpr std::string_view kPlain = R"(
uniform vec4 colour;
out vec4 pixel;
void main() { pixel = colour; })";

constexpr int kCloudSize = 256;
constexpr double kCloudCrossing = 1500;  // seconds for the pattern to drift by once

// Sums five layers of 6, 12, 24, 48 and 96 cells, each with half the weight of the one before. The
// weights, .52 down to .0325, add up to 1.0075.
float CloudDensity(Vec2 share) {
    float density = 0, weight = 0.52f;
    for (int cells = 6; cells <= 96; cells *= 2, weight /= 2) density += weight * Noise(share * float(cells), cells);
    return density;
}

/// Red is how dense the cloud is; green how bright, which is more where it is thin.
Texture CloudPattern() {
    Texture pattern(kCloudSize, kCloudSize, {});
    for (int y = 0; y < kCloudSize; ++y) {
        for (int x = 0; x < kCloudSize; ++x) {
            const float density = CloudDensity(Vec2(x, y) / float(kCloudSize));
            // Green is 1 up to a density of .62, .5 at .71 and 0 from .8. The shader's cover
            // starts at .54, so the thin rims of a cloud come out bright.
            pattern.At(x, y) = ToPixel({density, 1 - glm::smoothstep(0.62f, 0.8f, density)});
        }
    }
    return pattern;
}

}  // namespace

Sky::Sky() : clear_(kSky, "#define CLOUDS 0\n"), cloudy_(kSky, "#define CLOUDS 1\n"), plain_(kPlain) {
    glBindTexture(GL_TEXTURE_2D, clouds_);
    // The temporary pattern lives until the end of this statement, which is enough because
    // glTexImage2D copies the pixels before it returns.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kCloudSize, kCloudSize, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 CloudPattern().pixels.data());
    // Repeating is needed because the cloud coordinates and the drift run beyond 0 to 1.
    SetSampling(GL_TEXTURE_2D, GL_LINEAR, GL_REPEAT);
}

void Sky::Draw(const Camera& camera, const Lighting& lighting) {
    if (camera.background == Background::Colour) {
        // The pass puts out the colour's own alpha, which has an effect on the picture only while
        // blending is on.
        glEnable(GL_BLEND);
        plain_.Use();
        plain_.Set("colour", AsShown(camera.backgroundColour));
        plain_.Draw();
        return;
    }
    const Object& eye = camera.Owner();
    ScreenPass& pass = CurrentQuality().clouds ? cloudy_ : clear_;
    pass.Use();
    // The columns turn `place` into a world direction: (0, 0) gives Forward, and x and y lean it
    // along Right and Up by the camera's spread.
    pass.Set("toDirection", glm::mat3(eye.Right() * camera.Spread().x, eye.Up() * camera.Spread().y, eye.Forward()));
    pass.Set("toSun", glm::normalize(lighting.toSun));
    pass.Set("sun", Vec3(AsShown(lighting.sun)));
    pass.Set("zenith", Vec3(AsShown(lighting.zenith)));
    pass.Set("horizon", Vec3(AsShown(lighting.horizon)));
    // Wrapping at 1 doesn't show, as the texture repeats after exactly 1. The remainder is taken
    // in double before it is narrowed, so a long run keeps the drift smooth: 3750 seconds give
    // 2.5, and so .5.
    pass.Set("drift", Vec2(std::fmod(World::Current().Time() / kCloudCrossing, 1), 0));
    glBindTexture(GL_TEXTURE_2D, clouds_);
    pass.Draw();
}

}  // namespace Drawing
