#pragma once

#include <functional>

#include "platform/ui/control.h"
#include "platform/ui/widget.h"

/// A value in a range, from left to right. One that is not interactable serves as a bar.
class Slider : public Control {
public:
    float least = 0, most = 1;
    Ref<Widget> fill;    ///< Spans its parent from the left up to the value.
    Ref<Widget> handle;  ///< Hangs on its parent at the value.
    /// After every change, by dragging or by SetValue.
    std::function<void(float value)> onChange;

    float Value() const { return value_; }
    /// Clamps it to the range.
    void SetValue(float value);

    bool ShowsState() const override { return interactable; }
    /// The handle, where it hangs over either end.
    bool Reaches(Vec2 point) const override;

private:
    void OnStart() override { ShowValue(); }
    void OnPress(Vec2 point) override;
    void OnDrag(Vec2 point) override;
    void ShowValue();

    float value_ = 0;
    float grip_ = 0;  ///< From the pointer to the handle's middle, along the track, when the press took the handle.
};
