#pragma once

#include <map>
#include <tuple>
#include <vector>

#include "platform/text/font.h"

/// One square of coverage values that holds every glyph in use, each rasterised at the very size it is drawn at.
class GlyphAtlas {
public:
    static constexpr int kSide = 2048;
    /// A point of full coverage, for drawing plain colour.
    static constexpr Vec2 kSolid{1.f / kSide, 1.f / kSide};
    /// A glyph is kept for this many positions within a pixel.
    static constexpr int kShifts = 3;

    struct Entry {
        Int2 corner{0, 0}, size{0, 0};
        Int2 offset{0, 0};  ///< From the pen.
    };
    struct Rows {
        int from = kSide, to = 0;
    };

    GlyphAtlas() { Clear(); }

    /// An empty entry when there is no more room.
    const Entry& Find(const Font& font, char32_t code, float size, int shift);
    /// Starts afresh if a glyph found no room. Entries found so far are then void.
    void MakeRoom();

    const std::uint8_t* Row(int y) const { return &coverage_[static_cast<std::size_t>(y) * kSide]; }
    /// What has changed since the last call.
    Rows TakeChanges();

private:
    void Clear();
    Entry Place(const GlyphBitmap& glyph);

    std::vector<std::uint8_t> coverage_;
    std::map<std::tuple<const Font*, char32_t, float, int>, Entry> entries_;
    Int2 next_{0, 0};
    int shelfHeight_ = 0;
    Rows changed_;
    bool overflowed_ = false;
};
