/*
 * Picks one of two constant schemes and answers from it whether an action happens, how far an axis
 * is moved and which points are tapped. Current reads the mobileControl switch afresh at each
 * call, so callers fetch the scheme when they need it; a kept reference would stay with the old
 * one after a switch.
 */
#include "player/control_scheme.h"

#include "platform/input.h"
#include "services/control_system.h"

namespace {

constexpr ControlScheme kTouchScheme{.onScreen = true,
                                     .lookRightAxis = "ViewH",
                                     .lookUpAxis = "ViewV",
                                     .countsInstalls = true,
                                     .throwsParts = true,
                                     .logsHandling = true};
constexpr ControlScheme kDesktopScheme{.onScreen = false,
                                       .lookRightAxis = "Mouse X",
                                       .lookUpAxis = "Mouse Y",
                                       .countsInstalls = false,
                                       .throwsParts = false,
                                       .logsHandling = false};

template <class Device, class Name>
bool IsAt(Edge edge, const Device& device, Name name) {
    if (edge == Edge::Held) return device.IsHeld(name);
    return edge == Edge::Pressed ? device.WasPressed(name) : device.WasReleased(name);
}

}  // namespace

bool Action::Triggered() const {
    // An action without a key goes by its button and buttonEdge in the desktop scheme too: kSave
    // waits for its button to be pressed in both.
    if (key == Key::None || ControlScheme::Current().onScreen) return IsAt(buttonEdge, The<ScreenControls>(), button);
    return IsAt(keyEdge, The<Input>(), key);
}

const ControlScheme& ControlScheme::Current() {
    const ControlSystem* switches = ControlSystem::Instance();
    // A scene without a ControlSystem gets the desktop scheme.
    return switches && switches->mobileControl ? kTouchScheme : kDesktopScheme;
}

std::vector<Vec2> ControlScheme::Taps() const {
    const Input& input = The<Input>();
    std::vector<Vec2> taps;
    if (onScreen) {
        // A finger that stays down would turn a bolt back each time it has finished travelling.
        for (const Touch& touch : input.Touches()) {
            if (touch.phase == Touch::Phase::Landed) taps.push_back(touch.position);
        }
    } else if (input.WasPressed(Key::MouseLeft)) {
        // The desktop gives at most one point a frame, while several fingers can land together.
        taps.push_back(input.MousePosition());
    }
    return taps;
}

float ControlScheme::Axis(std::string_view name) const {
    return onScreen ? The<ScreenControls>().Axis(name) : The<Input>().Axis(name);
}
