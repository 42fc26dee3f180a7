/*
 * Packs glyphs from left to right on shelves, each as high as its tallest glyph, and remembers
 * where each one lies. The rows written are noted so that only they need uploading. A glyph
 * without room gets an empty entry, which stays until MakeRoom clears the whole atlas.
 */
#include "platform/ui/glyph_atlas.h"

#include <utility>

namespace {

/// Keeps filtering from reading a neighbour.
constexpr int kGap = 1;

}  // namespace

const GlyphAtlas::Entry& GlyphAtlas::Find(const Font& font, char32_t code, float size, int shift) {
    const auto [entry, isNew] = entries_.try_emplace({&font, code, size, shift});
    if (isNew) entry->second = Place(font.Rasterise(code, size, static_cast<float>(shift) / kShifts));
    return entry->second;
}

void GlyphAtlas::MakeRoom() {
    if (std::exchange(overflowed_, false)) Clear();
}

GlyphAtlas::Rows GlyphAtlas::TakeChanges() { return std::exchange(changed_, {}); }

void GlyphAtlas::Clear() {
    coverage_.assign(static_cast<std::size_t>(kSide) * kSide, 0);
    entries_.clear();
    next_ = {0, 0};
    shelfHeight_ = 0;
    // The first glyph after a clear lands in the corner at 0, 0, where kSolid marks the point
    // shared by its four full texels.
    Place({.size = {2, 2}, .coverage = {255, 255, 255, 255}});
    // All rows count as changed, since a copy made earlier still holds the old glyphs.
    changed_ = {0, kSide};
}

GlyphAtlas::Entry GlyphAtlas::Place(const GlyphBitmap& glyph) {
    if (next_.x + glyph.size.x > kSide) next_ = {0, next_.y + std::exchange(shelfHeight_, 0) + kGap};
    if (glyph.size.x > kSide || next_.y + glyph.size.y > kSide) {
        overflowed_ = true;
        return {};
    }

    const Entry entry{next_, glyph.size, glyph.offset};
    for (int y = 0; y < glyph.size.y; ++y) {
        std::copy_n(glyph.coverage.begin() + y * glyph.size.x, glyph.size.x,
                    coverage_.begin() + (next_.y + y) * kSide + next_.x);
    }
    changed_ = {std::min(changed_.from, next_.y), std::max(changed_.to, next_.y + glyph.size.y)};
    shelfHeight_ = std::max(shelfHeight_, glyph.size.y);
    next_.x += glyph.size.x + kGap;
    return entry;
}
