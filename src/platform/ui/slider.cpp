#include "platform/ui/slider.h"

void Slider::SetValue(float value) {
    value = std::clamp(value, least, most);
    const bool changed = std::exchange(value_, value) != value;
    ShowValue();
    if (changed && onChange) onChange(value);
}

bool Slider::Reaches(Vec2 point) const { return handle && handle->IsShown() && handle->CanvasRect().Contains(point); }

void Slider::OnPress(Vec2 point) {
    // A press on the handle takes it where it is; one beside it moves the handle there first.
    grip_ = Reaches(point) ? handle->CanvasRect().Centre().x - point.x : 0;
    OnDrag(point);
}

void Slider::OnDrag(Vec2 point) {
    const Rect area = Area();
    if (area.width > 0) SetValue(Blend(least, most, (point.x + grip_ - area.x) / area.width));
}

void Slider::ShowValue() {
    const float share = most > least ? ClampShare((value_ - least) / (most - least)) : 0;
    if (fill) fill->place.to.x = share;
    if (handle) handle->place.from.x = handle->place.to.x = share;
}
