#pragma once

#include <string>
#include <string_view>

#include "platform/ui/control.h"

/// A button that the game reads by name from ScreenControls. Hidden while held, it still reports its release.
class ScreenButton : public Control {
public:
    explicit ScreenButton(std::string_view buttonName) : name(buttonName) {}

    std::string name;

private:
    void OnPress(Vec2 point) override;
    void OnRelease(bool completed) override;
};
