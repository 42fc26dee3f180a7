/*
 * Draws the pictures pixel by pixel in memory and passes each to Finish, which gives the texture
 * that callers get. Line and Ring work out how far each pixel is covered and leave clipping and
 * blending to Paint. The dials and the needle share one size and one rest angle, so that the
 * needle can be laid over either dial and turned about the middle. Dials, needle and vinyls are
 * kept in static locals and drawn at the first call; swatches, glyphs, cursors and portraits are
 * drawn anew at each call, so a caller should hold on to them.
 */
#include "scenes/constructor/kit_pictures.h"

#include <fmt/format.h>
#include <functional>
#include <optional>

#include "scenes/modelling/picture.h"

namespace KitPictures {
namespace {

constexpr int kDialSize = 256;
/// Clockwise from pointing left, as the needle is turned.
constexpr float kNeedleRest = -45;

/// Lays `colour` over a pixel by `cover`, 0..1.
void Paint(Texture& picture, int x, int y, Colour colour, float cover) {
    // Line passes boxes that may hang over the edge, so clipping happens here.
    if (x < 0 || y < 0 || x >= picture.width || y >= picture.height || cover <= 0) return;
    Pixel& pixel = picture.At(x, y);
    const float share = ClampShare(cover) * colour.a;
    const Pixel over = ToPixel(colour);
    for (int channel = 0; channel < 3; ++channel) {
        pixel[channel] = static_cast<std::uint8_t>(pixel[channel] + (over[channel] - pixel[channel]) * share);
    }
    // Alpha climbs towards opaque and never falls: half cover on a clear pixel gives 127, and half
    // cover again gives 191.
    pixel.a = static_cast<std::uint8_t>(std::min(255.f, pixel.a + (255 - pixel.a) * share));
}

/// Fills what lies within `width / 2` of the segment, with soft edges.
void Line(Texture& picture, Vec2 from, Vec2 to, float width, Colour colour) {
    // The box grows by the full width on each side, which leaves room for the half width and the
    // soft edge.
    const int left = static_cast<int>(std::min(from.x, to.x) - width),
              right = static_cast<int>(std::max(from.x, to.x) + width);
    const int top = static_cast<int>(std::min(from.y, to.y) - width),
              bottom = static_cast<int>(std::max(from.y, to.y) + width);
    const Vec2 along = to - from;
    // The floor keeps a segment of no length from dividing by zero; it then draws a round dot.
    const float length2 = std::max(glm::dot(along, along), 1e-6f);
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            const Vec2 point{x + 0.5f, y + 0.5f};
            // The nearest point of the segment, as a share of its length. The clamp rounds the
            // ends: for a segment from (0, 0) to (10, 0), the point (12, 0) gets 1.2, cut to 1,
            // and so lies 2 away.
            const float share = ClampShare(glm::dot(point - from, along) / length2);
            const float distance = glm::distance(point, from + along * share);
            // The edge fades over one pixel. For a width of 4 the cover is full up to 1.5 from the
            // axis, half at 2 and nothing at 2.5.
            Paint(picture, x, y, colour, width / 2 + 0.5f - distance);
        }
    }
}

/// A ring between two radii about the middle, or a disc when `inner` is 0.
void Ring(Texture& picture, float inner, float outer, Colour colour) {
    const Vec2 middle{picture.width / 2.f, picture.height / 2.f};
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const float distance = glm::distance(Vec2{x + 0.5f, y + 0.5f}, middle);
            // The nearer of the two edges decides. With `inner` 0 the four middle pixels of an
            // even-sized picture lie 0.71 from the middle, which gives a cover of 1.21, so the
            // disc has no hole.
            Paint(picture, x, y, colour, std::min(outer - distance, distance - inner) + 0.5f);
        }
    }
}

/// The way the needle points at that share of the sweep, on a picture whose y runs down.
Vec2 Pointing(float sweep, float share) {
    // From here on `degrees` holds radians. Share 0 is -45 degrees, which gives (-0.71, 0.71), the
    // lower left as y runs down; halfway through a sweep of 270 it is 90 degrees, straight up.
    const float degrees = glm::radians(kNeedleRest + sweep * share);
    return {-std::cos(degrees), -std::sin(degrees)};
}

