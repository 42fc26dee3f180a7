/*
 * Turns a random generator shared with the caller into key, mouse and finger input. Act draws one
 * kind of act, which sets the input and notes in held_ what it pressed, then runs some frames.
 * Frame plays the world's frame first, and afterwards moves the held fingers and lifts whatever
 * has run out of time. The order of the draws matters: change it, and a seed no longer replays the
 * same run.
 */
#include "scenes/random_play/random_hands.h"

#include "platform/gui.h"
#include "platform/ui.h"
#include "support/user.h"

namespace {

constexpr int kFingers = 5;
/// Frame lengths that a real machine gives, in seconds; the game's own rate comes most often.
constexpr std::array kFrameTimes{1.f / 30, 1.f / 30, 1.f / 30, 1.f / 60, 1.f / 20, 1.f / 144, 1.f / 12};
/// The keys that play the game, which a player presses far more often than the rest.
constexpr std::array kPlayingKeys{Key::W,          Key::A,   Key::S,  Key::D,     Key::E, Key::MouseLeft,
                                  Key::MouseRight, Key::F,   Key::R,  Key::Space, Key::C, Key::N,
                                  Key::I,          Key::Tab, Key::Up, Key::Left};

/// Every control on show that a finger landing on its middle would reach.
std::vector<const Control*> ReachableControls() {
    std::vector<const Control*> reachable;
    for (const Control* control : World::Current().FindAll<Control>()) {
        if (!control->Owner().Get<Widget>() || !control->IsUsable()) continue;
        // A widget covered at its middle by another is left out, since a touch there would reach
        // the other.
        if (ControlAt(ScreenCentreOf(control->Owner())) == control) reachable.push_back(control);
    }
    return reachable;
}

}  // namespace

void RandomHands::Frame() {
    // The world runs before the countdown, so a press with framesLeft 1 is down for one whole
    // frame and lifted before the next.
    World::Current().Frame(kFrameTimes[chance_() % kFrameTimes.size()]);
    Input& input = The<Input>();
    for (Held& held : held_) {
        if (held.finger < 0) continue;
        // The size is read anew each frame, so a finger is pulled back inside when the screen
        // shrinks: at 800x480, to (799, 479) at most.
        held.at = glm::clamp(held.at + held.drift, Vec2(0), Vec2(ScreenSize()) - 1.f);
        input.PlaceFinger(held.finger, held.at);
    }
    std::erase_if(held_, [&](Held& held) {
        if (--held.framesLeft > 0) return false;
        Release(held);
        return true;
    });
}

void RandomHands::Act() {
    // Of each hundred acts, how many land a finger, tap a widget, tap a GUI button, press a key, sweep the mouse,
    // click and turn the wheel: by touch, and on the desktop.
    constexpr std::array<std::array<int, 7>, 2> kShares{{{35, 30, 5, 15, 8, 7, 0}, {5, 10, 5, 45, 20, 10, 5}}};
    int roll = static_cast<int>(chance_() % 100), act = 0;
    // Takes each share off the roll until the rest falls within one. On the desktop 62 less 5, 10
    // and 5 leaves 42, below 45, so act 3 holds a key. Each row must add up to 100, or a high roll
    // would run past its end.
    for (const std::array<int, 7>& shares = kShares[touch_ ? 0 : 1]; roll >= shares[act]; ++act) roll -= shares[act];
    switch (act) {
        case 0:
            LandFinger(AnyPoint());
            break;
        case 1:
            TapWidget();
            break;
        case 2:
            TapGuiButton();
            break;
        case 3:
            HoldKey();
            break;
        case 4:
            SweepMouse();
            break;
        case 5:
            Click(AnyPoint());
            break;
        default:
            The<Input>().TurnWheel(static_cast<float>(static_cast<int>(chance_() % 7) - 3));
    }
    for (int frame = Frames(1, 8); frame > 0; --frame) Frame();
}

void RandomHands::HoldKey() {
    const Key key = AnyKey();
    // A key has one entry at a time; with two, the shorter would lift it while the longer still
    // counted.
    if (IsHeld(key)) return;
    The<Input>().SetKey(key, true);
    // Most presses are taps; some are held through many acts, as a walk or a throttle is.
    const int frames = OneIn(3) ? Frames(30, 300) : Frames(1, 6);
    held_.push_back({.key = key, .framesLeft = frames});
}

