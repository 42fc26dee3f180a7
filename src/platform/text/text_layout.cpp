/*
 * Turns UTF-8 text or an icon into glyphs at pen positions. Text is decoded, broken into lines and
 * then set in its area by the style's alignment. Line widths are kept as shares of the type's
 * size, so a line can be measured at another size without walking its glyphs again. Measuring uses
 * the same line breaking, but neither rounds nor shrinks the size.
 */
#include "platform/text/text_layout.h"

#include <bit>
#include <cmath>
#include <string>

namespace {

// As shares of the type's size.
constexpr float kLinePitch = 1.2f;
constexpr float kBaseline = 0.955f;  ///< Below a line's top; it puts capitals in the line's middle.

constexpr float kSizeStep = 0.5f;  ///< Pixels. Few different sizes keep the glyph atlas small.
constexpr float kSmallestSize = 5;

struct Line {
    std::u32string_view codes;
    float width = 0;  ///< As a share of the type's size.
};

// The leading one bits tell a byte's role: none for ASCII, one for a continuation, more for the
// start of a sequence. The bytes C3 A9 give 3, then 3 << 6 | 0x29, which is E9.
std::u32string Decode(std::string_view utf8) {
    std::u32string codes;
    for (const unsigned char byte : utf8) {
        const int marks = std::countl_one(byte);
        if (marks == 1 && !codes.empty()) {
            codes.back() = codes.back() << 6 | (byte & 0x3f);
        } else {
            codes.push_back(byte & (0x7f >> marks));
        }
    }
    return codes;
}

/// From the glyph at `index` to the next one.
float Stride(const Font& font, std::u32string_view codes, std::size_t index) {
    return font.Advance(codes[index]) + (index + 1 < codes.size() ? font.Kerning(codes[index], codes[index + 1]) : 0);
}

/// Ends at a line break, or at the last blank that keeps it within `room`.
Line FirstLine(const Font& font, std::u32string_view codes, float room) {
    Line line, wholeWords;
    for (std::size_t i = 0; i < codes.size() && codes[i] != '\n'; ++i) {
        // Taken before the blank is added, so the blank that ends a line is not part of its width.
        // A first word wider than the room has nothing to fall back on and runs over.
        if (codes[i] == ' ') wholeWords = line;
        line = {codes.substr(0, i + 1), line.width + Stride(font, codes, i)};
        if (line.width > room && !wholeWords.codes.empty()) return wholeWords;
    }
    return line;
}

std::vector<Line> BreakLines(std::u32string_view codes, const TextStyle& style, float width) {
    const float room = style.wrap ? width / style.size : INFINITY;
    std::vector<Line> lines;
    // The extra one skips the blank or line break that ended the line. An empty line therefore
    // still moves on, and two line breaks in a row leave an empty line between them.
    for (std::size_t next = 0; next < codes.size(); next += lines.back().codes.size() + 1) {
        lines.push_back(FirstLine(Font::Text(style.bold), codes.substr(next), room));
    }
    return lines;
}

Vec2 Extent(const std::vector<Line>& lines, float size) {
    float width = 0;
    for (const Line& line : lines) width = std::max(width, line.width);
    return Vec2(width, lines.size() * kLinePitch) * size;
}

bool Fits(const std::vector<Line>& lines, float size, Rect area) {
    const Vec2 extent = Extent(lines, size);
    // The spacing beyond the type's own size may overhang, so one line of size 10 fits a height of
    // 10 although its extent is 12.
    const float leading = (kLinePitch - 1) * size;
    return extent.x <= area.width && extent.y - leading <= area.height;
}

}  // namespace

Vec2 MeasureText(std::string_view text, const TextStyle& style, float width) {
    return Extent(BreakLines(Decode(text), style, width), style.size);
}

TextLayout LayOutText(std::string_view text, const TextStyle& style, Rect area) {
    const std::u32string codes = Decode(text);
    TextStyle type = style;
    // Rounds down to a step, but never to zero: 17.8 becomes 17.5.
    type.size = std::max(std::floor(type.size / kSizeStep), 1.f) * kSizeStep;
    std::vector<Line> lines = BreakLines(codes, type, area.width);
    while (type.shrink && type.size > kSmallestSize && !Fits(lines, type.size, area)) {
        type.size -= kSizeStep;
        // Without wrapping the breaks do not depend on the size, so the old lines stay valid.
        if (type.wrap) lines = BreakLines(codes, type, area.width);
    }

    // The alignments count along rows of three, so value 5 gives 1 across and 0.5 down: right, and
    // halfway down.
    const Vec2 share = Vec2(static_cast<int>(type.align) % 3, static_cast<int>(type.align) / 3) / 2.f;
    TextLayout layout{&Font::Text(type.bold), type.size};
    float top = area.y + (area.height - Extent(lines, type.size).y) * share.y;
    for (const Line& line : lines) {
        Vec2 pen{area.x + (area.width - line.width * type.size) * share.x, std::round(top + kBaseline * type.size)};
        for (std::size_t i = 0; i < line.codes.size(); ++i) {
            if (line.codes[i] != ' ') layout.glyphs.push_back({line.codes[i], pen});
            pen.x += Stride(*layout.font, line.codes, i) * type.size;
        }
        top += kLinePitch * type.size;
    }
    return layout;
}

TextLayout LayOutIcon(Icon icon, Rect area) {
    const float size = std::max(1.f, std::round(std::min(area.width, area.height)));
    // The lower left corner of a centred square of that size, as y grows downwards.
    const Vec2 pen = glm::round(area.Centre() + Vec2(-size, size) / 2.f);
    return {&Font::Icons(), size, {{static_cast<char32_t>(icon), pen}}};
}
