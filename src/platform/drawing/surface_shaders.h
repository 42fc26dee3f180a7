/*
 * Turns mesh vertices into shaded pixels, with the work chosen by `#if` on macros that must be
 * defined ahead of the source. The vertex shader hands on the position relative to the eye, the
 * normal and the vertex's own colour and finish. For lit surfaces, LightHere picks Daylight or
 * Lamplight; both fill the same Light, so the shadow lookup, highlights and reflections after it
 * need not know which it was. The result is then developed for the screen and mixed with haze.
 * Uniform names and the eye-relative space are a contract with SurfacePainter, which sets them.
 */
#pragma once

#include <string_view>

namespace Drawing {

// The shaders of everything that has a Material. They are compiled in variants, since in software every instruction
// that a pixel can do without counts:
//   LIT, GHOST      the shading; neither for Flat
//   GLASS, GLOSSY   of LIT: translucent; with reflections
//   TEXTURED        with the material's texture
//   DAYLIGHT, ROOM  of LIT: which lights may reach it; with both, each pixel finds out where it is
//   SHADOW_SAMPLES  0, 1 or 4
// Positions are relative to the eye.

inline constexpr std::string_view kSurfaceVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 direction;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 colour;
layout(location = 4) in vec4 finish;
uniform mat4 model, toClip;
uniform mat3 turn;
out vec3 place, normal;
out vec4 own, surface;
#if TEXTURED
out vec2 onTexture;
#endif

void main() {
    vec4 fromEye = model * vec4(position, 1);
    place = fromEye.xyz;
    normal = turn * direction;
    own = colour;
    surface = finish;
#if TEXTURED
    onTexture = uv;
#endif
    gl_Position = toClip * fromEye;
})";

// Some numbers depend on each other. Developed caps at 1.25 since its shoulder, starting at .75,
// is level there and gives exactly 1. Unshaded fades shadows out over the map's rim, from .45 to
// .5 off centre, so nothing beyond it is dark. Haze is half at `hazeDistance`: 1.35 / 2.7. In
// Lamplight a wall stops dimming at 1.25 units, and at most takes a factor of .64. Albedo is
// squared into light, and Developed takes the root again. Glass divides by its opacity because
// blending multiplies by it; the .01 avoids dividing by zero.
inline constexpr std::string_view kSurfaceFragment = R"(
in vec3 place, normal;
in vec4 own, surface;
uniform vec4 tint;
uniform vec3 emission;
uniform float coat, decal, glow;
out vec4 pixel;

#if TEXTURED
in vec2 onTexture;
uniform sampler2D picture;
#endif

vec4 MaterialColour() {
#if TEXTURED
    vec4 texel = texture(picture, onTexture);
    return decal > 0. ? vec4(mix(tint.rgb, texel.rgb, texel.a), tint.a) : tint * texel;
#else
    return tint;
#endif
}

#if LIT
const float kPaintGloss = .86;

uniform vec3 toSun, sun, dayAbove, dayBelow, zenith, horizon, ground;
uniform vec3 roomCentre, roomHalf, lamps, roomAbove, roomBelow;
uniform mat4 sunMap, lampMap;
uniform float sunTexel, lampTexel, mapStep, hazeDistance;
uniform highp sampler2DArrayShadow shadows;

struct Light {
    vec3 toward, direct, ambient, inMap;
    vec3 above, level, below;  // what a mirror shows
    float layer;
    vec3 asideInMap;  // a second place to look for the light, `aside` of 1 where it counts in full
    float aside;
};

// Where a point looks for its shadow: `lift` off along its normal, and further the more the map sees it at a slant,
// so that neither the surface itself nor, through the filter's reach, an edge a texel away shades it.
vec3 Lifted(vec3 n, float facingMap, float lift, float slant) {
    return place + n * (lift * (1. + slant * sqrt(max(1. - facingMap * facingMap, 0.))));
}

Light Daylight(vec3 n) {
    vec3 inMap = (sunMap * vec4(Lifted(n, dot(n, toSun), sunTexel, 1.), 1)).xyz;
    vec3 direct = sun * max(dot(n, toSun), 0.);
    vec3 ambient = mix(dayBelow, dayAbove, n.y * .5 + .5);
    return Light(toSun, direct, ambient, inMap, zenith, horizon, ground, 0., inMap, 0.);
}

Light Lamplight(vec3 n, vec3 toWalls) {
    const vec3 toward = vec3(.36, .8, .48);
    // The lamps' map looks straight down.
    vec3 inMap = (lampMap * vec4(Lifted(n, n.y, lampTexel, 1.2), 1)).xyz;
    // But the lamps hang all over the ceiling and light a wall-like surface at a slant: it is also lit where the way
    // up to them is clear a step out from it, so that a lip above it does not shade all of it below.
    float side = length(n.xz);
    float aside = smoothstep(.45, .75, side);
    vec3 asideInMap = inMap;
    if (aside > 0.) asideInMap = (lampMap * vec4(place + vec3(n.x * .3, .4 * side, n.z * .3) / side, 1)).xyz;
    // Corners are darker: a surface is dimmed by the walls beside it, though not by the one it faces away from.
    vec3 open = min(toWalls * .8 + abs(n), 1.);
    open = 1. - (1. - open) * (1. - open) * .36;
    float exposure = open.x * open.y * open.z;
    vec3 direct = lamps * (max(dot(n, toward) * .75 + .25, 0.) * exposure);
    vec3 ambient = mix(roomBelow, roomAbove, n.y * .5 + .5) * exposure;
    return Light(toward, direct, ambient, inMap, roomAbove * .7, roomAbove * 1.7, roomBelow * .4, 1., asideInMap,
                 aside);
}

