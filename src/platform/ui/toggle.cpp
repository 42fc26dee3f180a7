#include "platform/ui/toggle.h"

void Toggle::SetOn(bool on) {
    if (on == on_) return;
    if (on && group) {
        Toggle* rival = std::exchange(group->chosen_, this);
        on_ = true;  // The rival's handler may ask which one is on now.
        if (rival && rival != this && rival->on_) rival->Switch(false);
    }
    Switch(on);
}

void Toggle::Switch(bool on) {
    on_ = on;
    if (mark) mark->SetSwitchedOn(on);
    if (onChange) onChange(on);
}

void Toggle::OnRelease(bool completed) {
    if (completed) SetOn(!on_ || group);
}
