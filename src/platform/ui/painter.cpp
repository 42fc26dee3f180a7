/*
 * Turns panels, pictures and glyphs into coloured triangles in pixels, grouped into batches of one
 * texture and one clip. Each shape first calls Use to pick its batch, then Polygon, which cuts it
 * to the brush's sweep and passes it on to be split into triangles and turned. The brush applies
 * to whatever is drawn while it is set, and Begin resets it. Panels and glyphs both read the
 * atlas, named by a null texture, so they can share a batch. Panels get smooth edges from narrow
 * bands that fade out.
 */
#include "platform/ui/painter.h"

#include <array>
#include <cmath>

namespace {

constexpr float kFringe = 0.5f;  ///< Pixels to either side of an edge over which it fades.
constexpr Colour kClear{0, 0, 0, 0};
constexpr Colour kShadowCore{0, 0, 0, 0.3f}, kShadowHalo{0, 0, 0, 0.09f};

/// The outline of a rounded rectangle. Its loops at any distance have the same number of points.
class RoundedRect {
public:
    RoundedRect(Rect area, float radius) : centre_(area.Centre()), half_(area.width / 2, area.height / 2) {
        radius_ = std::min({radius, half_.x, half_.y});
        // Larger corners get more points, though only with the root of the radius: 16 gives 8
        // steps. A square corner has one step, whose two points coincide.
        const int steps = radius_ > 0 ? static_cast<int>(std::sqrt(radius_) * 1.5f) + 2 : 1;
        for (int step = 0; step <= steps; ++step) {
            const float angle = kPi / 2 * step / steps;
            arc_.emplace_back(std::cos(angle), std::sin(angle));
        }
    }

    std::vector<Vec2> Loop(float outward, float down = 0) const {
        const Vec2 half = glm::max(half_ + outward, 0.f);
        // The radius grows and shrinks with the distance, which keeps curved edges parallel, while
        // square corners stay square. Both are held at zero, so a loop far inside collapses
        // instead of turning inside out.
        const float radius = radius_ > 0 ? std::max(radius_ + outward, 0.f) : 0;
        std::vector<Vec2> points;
        points.reserve(4 * arc_.size());
        for (const Vec2 side : {Vec2{1, 1}, Vec2{-1, 1}, Vec2{-1, -1}, Vec2{1, -1}}) {
            for (const Vec2 step : arc_) {
                // Every other corner runs through its arc backwards, so that the points go round
                // the outline in one direction.
                const Vec2 direction = side.x == side.y ? step : Vec2(step.y, step.x);
                points.push_back(centre_ + Vec2(0, down) + side * (half - radius + direction * radius));
            }
        }
        return points;
    }

private:
    Vec2 centre_, half_;
    float radius_;
    std::vector<Vec2> arc_;
};

Rect OnWholePixels(Rect area) {
    return {std::round(area.x), std::round(area.y), std::round(area.width), std::round(area.height)};
}

Colour Over(Colour above, Colour below) {
    const float opacity = above.a + below.a * (1 - above.a);
    // Nothing over nothing would divide by zero.
    return opacity > 0 ? Blend(below, above, above.a / opacity).WithOpacity(opacity) : kClear;
}

/// What is left of a convex polygon on the side of the line through `hub` that `inward` points to.
std::vector<Painter::Corner> Cut(std::span<const Painter::Corner> corners, Vec2 hub, Vec2 inward) {
    std::vector<Painter::Corner> kept;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Painter::Corner &a = corners[i], &b = corners[(i + 1) % corners.size()];
        const float depthA = glm::dot(a.position - hub, inward), depthB = glm::dot(b.position - hub, inward);
        if (depthA >= 0) kept.push_back(a);
        if ((depthA >= 0) == (depthB >= 0)) continue;
        // Ends on different sides have different depths, so this never divides by zero. Depths of
        // 3 and -1 cross at 0.75 of the way from a to b.
        const float t = depthA / (depthA - depthB);
        kept.push_back({Blend(a.position, b.position, t), Blend(a.uv, b.uv, t), Blend(a.colour, b.colour, t)});
    }
    return kept;
}

/// The way a clock's hand moves after that share of a turn.
Vec2 Clockwise(float turns) { return {std::cos(2 * kPi * turns), std::sin(2 * kPi * turns)}; }

}  // namespace

void Painter::Brush::TurnAbout(Vec2 pivot, float degrees) {
    const Vec2 x = Clockwise(degrees / 360), y{-x.y, x.x};
    // The last column moves the result so that the pivot maps onto itself. Multiplying from the
    // right applies this turn before those already set, so turns nest like parents and children.
    // Positive degrees go clockwise, as y grows downwards.
    turn *= glm::mat3(Vec3(x, 0), Vec3(y, 0), Vec3(pivot - x * pivot.x - y * pivot.y, 1));
}

