/*
 * Places the visible children by their order and then sets the widget's height from the number of
 * rows.
 */
#include "platform/ui/grid_arranger.h"

#include "platform/ui/widget.h"
#include "platform/ui/widget_group.h"

void GridArranger::OnLateFrame() {
    Widget* own = Owner().Get<Widget>();
    if (!own) return;
    const Vec2 pitch = cell + gap;
    // The last cell needs no gap after it, hence the added one: a width of 430 with cells of 100
    // and gaps of 10 holds 440 / 110 = 4.
    const int columns = std::max(1, static_cast<int>((own->CanvasRect().width + gap.x) / pitch.x));

    int count = 0;
    for (const Object* child : Owner().Children()) {
        if (!child->IsSwitchedOn() || child->IsDoomed()) continue;
        if (const auto* group = child->Get<WidgetGroup>(); group && group->opacity <= 0) continue;
        Widget* widget = child->Get<Widget>();
        if (!widget) continue;
        // With three columns, child 4 gets 0, -1: the middle of the second row.
        const Vec2 place{count % columns - (columns - 1) / 2.f, -(count / columns)};
        widget->place = Pinned(Anchor::kTop, place * pitch, cell);
        ++count;
    }
    const int rows = (count + columns - 1) / columns;
    own->place.size.y = std::max(0.f, rows * pitch.y - gap.y);
}
