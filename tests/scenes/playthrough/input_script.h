#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input.h"
#include "platform/ui.h"

/// What the player presses for one purpose: a button of the touch display, or a key.
struct Command {
    std::string_view button;
    Key key;
};

namespace Commands {
inline constexpr Command kTake{"Interact", Key::MouseLeft}, kUse{"Interact", Key::E}, kPaint{"Interact", Key::P};
inline constexpr Command kDrop{"Drop", Key::F}, kTakeOff{"RemoveDetail", Key::R}, kCrouch{"SitDown", Key::C};
inline constexpr Command kRaiseJack{"JackRaise", Key::R}, kLowerJack{"JackLower", Key::L};
inline constexpr Command kGetInOrOut{"GetCar", Key::N}, kIgnition{"Ignition", Key::I};
inline constexpr Command kHitch{"JoinTrail", Key::J}, kLoad{"Put", Key::G};
inline constexpr Command kOrder{"Shop", Key::B}, kSave{"Save", Key::F5};
inline constexpr Command kThrottle{"Throttle", Key::W}, kBrake{"Brake", Key::S}, kHandbrake{"Handbrake", Key::Space};
inline constexpr Command kSteerLeft{"SteerLeft", Key::A}, kSteerRight{"SteerRight", Key::D};
}  // namespace Commands

/// The scripted player's only way into the game: keys and a mouse, or fingers on the widgets that are on the screen.
/// It also lets the time pass, and closes whatever pops up meanwhile. It serves one scene.
class InputScript {
public:
    /// The game's default frame rate.
    static constexpr float kFrameTime = 1.f / 30;

    explicit InputScript(bool touch);

    /// The frames from now on last this long, as on a slower machine.
    float frameTime = kFrameTime;

    void Frame();
    void Wait(float seconds);
    /// Runs frames until `done`, for at most `seconds`, and tells whether it came true.
    bool WaitUntil(const std::function<bool()>& done, float seconds);

    // These last until they are changed, and show in the next frame.

    void Hold(const Command& command, bool down);
    /// Right and forward, of length 1 at most. Keys know only eight directions, at full pace.
    void Move(Vec2 direction);
    void LetGo();

    /// Drags the view right and up, as far as one frame's movement of mouse or finger goes.
    void Turn(Vec2 lookAxes);

    // These run the frames they take.

    void Press(const Command& command);
    void PressUntil(const Command& command, const std::function<bool()>& done, float seconds);
    /// A point of the 3D picture.
    void Tap(Vec2 screenPoint);
    /// By its key if it has one; otherwise it is scrolled into view and tapped.
    void Click(const Control& control);
    void Click(std::string_view widgetName);

private:
    /// One frame of the game. The script ends with its scene: it is stuck once the game leaves it or sets off for
    /// another.
    void RunFrame();

    /// The middle of the button of that name that a finger would land on.
    Vec2 FindButton(std::string_view name) const;
    void DragLookPad(Vec2 lookAxes);
    void TapScreen(Vec2 point);
    void ScrollIntoView(const Control& control);
    void ClosePopups();

    bool touch_;
    std::string scene_;
    Refs<ScreenButton> buttons_;
    Refs<Button> popupClosers_;
    Ref<Stick> stick_;
    Ref<LookPad> lookPad_;
    std::map<std::string_view, int> fingersOnButtons_;
    int nextFinger_;
    std::optional<Vec2> lookFinger_;
    bool onStick_ = false;
    std::vector<Key> heldKeys_;
    bool freedMouse_ = false;  ///< By Tab, to click something.
};
