#pragma once

#include <span>
#include <vector>

#include "platform/text/text_layout.h"
#include "platform/ui/glyph_atlas.h"
#include "platform/ui/image.h"

/// Turns panels, pictures and text into triangles. Lengths are pixels from the screen's top left. Edges are smoothed
/// by a fringe of triangles, so that drawing them takes only the plainest shader.
class Painter {
public:
    struct Corner {
        Vec2 position, uv;
        Vec4 colour;  ///< Premultiplied.
    };
    /// Corners that are drawn in one go.
    struct Batch {
        TexturePtr texture;  ///< None for the glyph atlas.
        Rect clip;
        int first = 0, count = 0;
    };
    /// How what follows is drawn.
    struct Brush {
        Rect clip;
        glm::mat3 turn{1};
        float opacity = 1;
        float light = 0;  ///< Toward white above 0, toward black below.
        float sweep = 1;  ///< The share of a full turn about `hub` that is drawn, clockwise from the top.
        Vec2 hub{0, 0};

        /// Clockwise.
        void TurnAbout(Vec2 pivot, float degrees);
        void ClipTo(Rect area);
    };

    Brush brush;

    /// Forgets what was painted.
    void Begin(Int2 screenSize);
    void Panel(Rect area, Colour colour, const PanelShape& shape = {});
    /// Stretched over `area`.
    void Picture(Rect area, const TexturePtr& texture, Colour tint = {});
    /// As large as fits into `area` unstretched.
    void FittedPicture(Rect area, const TexturePtr& texture, Colour tint = {});
    void Glyphs(const TextLayout& layout, Colour colour, Vec2 shift = {0, 0});

    const std::vector<Corner>& Corners() const { return corners_; }
    const std::vector<Batch>& Batches() const { return batches_; }
    /// Whether an opaque panel hides the whole screen, so that nothing drawn before it can be seen.
    bool CoversScreen() const { return coversScreen_; }
    GlyphAtlas& Atlas() { return atlas_; }

private:
    using Loop = std::vector<Vec2>;

    Vec4 Ink(Colour colour) const;
    bool IsClippedAway(Rect area) const;
    void Use(const TexturePtr& texture);
    void Band(const Loop& inner, Colour innerColour, const Loop& outer, Colour outerColour);
    void Quad(Vec2 from, Vec2 to, Vec2 fromUv, Vec2 toUv, Vec4 ink);
    /// Convex.
    void Polygon(std::span<const Corner> corners);
    void Triangulate(std::span<const Corner> corners);

    GlyphAtlas atlas_;
    std::vector<Corner> corners_;
    std::vector<Batch> batches_;
    Vec2 screen_{0, 0};
    bool coversScreen_ = false;
};
