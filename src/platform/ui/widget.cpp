/*
 * Works out rectangles on demand by walking up to the canvas and placing each widget within its
 * parent's rectangle on the way back, so nothing is stored that could go stale.
 */
#include "platform/ui/widget.h"

#include "platform/ui/canvas.h"
#include "platform/ui/widget_group.h"

namespace {

/// An object without a Widget has its parent's rectangle.
Rect RectOf(const Object* object) {
    if (!object || object->Get<Canvas>()) return WholeCanvas();
    const Rect parent = RectOf(object->Parent());
    const Widget* widget = object->Get<Widget>();
    return widget ? widget->place.Within(parent) : parent;
}

}  // namespace

Rect Anchoring::Within(const Rect& parent) const {
    const Vec2 room{parent.width, parent.height};
    // In a parent of 200 by 100 at the origin, Pinned(kTopRight, {-16, -16}, {64, 64}) gives the
    // corner (200 - 16 - 64, 100 - 16 - 64) = (120, 20).
    const Vec2 corner = Vec2(parent.x, parent.y) + room * from + position - size * pivot;
    const Vec2 extent = room * (to - from) + size;
    return {corner.x, corner.y, extent.x, extent.y};
}

Rect Widget::CanvasRect() const { return RectOf(&Owner()); }

Rect Widget::ScreenRect() const { return CanvasRect().Scaled(CanvasScale()); }

void Widget::MoveToScreenPoint(Vec2 point) {
    const Rect rect = CanvasRect();
    // Adds the way from the pivot's present point to the new one, so the anchors and size stay as
    // they are.
    place.position += point / CanvasScale() - Vec2(rect.x, rect.y) - Vec2(rect.width, rect.height) * place.pivot;
}

bool Widget::IsShown() const {
    if (!Owner().IsActive()) return false;
    for (const Object* object = &Owner(); object; object = object->Parent()) {
        // Checked before the canvas ends the walk, so a group on the canvas's own object counts
        // too.
        if (const auto* group = object->Get<WidgetGroup>(); group && group->opacity <= 0) return false;
        if (const auto* canvas = object->Get<Canvas>()) return canvas->IsRunning();
    }
    return false;
}

Object& NewWidget(std::string name, Object& parent, Anchoring place) {
    Object& object = NewObject(std::move(name), &parent);
    object.Add<Widget>(place);
    return object;
}
