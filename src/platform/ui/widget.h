#pragma once

#include <string>

#include "platform/scene.h"

/// Points of a rectangle, as shares of its size from its bottom left.
namespace Anchor {
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f}, kCentre{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
}  // namespace Anchor

/// How a rectangle hangs in its parent's. Lengths are canvas units; +Y is up.
struct Anchoring {
    Vec2 from = Anchor::kCentre, to = Anchor::kCentre;  ///< The part of the parent that it spans; often one point.
    Vec2 pivot = Anchor::kCentre;                       ///< Its own point that is placed, turned and scaled about.
    Vec2 position{0, 0};                                ///< Of the pivot, from the same point of the span.
    Vec2 size{0, 0};                                    ///< Added to the span's.

    Rect Within(const Rect& parent) const;
};

/// Its own `anchor` point lies at `offset` from the parent's: Pinned(Anchor::kTopRight, {-16, -16}, {64, 64}).
constexpr Anchoring Pinned(Vec2 anchor, Vec2 offset, Vec2 size) { return {anchor, anchor, anchor, offset, size}; }
/// Its middle lies at `offset` from the parent's `anchor` point.
constexpr Anchoring CentredOn(Vec2 anchor, Vec2 offset, Vec2 size) {
    return {anchor, anchor, Anchor::kCentre, offset, size};
}
/// The whole parent, less margins.
constexpr Anchoring Filling(float left, float top, float right, float bottom) {
    return {Anchor::kBottomLeft, Anchor::kTopRight, Anchor::kCentre, Vec2{(left - right) / 2, (bottom - top) / 2},
            Vec2{-left - right, -top - bottom}};
}
constexpr Anchoring Filling(float margin = 0) { return Filling(margin, margin, margin, margin); }
/// A strip across the parent, `below` its top.
constexpr Anchoring Across(float below, float height, float sideMargin = 0) {
    return {Anchor::kTopLeft, Anchor::kTopRight, Anchor::kTop, Vec2{0, -below}, Vec2{-2 * sideMargin, height}};
}

/// An object's rectangle on its canvas. The object's local Z angle (anticlockwise) and local X scale turn and scale
/// how it and its children are drawn, but not where a pointer meets them.
class Widget : public Component {
public:
    explicit Widget(Anchoring anchoring = Filling()) : place(anchoring) {}

    Anchoring place;

    /// In canvas units from the screen's bottom left.
    Rect CanvasRect() const;
    /// In pixels from the screen's bottom left.
    Rect ScreenRect() const;
    /// Moves the pivot to a point given in pixels.
    void MoveToScreenPoint(Vec2 point);
    /// Active on a canvas, and in no group of opacity 0.
    bool IsShown() const;
};

/// A new object with a Widget.
Object& NewWidget(std::string name, Object& parent, Anchoring place = Filling());
