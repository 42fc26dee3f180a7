/*
 * Setting a name for the first time makes its entry; reading looks it up without adding one and
 * gives rest values instead.
 */
#include "platform/input/screen_controls.h"

float ScreenControls::Axis(std::string_view name) const {
    const auto found = axes_.find(name);
    return found == axes_.end() ? 0 : found->second;
}

void ScreenControls::SetButton(std::string_view button, bool down) {
    ButtonState& state = buttons_[std::string(button)];
    // Repeating a state raises no second press or release.
    if (state.held == down) return;
    state.held = down;
    (down ? state.pressed : state.released) = true;
}

void ScreenControls::SetAxis(std::string_view name, float value) { axes_[std::string(name)] = value; }

void ScreenControls::AfterFrame() {
    // The held state outlives the frame, and only the two changes are cleared.
    for (auto& [name, state] : buttons_) state.pressed = state.released = false;
}

ScreenControls::ButtonState ScreenControls::StateOf(std::string_view button) const {
    const auto found = buttons_.find(button);
    return found == buttons_.end() ? ButtonState{} : found->second;
}