Light LightHere(vec3 n) {
#if ROOM
    vec3 toWalls = roomHalf - abs(place - roomCentre);
#if DAYLIGHT
    if (any(lessThan(toWalls, vec3(0)))) return Daylight(n);
#endif
    return Lamplight(n, toWalls);
#else
    return Daylight(n);
#endif
}

float Unshaded(Light light) {
#if SHADOW_SAMPLES == 0
    return 1.;
#else
    vec4 at = vec4(light.inMap.xy, light.layer, light.inMap.z);
#if SHADOW_SAMPLES == 1
    float share = texture(shadows, at);
#else
    vec4 a = vec4(.9, .35, 0, 0) * mapStep, b = vec4(-.35, .9, 0, 0) * mapStep;
    float share = .25 * (texture(shadows, at + a) + texture(shadows, at - a) +
                         texture(shadows, at + b) + texture(shadows, at - b));
#endif
    if (light.aside > 0. && share < 1.) {
        vec4 asideAt = vec4(light.asideInMap.xy, light.layer, light.asideInMap.z);
        share = max(share, light.aside * texture(shadows, asideAt));
    }
    vec2 offCentre = abs(at.xy - .5);
    return max(share, min(max(offCentre.x, offCentre.y) * 20. - 9., 1.));
#endif
}

// The surroundings along `ray`: a horizon that is sharper the smoother the surface.
vec3 Mirrored(Light light, vec3 ray, float gloss) {
    float height = max(ray.y, 0.);
    vec3 upper = mix(light.level, light.above, height * (2. - height));
    return mix(light.below, upper, clamp(ray.y * (.7 + 14. * gloss * gloss * gloss) + .6, 0., 1.));
}

// From light to the screen, with a shoulder that lets highlights run softly into white.
vec3 Developed(vec3 light) {
    vec3 shown = min(sqrt(light), 1.25);
    vec3 over = max(shown - .75, 0.);
    return shown - over * over;
}

void main() {
    vec3 n = normalize(normal);
#if GLASS
    if (!gl_FrontFacing) n = -n;
#endif
    float covered = coat * surface.w;
    vec4 given = MaterialColour();
    vec3 albedo = mix(own.rgb * mix(given.rgb, vec3(1), coat), given.rgb, covered);
    albedo *= albedo;
    float opacity = own.a * given.a;

    Light light = LightHere(n);
    vec3 direct = light.direct * Unshaded(light);
    vec3 lit = albedo * (light.ambient + direct);
    float range = length(place);

#if GLOSSY
    float gloss = mix(surface.x, kPaintGloss, covered), metal = surface.y * (1. - covered);
    vec3 view = place / range;
    float facing = -dot(view, n);
    vec3 ray = view + 2. * facing * n;
    float grazing = 1. - abs(facing);
    grazing *= grazing;
    float fresnel = gloss * gloss * (.055 + .6 * grazing * grazing);
    float sharpness = 4. + 260. * gloss * gloss * gloss * gloss;
    float spot = 1. / (1. + (1. - dot(ray, light.toward)) * sharpness);
    vec3 shine = direct * (spot * spot * gloss * (.25 + gloss * gloss));
    vec3 mirrored = Mirrored(light, ray, gloss);
    lit = mix(lit, albedo * (mirrored + .3 * direct + 2. * shine), metal * (.45 + .45 * gloss));
#if GLASS
    // What glass mirrors is not thinned by its transparency.
    vec3 sheen = mirrored * fresnel + shine;
    lit = lit * opacity * (1. - fresnel) + sheen;
    opacity = min(opacity + (1. - opacity) * fresnel + shine.g * .6, 1.);
    lit /= max(opacity, .01);
#else
    lit = mix(lit, mirrored, fresnel) + shine;
#endif
#endif

    lit = mix(lit, albedo * 1.5, surface.z * glow) + emission;
    float far = range / hazeDistance;
    far *= far + .35;
    pixel = vec4(mix(Developed(lit), sqrt(horizon), far / (1.35 + far)), opacity);
}

#elif GHOST
void main() {
    vec3 n = normalize(normal);
    float rim = 1. - abs(dot(n, normalize(place)));
    rim *= rim;
    pixel = vec4(tint.rgb * (.82 + .18 * n.y) + .3 * rim, mix(tint.a, 1., .6 * rim));
}

#else
void main() { pixel = own * MaterialColour(); }
#endif
)";

}  // namespace Drawing
