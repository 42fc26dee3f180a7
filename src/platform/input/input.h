#pragma once

#include <array>
#include <deque>
#include <string_view>
#include <vector>

#include "platform/input/key.h"
#include "platform/mesh.h"
#include "platform/scene.h"

/// A finger on the screen. It is listed from the frame it lands to the frame it lifts.
struct Touch {
    enum class Phase { Landed, Resting, Moved, Lifted };

    int finger = 0;
    Vec2 position{0, 0};  ///< Pixels from the bottom left.
    Phase phase = Phase::Landed;
};

/// What the mouse is for.
enum class MouseUse {
    Pointing,  ///< It shows, works the widgets and moves the mouse axes.
    Looking,   ///< The window captures it; it moves the mouse axes and leaves the widgets alone.
    Widgets,   ///< It shows and works the widgets, and the mouse axes rest.
};

/// Keys, mouse and fingers. The window and tests feed it alike; what is fed shows in the next frame. A key or finger
/// changes at most once a frame and further changes wait their turn, so the quickest tap is pressed in one frame and
/// released in the next.
class Input : public System {
public:
    /// What "Mouse X" and "Mouse Y" read for each pixel moved, and "Mouse ScrollWheel" for each notch turned.
    static constexpr float kAxisPerPixel = 0.06f, kAxisPerNotch = 0.1f;

    // Reading

    bool IsHeld(Key key) const { return Reaches(key) && StateOf(key).held; }
    bool WasPressed(Key key) const { return IsHeld(key) && StateOf(key).changed; }
    bool WasReleased(Key key) const { return Reaches(key) && !StateOf(key).held && StateOf(key).changed; }
    /// The same by name: "mouse 0", "Fire2" (the right mouse button), "space", or a small letter. Any other name throws
    /// std::out_of_range.
    bool IsHeld(std::string_view button) const { return IsHeld(KeyNamed(button)); }
    bool WasPressed(std::string_view button) const { return WasPressed(KeyNamed(button)); }
    bool WasReleased(std::string_view button) const { return WasReleased(KeyNamed(button)); }

    /// "Horizontal" and "Vertical" are -1, 0 or 1, from WASD and the arrows. "Mouse X", "Mouse Y" (up is positive) and
    /// "Mouse ScrollWheel" (forward is positive) are the movement since the last frame or, within a physics step,
    /// since the last step. Any other name throws std::out_of_range.
    float Axis(std::string_view name) const;
    /// "Horizontal" as a hand would turn a wheel: it follows the keys over about a third of a second.
    float EasedHorizontal() const { return easedHorizontal_; }
    /// Pixels from the bottom left.
    Vec2 MousePosition() const { return mousePosition_; }
    /// Every finger, on a widget or not.
    std::vector<Touch> Touches() const;

    // Wishes that the window follows

    MouseUse mouseUse = MouseUse::Pointing;
    /// Drawn at the mouse, by its top left corner, in place of the system's pointer.
    TexturePtr cursor;
    /// The left mouse button also lands a finger, for playing by touch without a touch screen.
    bool mouseIsFinger = false;

    bool WantsMouseCaptured() const { return mouseUse == MouseUse::Looking && !covered_; }
    bool WantsSystemCursor() const { return !WantsMouseCaptured() && !cursor; }

    // Feeding. Positions are pixels from the bottom left.

    void SetKey(Key key, bool down);
    /// The free pointer's place. It does not move the mouse axes: feed MoveMouseBy as well.
    void PlaceMouse(Vec2 position);
    void MoveMouseBy(Vec2 pixels);
    void TurnWheel(float notches);
    /// Lands the finger, or moves it if it is down.
    void PlaceFinger(int finger, Vec2 position);
    void LiftFinger(int finger);
    /// For when the window loses the keyboard.
    void ReleaseAll();

    // For the widgets, which see the devices before the game does

    struct KeyState {
        bool held = false;
        bool changed = false;   ///< In this frame.
        bool withheld = false;  ///< From the game, until after its release.
    };
    const KeyState& StateOf(Key key) const { return keys_[static_cast<int>(key)]; }
    const std::vector<Touch>& Fingers() const { return fingers_; }
    float WheelNotches() const { return frameMotion_.z; }
    /// Keeps the key's present press from the game.
    void Withhold(Key key) { keys_[static_cast<int>(key)].withheld = true; }
    /// Keeps this frame's turn of the wheel from the game.
    void WithholdWheel();
    /// Keeps all input from the game, and frees the mouse.
    void SetCovered(bool covered);
    bool IsCovered() const { return covered_; }

private:
    struct Change {
        enum class Kind { Key, MousePlace, Motion, FingerPlace, FingerLift };

        Kind kind;
        int which = 0;  ///< The key or finger.
        bool down = false;
        Vec3 amount = kZero;
    };

    void RouteInput() override;
    void BeginStep() override;
    void BeforeFrame(float /*blend*/) override { stepping_ = false; }

    static Key KeyNamed(std::string_view name);
    bool Reaches(Key key) const { return !StateOf(key).withheld; }
    float KeyAxis(Key less, Key otherLess, Key more, Key otherMore) const;
    void AgeLastFrame();
    /// False if it must wait for the next frame.
    bool Apply(const Change& change);
    bool ApplyToFinger(const Change& change);

    std::deque<Change> waiting_;
    std::array<KeyState, kKeyCount> keys_{};
    std::vector<Touch> fingers_;
    Vec2 mousePosition_{-1, -1}, fedMousePosition_{-1, -1};
    Vec3 frameMotion_ = kZero, stepMotion_ = kZero, unsteppedMotion_ = kZero;  ///< Pixels, pixels, notches.
    float easedHorizontal_ = 0;
    bool covered_ = false, stepping_ = false, mouseFingerDown_ = false, wheelWithheld_ = false;
};