void Painter::Brush::ClipTo(Rect area) {
    const Vec2 from = glm::max(Vec2(clip.x, clip.y), Vec2(area.x, area.y));
    const Vec2 to =
        glm::min(Vec2(clip.x + clip.width, clip.y + clip.height), Vec2(area.x + area.width, area.y + area.height));
    // The clip can only be narrowed here; areas that do not meet leave a size of zero. Whole
    // pixels suit the scissor it becomes.
    clip = OnWholePixels({from.x, from.y, std::max(to.x - from.x, 0.f), std::max(to.y - from.y, 0.f)});
}

void Painter::Begin(Int2 screenSize) {
    corners_.clear();
    batches_.clear();
    // Safe to clear only now that the corners are gone, since they hold atlas positions.
    atlas_.MakeRoom();
    screen_ = screenSize;
    coversScreen_ = false;
    brush = {.clip = {0, 0, screen_.x, screen_.y}};
}

// Works from the inside out: after the shadow comes the flat face, then bands that each start at
// the loop and colour where the last one ended.
void Painter::Panel(Rect area, Colour colour, const PanelShape& shape) {
    area = OnWholePixels(area);
    if (area.width <= 0 || area.height <= 0 || IsClippedAway(area)) return;
    Use(nullptr);
    const RoundedRect outline(area, shape.cornerRadius);
    if (shape.shadow > 0) {
        // A shadow of 20 falls quickly to its halo 7 pixels out and 3 down, then slowly to nothing
        // 20 out and 6 down. It is a ring that starts just inside the edge, so it does not darken
        // the middle of a translucent panel.
        const Loop middle = outline.Loop(shape.shadow * 0.35f, shape.shadow * 0.15f);
        Band(outline.Loop(-kFringe), kShadowCore, middle, kShadowHalo);
        Band(middle, kShadowHalo, outline.Loop(shape.shadow, shape.shadow * 0.3f), kClear);
    }

    // Any border is at least one whole pixel wide.
    const float border = shape.borderWidth > 0 ? std::max(1.f, std::round(shape.borderWidth)) : 0;
    Loop reached = outline.Loop(-border - kFringe);
    const Rect& clip = brush.clip;
    const bool clipsNothing =
        clip.x <= 0 && clip.y <= 0 && clip.x + clip.width >= screen_.x && clip.y + clip.height >= screen_.y;
    // Only an opaque face that is not swept, turned or clipped can count as covering the screen.
    if (colour.a >= 1 && brush.opacity >= 1 && brush.sweep >= 1 && brush.turn == glm::mat3(1) && clipsNothing) {
        // The solid face reaches this far in from the edges, and it is rounded only within the corners' radius.
        const float inset = border + kFringe + std::min(shape.cornerRadius, std::min(area.width, area.height) / 2);
        coversScreen_ =
            coversScreen_ || (area.x + inset <= 0 && area.y + inset <= 0 && area.x + area.width - inset >= screen_.x &&
                              area.y + area.height - inset >= screen_.y);
    }
    if (colour.a > 0) {
        std::vector<Corner> face;
        for (const Vec2 point : reached) face.push_back({point, GlyphAtlas::kSolid, Ink(colour)});
        Polygon(face);
    }
    const auto fadeTo = [&](float outward, Colour next) {
        Loop loop = outline.Loop(outward);
        Band(reached, colour, loop, next);
        reached = std::move(loop);
        colour = next;
    };
    // With a border of 3, the face ends at -3.5, blends into the border by -2.5, stays even up to
    // -0.5 and is gone at 0.5. With a border of 1 the first band already ends at -0.5, so the even
    // one is skipped.
    if (border > 0) fadeTo(kFringe - border, Over(shape.borderColour, colour));
    if (border > 1) fadeTo(-kFringe, colour);
    fadeTo(kFringe, kClear);
}

void Painter::Picture(Rect area, const TexturePtr& texture, Colour tint) {
    if (IsClippedAway(area)) return;
    Use(texture);
    Quad({area.x, area.y}, {area.x + area.width, area.y + area.height}, {0, 0}, {1, 1}, Ink(tint));
}

void Painter::FittedPicture(Rect area, const TexturePtr& texture, Colour tint) {
    const Vec2 natural = glm::max(Int2(texture->width, texture->height), 1);
    // The smaller ratio fits both ways: 200 by 100 in a square of 100 becomes 100 by 50.
    const Vec2 size = natural * std::min(area.width / natural.x, area.height / natural.y);
    const Vec2 corner = area.Centre() - size / 2.f;
    Picture({corner.x, corner.y, size.x, size.y}, texture, tint);
}