void RandomHands::SweepMouse() {
    Input& input = The<Input>();
    const Vec2 pace{static_cast<float>(chance_() % 81) - 40, static_cast<float>(chance_() % 81) - 40};
    for (int frame = Frames(2, 30); frame > 0; --frame) {
        input.MoveMouseBy(pace);
        input.PlaceMouse(glm::clamp(input.MousePosition() + pace, Vec2(0), Vec2(ScreenSize()) - 1.f));
        Frame();
    }
}

void RandomHands::Click(Vec2 point) {
    const Key button = OneIn(4) ? Key::MouseRight : Key::MouseLeft;
    if (IsHeld(button)) return;
    The<Input>().PlaceMouse(point);
    The<Input>().SetKey(button, true);
    held_.push_back({.key = button, .framesLeft = OneIn(5) ? Frames(10, 90) : 1});
}

void RandomHands::LandFinger(Vec2 point) {
    int finger = static_cast<int>(chance_() % kFingers);
    // A finger already down is not landed again; the act then does nothing but run its frames.
    if (std::ranges::any_of(held_, [&](const Held& held) { return held.finger == finger; })) return;
    const float speed = OneIn(2) ? 0 : static_cast<float>(chance_() % 30);
    const float angle = glm::radians(static_cast<float>(chance_() % 360));
    The<Input>().PlaceFinger(finger, point);
    held_.push_back({.finger = finger,
                     .framesLeft = OneIn(3) ? Frames(20, 240) : Frames(1, 4),
                     .drift = speed * Vec2(std::cos(angle), std::sin(angle)),
                     .at = point});
}

void RandomHands::TapWidget() {
    const std::vector<const Control*> controls = ReachableControls();
    if (controls.empty()) return;
    const Control& control = *controls[chance_() % controls.size()];
    const Vec2 point = ScreenCentreOf(control.Owner());
    // On the desktop a widget with a key gets that key half the time, and a finger or a click a
    // quarter each; by touch it gets a finger.
    if (!touch_ && control.key != Key::None && OneIn(2)) {
        if (IsHeld(control.key)) return;
        The<Input>().SetKey(control.key, true);
        held_.push_back({.key = control.key, .framesLeft = Frames(1, 4)});
    } else if (touch_ || OneIn(2)) {
        LandFinger(point);
    } else {
        Click(point);
    }
}

void RandomHands::TapGuiButton() {
    std::vector<Rect> buttons;
    for (const GuiItem& item : The<Gui>().Shown()) {
        if (item.kind == GuiItem::Kind::Button) buttons.push_back(item.area);
    }
    if (buttons.empty()) return;
    const Vec2 point = GuiToScreen(buttons[chance_() % buttons.size()].Centre());
    touch_ ? LandFinger(point) : Click(point);
}

Key RandomHands::AnyKey() {
    if (OneIn(2)) return kPlayingKeys[chance_() % kPlayingKeys.size()];
    // From 1 to kKeyCount - 1, so the value 0 is not drawn.
    return static_cast<Key>(1 + chance_() % (kKeyCount - 1));
}

Vec2 RandomHands::AnyPoint() {
    const Int2 screen = ScreenSize();
    // Braces evaluate from left to right, so x is drawn before y and a seed gives the same point.
    return {static_cast<float>(chance_() % screen.x), static_cast<float>(chance_() % screen.y)};
}

int RandomHands::Frames(int least, int most) { return least + static_cast<int>(chance_() % (most - least + 1)); }

bool RandomHands::IsHeld(Key key) const {
    return std::ranges::any_of(held_, [&](const Held& held) { return held.key == key; });
}

void RandomHands::Release(const Held& held) {
    if (held.finger >= 0) {
        The<Input>().LiftFinger(held.finger);
    } else {
        The<Input>().SetKey(held.key, false);
    }
}

void RandomHands::LetGo() {
    for (const Held& held : held_) Release(held);
    held_.clear();
    // The scene sees the releases before the caller goes on.
    Frame();
}

// For input that is already lifted or belongs to a replaced scene: held_ is the record that
// releases work from, so a key still down would stay down.
void RandomHands::Forget() { held_.clear(); }