/// A dark face with a scale of `steps` marks, every `labelEvery` one labelled, and a red zone from `redFrom` on.
TexturePtr Dial(float sweep, int steps, int labelEvery, int labelStep, float redFrom, std::string_view unit) {
    // `steps` and `labelEvery` must not be 0, as both are divided by. The corners outside the face
    // stay clear.
    Texture dial(kDialSize, kDialSize, Colour{0, 0, 0, 0});
    const float radius = kDialSize / 2.f;
    const Vec2 middle{radius, radius};
    Ring(dial, 0, radius - 2, Colour::Hex(0x16181c, 0.92f));
    Ring(dial, radius - 9, radius - 2, Colour::Hex(0xb9bec4));
    // Runs up to and including `steps`, so that both ends of the scale get a mark.
    for (int step = 0; step <= steps; ++step) {
        const float share = static_cast<float>(step) / steps;
        const bool major = step % labelEvery == 0;
        const Colour colour = share >= redFrom ? Colour::Hex(0xe8412f) : Colour::Hex(0xeef0f2);
        const Vec2 way = Pointing(sweep, share);
        Line(dial, middle + way * (radius * (major ? 0.7f : 0.78f)), middle + way * (radius * 0.86f), major ? 4.f : 2.f,
             colour);
        if (!major) continue;
        const Vec2 place = middle + way * (radius * 0.55f);
        // Whole-number division is exact here, since only multiples of `labelEvery` get this far:
        // step 18 of the speedometer gives 18 / 2 * 20 = 180.
        StampText(dial, {place.x - 24, place.y - 12, 48, 24}, fmt::format("{}", step / labelEvery * labelStep),
                  {.size = 22, .colour = colour, .bold = true});
    }
    StampText(dial, {radius - 40, radius + 38, 80, 24}, unit, {.size = 18, .colour = Colour::Hex(0x9aa3ad)});
    return Finish(std::move(dial));
}

// Clear but white, so the half-covered edge of a stroke blends towards white, not black.
Texture Clear(int width, int height) { return Texture(width, height, Colour{1, 1, 1, 0}); }

}  // namespace

TexturePtr Speedometer() {
    // Eighteen steps of 10 km/h, 15 degrees each, so the needle must turn 1.5 degrees per km/h to
    // agree. A share never exceeds 1, so a red zone from 2 on means none.
    static const TexturePtr dial = Dial(270, 18, 2, 20, 2, "km/h");
    return dial;
}

TexturePtr Tachometer() {
    // Twelve steps of 500 rpm. Step 10, labelled 5, is the first red one: 10 / 12 and 5 / 6 round
    // to the same float.
    static const TexturePtr dial = Dial(185, 12, 2, 1, 5.f / 6, "x1000 rpm");
    return dial;
}

TexturePtr Needle() {
    static const TexturePtr needle = [] {
        Texture picture = Clear(kDialSize, kDialSize);
        const Vec2 middle{kDialSize / 2.f, kDialSize / 2.f};
        // The tip reaches 102 pixels from the middle, among the marks, whose outer ends are at
        // 110. The hub is drawn afterwards, to cover the shaft.
        Line(picture, middle + Vec2(18, 0), middle - Vec2(kDialSize * 0.4f, 0), 6, Colour::Hex(0xff5a2a));
        Ring(picture, 0, 13, Colour::Hex(0x2b2e33));
        Ring(picture, 9, 13, Colour::Hex(0xb9bec4));
        return Finish(std::move(picture));
    }();
    return needle;
}