void Painter::Glyphs(const TextLayout& layout, Colour colour, Vec2 shift) {
    Use(nullptr);
    const Vec4 ink = Ink(colour);
    for (const PlacedGlyph& glyph : layout.glyphs) {
        const Vec2 pen = glm::floor(glyph.pen);
        // Picks the nearest lower third of a pixel, so 0.7 gives 2. The glyph is rasterised with
        // that offset, which is why its quad starts from the whole pixel; only a shift of whole
        // pixels keeps its texels on the screen's pixels.
        const int within = static_cast<int>((glyph.pen.x - pen.x) * GlyphAtlas::kShifts);
        const GlyphAtlas::Entry& entry = atlas_.Find(*layout.font, glyph.code, layout.size, within);
        const Vec2 corner = pen + shift + Vec2(entry.offset);
        constexpr float kTexel = 1.f / GlyphAtlas::kSide;
        Quad(corner, corner + Vec2(entry.size), Vec2(entry.corner) * kTexel, Vec2(entry.corner + entry.size) * kTexel,
             ink);
    }
}

Vec4 Painter::Ink(Colour colour) const {
    // Positive light blends towards white and negative light towards black, by its size. The
    // result is premultiplied, so a fade to kClear does not darken on its way.
    const Vec3 lit = Blend(Vec3(colour.r, colour.g, colour.b), Vec3(brush.light > 0), std::abs(brush.light));
    return Vec4(lit, 1) * colour.a * brush.opacity;
}

bool Painter::IsClippedAway(Rect area) const {
    const Rect& clip = brush.clip;
    const bool apart = area.x > clip.x + clip.width || area.y > clip.y + clip.height || clip.x > area.x + area.width ||
                       clip.y > area.y + area.height;
    // A turned area may land elsewhere, so it is never skipped.
    return apart && brush.turn == glm::mat3(1);
}

void Painter::Use(const TexturePtr& texture) {
    // Only the latest batch is extended, because joining an earlier one would change what lies on
    // top.
    if (!batches_.empty() && batches_.back().texture == texture && batches_.back().clip == brush.clip) return;
    batches_.push_back({texture, brush.clip, static_cast<int>(corners_.size())});
}

void Painter::Band(const Loop& inner, Colour innerColour, const Loop& outer, Colour outerColour) {
    const Vec4 innerInk = Ink(innerColour), outerInk = Ink(outerColour);
    constexpr Vec2 kUv = GlyphAtlas::kSolid;
    // Pairs points by index, so both loops need the same number. It starts with the last point as
    // the one before, which closes the ring.
    for (std::size_t i = 0, before = inner.size() - 1; i < inner.size(); before = i++) {
        Polygon(std::array<Corner, 4>{{{inner[before], kUv, innerInk},
                                       {inner[i], kUv, innerInk},
                                       {outer[i], kUv, outerInk},
                                       {outer[before], kUv, outerInk}}});
    }
}

void Painter::Quad(Vec2 from, Vec2 to, Vec2 fromUv, Vec2 toUv, Vec4 ink) {
    Polygon(std::array<Corner, 4>{{{from, fromUv, ink},
                                   {{to.x, from.y}, {toUv.x, fromUv.y}, ink},
                                   {to, toUv, ink},
                                   {{from.x, to.y}, {fromUv.x, toUv.y}, ink}}});
}

void Painter::Polygon(std::span<const Corner> corners) {
    if (brush.sweep >= 1) return Triangulate(corners);
    // By halves, since only up to half a turn is a sector convex.
    for (const float from : {0.f, 0.5f}) {
        const float to = std::min(brush.sweep, from + 0.5f);
        // A sweep of 0.25 keeps what lies right of the hub and above it, and skips the second
        // half. At 0.75 the second half adds the lower left quarter.
        if (to > from) Triangulate(Cut(Cut(corners, brush.hub, Clockwise(from)), brush.hub, -Clockwise(to)));
    }
}

// Zigzagging between the two sides, which makes fewer slivers than a fan.
void Painter::Triangulate(std::span<const Corner> corners) {
    const int count = static_cast<int>(corners.size());
    for (int low = 0, high = count - 1; high - low >= 2; batches_.back().count += 3) {
        // The braces are evaluated from left to right, so both ends are read before one of them
        // moves. Four corners give 0, 3, 1 and then 1, 3, 2; fewer than three give nothing.
        const std::array triangle{low, high, (high - low) % 2 ? ++low : --high};
        for (const int index : triangle) {
            Corner& corner = corners_.emplace_back(corners[index]);
            // Turned only after the cut, so the sweep and its hub are in unturned coordinates.
            corner.position = brush.turn * Vec3(corner.position, 1);
        }
    }
}
