#pragma once

// The look that all the game's screens share. Texts given as `term` follow the language.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui.h"
#include "player/control_scheme.h"

namespace Theme {

inline constexpr Colour kText = Colour::Hex(0xf5f6f8);
inline constexpr Colour kMutedText = Colour::Hex(0xa9b2bf);
inline constexpr Colour kDarkText = Colour::Hex(0x1b1f26);
inline constexpr Colour kAccent = Colour::Hex(0xffb02e);
inline constexpr Colour kGood = Colour::Hex(0x5fd08a);
inline constexpr Colour kDanger = Colour::Hex(0xf25c54);
inline constexpr Colour kWater = Colour::Hex(0x4db5ff);
inline constexpr Colour kWindow = Colour::Hex(0x1c212a);
inline constexpr Colour kCard = Colour::Hex(0x2b323e);
inline constexpr Colour kGlass = Colour::Hex(0x12161d, 0.72f);  ///< Of what lies over the 3D picture.
inline constexpr Colour kEdge = Colour::Hex(0xffffff, 0.14f);

inline constexpr float kTitleSize = 32, kBodySize = 22, kSmallSize = 18;
inline constexpr float kMargin = 16;  ///< From the screen's edge.
inline constexpr float kCorner = 14;
inline constexpr float kRound = 1000;  ///< The corner radius of discs and pills.

/// Canvas orders. Adverts and the rating popup belong above them all.
inline constexpr int kDisplayOrder = 0, kWindowOrder = 10, kLoadingOrder = 50;

using Handler = std::function<void()>;

/// How much a button stands out.
enum class Tone { Plain, Primary, Danger };

/// A rounded panel with a fine edge.
Object& Panel(Object& parent, Anchoring place, Colour colour = kGlass, float corner = kCorner);
/// A rounded shape without an edge.
Image& Patch(Object& parent, Anchoring place, Colour colour, float corner = kRound);
Image& Picture(Object& parent, Anchoring place, Sprite sprite, Colour tint = kText);
Label& Caption(Object& parent, Anchoring place, const std::string& term, TextStyle style = {kBodySize, kText});
/// A label that the rules write, such as a number.
Label& Readout(Object& parent, Anchoring place, std::string text, TextStyle style = {kBodySize, kText, true});
/// The name of a key, drawn as that key, on an object named "Key cap".
Label& KeyCap(Object& parent, Anchoring place, Key key);

/// The looks of a TextButton and of an IconButton, without their behaviour.
Object& ButtonFace(Object& parent, Anchoring place, const std::string& term, Tone tone, Icon icon);
Object& IconDisc(Object& parent, Anchoring place, Icon icon, Tone tone = Tone::Plain);

/// Its object is named `term`. With an icon, that stands before the text.
Button& TextButton(Object& parent, Anchoring place, const std::string& term, Handler onClick, Tone tone = Tone::Plain,
                   Icon icon = Icon::None);
/// A disc. Its object is named `name`.
Button& IconButton(Object& parent, Anchoring place, const std::string& name, Icon icon, Handler onClick,
                   Tone tone = Tone::Plain);
/// A cross named "Close", also worked by the key of Actions::kClose. It is larger than it looks, to be easy to hit
/// with a finger.
Button& CloseButton(Object& parent, Anchoring place, Handler onClick);
/// Lets the desktop key of `action` press the control, and shows that key on a cap: at `cap`, else on the top edge.
void GiveKey(Control& control, const Action& action, std::optional<Anchoring> cap = std::nullopt);
/// Toggles side by side, each named by its term, of which one is on at a time. None is on at first.
Refs<Toggle> ToggleRow(Object& parent, Anchoring place, const std::vector<std::string>& terms);
/// A slider with a track and a handle.
Slider& DragSlider(Object& parent, Anchoring place, float least, float most);
/// A slider that only shows its value.
Slider& Bar(Object& parent, Anchoring place, Colour colour);

struct Window {
    Object& root;  ///< Covers and dims the screen. It starts hidden: activate it to open the window.
    Object& body;  ///< The room below the title, inside the margins.
    /// In the title's corner, also worked by Escape; it deactivates `root` unless given another handler. Deactivate its
    /// object for a window that can't be dismissed.
    Button& close;
};

/// `size` is the whole window's, at most 1240 x 640. Its root is named `term`.
Window NewWindow(Object& parent, const std::string& term, Vec2 size);

}  // namespace Theme