std::vector<std::pair<std::string, TexturePtr>> Vinyls() {
    constexpr int kWidth = 256, kHeight = 128;
    static const std::vector<std::pair<std::string, TexturePtr>> vinyls = [] {
        // Asks `at` for the colour at each pixel's centre, with u and v in 0..1. Pixels without a
        // colour stay clear; the others are replaced, not blended, so these shapes have hard
        // edges.
        const auto draw = [](const std::function<std::optional<Colour>(float u, float v)>& at) {
            Texture picture = Clear(kWidth, kHeight);
            for (int y = 0; y < kHeight; ++y) {
                for (int x = 0; x < kWidth; ++x) {
                    if (const auto colour = at((x + 0.5f) / kWidth, (y + 0.5f) / kHeight))
                        picture.At(x, y) = ToPixel(*colour);
                }
            }
            return picture;
        };
        const Colour white = Colour::Hex(0xf4f2ea);
        Texture stripes = draw([&](float, float v) -> std::optional<Colour> {
            if ((v > 0.03f && v < 0.09f) || (v > 0.12f && v < 0.18f)) return white;
            return std::nullopt;
        });
        Texture flames = draw([](float u, float v) -> std::optional<Colour> {
            // Tongues that lick back along the flank from the front wheel.
            const float reach = 0.12f + 0.22f * (0.5f + 0.5f * std::sin(v * 60)) * (1 - std::abs(v - 0.75f) * 4);
            // The length of a tongue makes sense only inside this band of v, where it stays
            // between 0.12 and 0.34, longest near v = 0.75.
            if (v < 0.55f || v > 0.95f || u > reach) return std::nullopt;
            return Blend(Colour::Hex(0xffd23a), Colour::Hex(0xe2371f), u / std::max(reach, 0.01f));
        });
        Texture number = draw([&](float u, float v) -> std::optional<Colour> {
            if (v > 0.88f && v < 0.92f) return white;
            // The factor on u makes the disc nearly round on a picture twice as wide as high:
            // about 30 pixels across and 33 high. The number's box below is centred on the same
            // point.
            const Vec2 offset{(u - 0.5f) * 2.2f, v - 0.7f};
            if (glm::length(offset) < 0.13f) return white;
            return std::nullopt;
        });
        StampText(number, {kWidth * 0.5f - 20, kHeight * 0.7f - 18, 40, 36}, "7",
                  {.size = 34, .colour = Colour::Hex(0x1b1c1f), .bold = true});
        return std::vector<std::pair<std::string, TexturePtr>>{
            {"Stripes", Finish(std::move(stripes))},
            {"Flames", Finish(std::move(flames))},
            {"Number", Finish(std::move(number))},
        };
    }();
    return vinyls;
}

TexturePtr Swatch(Colour colour) {
    constexpr int kSize = 32;
    Texture swatch = Clear(kSize, kSize);
    // The pale disc shows as a rim 3 pixels wide, and through the colour as well if that is not
    // opaque.
    Ring(swatch, 0, kSize / 2.f - 1, Colour::Hex(0xf4f4f4));
    Ring(swatch, 0, kSize / 2.f - 4, colour);
    return Finish(std::move(swatch));
}

TexturePtr Glyph(Icon icon) { return Finish(RasteriseIcon(icon, 64, Colour::Hex(0xf4f4f4))); }

TexturePtr Cursor(Icon icon) {
    constexpr int kSize = 48;
    Texture cursor = Clear(kSize, kSize);
    const Vec2 tip{1.5f, 1.5f};
    // The dark pass must come first: the narrower white one then leaves 1.25 pixels of it as an
    // outline on each side.
    for (const auto& [width, colour] :
         {std::pair{5.f, Colour::Hex(0x1b1c1f)}, std::pair{2.5f, Colour::Hex(0xffffff)}}) {
        Line(cursor, tip, tip + Vec2(0, 20), width, colour);
        Line(cursor, tip, tip + Vec2(14, 14), width, colour);
        Line(cursor, tip + Vec2(0, 20), tip + Vec2(6, 14), width, colour);
        Line(cursor, tip + Vec2(6, 14), tip + Vec2(14, 14), width, colour);
    }
    // A dark copy 2 pixels down and right serves as the glyph's shadow; its box ends exactly at
    // the picture's edge.
    StampIcon(cursor, {20, 20, 28, 28}, icon, Colour::Hex(0x1b1c1f));
    StampIcon(cursor, {18, 18, 28, 28}, icon, Colour::Hex(0xffd23a));
    return Finish(std::move(cursor));
}

TexturePtr Portrait(const Shape& model, float yaw) {
    return Finish(PictureOf(*model.ToMesh(), {96, 96}, {.yaw = yaw, .pitch = 25}));
}

}  // namespace KitPictures
