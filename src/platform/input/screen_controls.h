#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/scene.h"

/// The on-screen buttons and sticks, read by name. A name that no widget bears is at rest.
class ScreenControls : public System {
public:
    bool IsHeld(std::string_view button) const { return StateOf(button).held; }
    bool WasPressed(std::string_view button) const { return StateOf(button).pressed; }
    bool WasReleased(std::string_view button) const { return StateOf(button).released; }
    /// A stick's axis is in -1..1; a look pad's is the movement in this frame. Both are exactly 0 at rest.
    float Axis(std::string_view name) const;

    // The widgets feed these. So may a test that has no display, between frames.

    void SetButton(std::string_view button, bool down);
    /// It keeps the value until it is set again.
    void SetAxis(std::string_view name, float value);

private:
    struct ButtonState {
        bool held = false, pressed = false, released = false;
    };

    /// Forgets presses and releases: before destruction, so that a destroyed button is heard in the next frame.
    void AfterFrame() override;
    ButtonState StateOf(std::string_view button) const;

    std::map<std::string, ButtonState, std::less<>> buttons_;
    std::map<std::string, float, std::less<>> axes_;
};
