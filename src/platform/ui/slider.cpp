#include "platform/ui/slider.h"

void Slider::SetValue(float value) {
    value = std::clamp(value, least, most);
    const bool changed = std::exchange(value_, value) != value;
    ShowValue();
    if (changed && onChange) onChange(value);
}

void Slider::OnDrag(Vec2 point) {
    const Rect area = Area();
    if (area.width > 0) SetValue(Blend(least, most, (point.x - area.x) / area.width));
}

void Slider::ShowValue() {
    const float share = most > least ? Clamp01((value_ - least) / (most - least)) : 0;
    if (fill) fill->place.to.x = share;
    if (handle) handle->place.from.x = handle->place.to.x = share;
}
