#pragma once

#include <string_view>
#include <vector>

#include "platform/input/key.h"
#include "platform/maths.h"
#include "platform/vehicle.h"
#include "services/constance.h"

/// When in the life of a press something happens.
enum class Edge { Pressed, Held, Released };

/// Something the player does: by an on-screen button in the touch scheme, and by a key in the desktop scheme. Every
/// key that presses an on-screen button, or that a key cap shows, stands in Actions; the displays give a button its
/// key and draw its cap from the same action.
struct Action {
    std::string_view button;
    Edge buttonEdge = Edge::Pressed;
    Key key = Key::None;  ///< Without one, the button serves both schemes.
    Edge keyEdge = buttonEdge;
    /// Of an action without a key: the key that presses its on-screen button in the desktop scheme.
    Key buttonKey = Key::None;

    /// Whether it happens in this frame.
    bool Triggered() const;
    constexpr Action On(Edge edge) const { return {button, edge, key, edge, buttonKey}; }
    /// What the player presses for it in the desktop scheme.
    constexpr Key DesktopKey() const { return key != Key::None ? key : buttonKey; }
};

namespace Actions {
namespace Names = Constance::ButtonNames;

inline constexpr Action kTake{Names::INTERACTBUTTON, Edge::Pressed, Key::MouseLeft};
inline constexpr Action kTakeWrench{Names::INTERACTBUTTON, Edge::Released, Key::MouseLeft, Edge::Pressed};
inline constexpr Action kTakeOffCar{Names::REMOVEDETAILBUTTON, Edge::Pressed, Key::R};
/// Installs a part, places a tool, swings a door, enters the close-up.
inline constexpr Action kUse{Names::INTERACTBUTTON, Edge::Pressed, Key::E};
inline constexpr Action kWorkLift = kUse.On(Edge::Held);
inline constexpr Action kRaiseJack{Names::JACKRAISEBUTTON, Edge::Held, Key::R};
inline constexpr Action kLowerJack{Names::JACKLOWERBUTTON, Edge::Held, Key::L};
inline constexpr Action kDrop{Names::DROPBUTTON, Edge::Pressed, Key::F};
inline constexpr Action kLeaveCloseUp{Names::MOVEAWAYBUTTON, Edge::Released, Key::M};
inline constexpr Action kZoom{Names::ZOOMBUTTON, Edge::Held, Key::Z};
inline constexpr Action kSit{Names::SITBUTTON, Edge::Pressed, Key::C};
inline constexpr Action kGetInOrOut{Names::GETCARBUTTON, Edge::Released, Key::N};
inline constexpr Action kHitch{Names::JOINTRAILBUTTON, Edge::Released, Key::J, Edge::Pressed};
inline constexpr Action kPaint{Names::INTERACTBUTTON, Edge::Released, Key::P};
// These read only their buttons, which the desktop scheme presses by a key.
inline constexpr Action kIgnition{.button = Names::IGNATIONBUTTON, .buttonEdge = Edge::Released, .buttonKey = Key::I};
inline constexpr Action kDrivingControl{
    .button = Names::CARSETCONTROLBUTTON, .buttonEdge = Edge::Released, .buttonKey = Key::K};
inline constexpr Action kPutCargo{.button = Names::PUTCARGOBUTTON, .buttonEdge = Edge::Released, .buttonKey = Key::G};
inline constexpr Action kOrder{.button = Names::SHOPBUTTON, .buttonEdge = Edge::Released, .buttonKey = Key::B};
/// Flips a latch of the tool case, or puts a wrench back into it: by the key that installs, which presses the
/// interact button.
inline constexpr Action kUseCase{.button = Names::INTERACTBUTTON, .buttonEdge = Edge::Released, .buttonKey = kUse.key};
inline constexpr Action kSave{.button = Names::SAVEBUTTON, .buttonKey = Key::F5};

// The vehicles read these. The driver is handed the handbrake's key; the camera's button is pressed by its key.
inline constexpr Action kHandbrake{DrivingButtons::kHandbrake, Edge::Held, Key::Space};
inline constexpr Action kChangeView{.button = DrivingButtons::kCamera, .buttonKey = Key::V};

// Buttons of the display that no rule reads, which the desktop scheme presses by a key.
inline constexpr Action kOpenMap{.buttonKey = Key::Q};
inline constexpr Action kHelp{.buttonKey = Key::F1};
inline constexpr Action kHint{.buttonKey = Key::H};
inline constexpr Action kOpenGarageDoor{.buttonKey = Key::O};
/// The main button of a window or an end screen.
inline constexpr Action kConfirm{.buttonKey = Key::Enter};
/// Takes a delivery job at once, after an advert.
inline constexpr Action kSkipTheWait{.buttonKey = Key::X};
/// Closes the window on top, or frees the pointer when none is open.
inline constexpr Action kClose{.buttonKey = Key::Escape};
/// Frees the pointer from looking, and captures it again.
inline constexpr Action kSwitchPointer{.key = Key::Tab};

}  // namespace Actions

/// Everything besides the Actions in which playing by touch differs from keyboard and mouse.
struct ControlScheme {
    bool onScreen;  ///< It reads the on-screen controls and the fingers, not the keys and the mouse.
    std::string_view lookRightAxis, lookUpAxis;
    bool countsInstalls;  ///< An install on the car is reported and announced, and it tires.
    bool throwsParts;     ///< A dropped part is thrown.
    bool logsHandling;    ///< Dropping a part and hanging the pistol go to the debug log.

    /// The one that the scene's ControlSystem names at this moment.
    static const ControlScheme& Current();

    /// Right and forward, each -1..1.
    Vec2 MoveAxes() const { return {Axis("Horizontal"), Axis("Vertical")}; }
    /// Right and up, for this frame.
    Vec2 LookAxes() const { return {Axis(lookRightAxis), Axis(lookUpAxis)}; }
    /// The points of the screen that are tapped in this frame: every finger that lands, or a click.
    std::vector<Vec2> Taps() const;
    float Axis(std::string_view name) const;
};
