/*
 * Relates pixels to canvas units and enrols each canvas with the router once it runs.
 */
#include "platform/ui/canvas.h"

#include "platform/ui/widget_router.h"

float CanvasScale() {
    // A screen of 2400 by 1080 gives the smaller ratio, 1.5, and so a canvas of 1600 by 720. The
    // lower bound of one pixel keeps the scale above zero for division.
    const Vec2 ratio = Vec2(glm::max(ScreenSize(), 1)) / kCanvasSize;
    return std::min(ratio.x, ratio.y);
}

Rect WholeCanvas() {
    const Vec2 size = Vec2(ScreenSize()) / CanvasScale();
    return {0, 0, size.x, size.y};
}

void Canvas::OnRunningBegan() { The<WidgetRouter>().Enrol(*this); }

Canvas& NewCanvas(std::string name, int order, Object* parent) {
    Canvas& canvas = NewObject(std::move(name), parent).Add<Canvas>();
    canvas.order = order;
    return canvas;
}
