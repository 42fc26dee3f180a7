#pragma once

#include <functional>

#include "platform/ui/control.h"

class Toggle;

/// Of the toggles that name a group, at most one is on, and a click never turns that one off.
class ToggleGroup : public Component {
private:
    friend class Toggle;

    Ref<Toggle> chosen_;
};

class Toggle : public Control {
public:
    Ref<Object> mark;  ///< Active while it is on.
    Ref<ToggleGroup> group;
    /// After every change, by a click or by SetOn. In a group, the toggle that went off hears first.
    std::function<void(bool on)> onChange;

    bool IsOn() const { return on_; }
    void SetOn(bool on);

private:
    void OnRelease(bool completed) override;
    void Switch(bool on);

    bool on_ = false;
};
