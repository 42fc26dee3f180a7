/*
 * Plays the game through its input alone, with keys and mouse or with fingers. Holding and moving
 * only change what is down, which the game meets in the next frame; pressing, tapping and clicking
 * run frames themselves. Every frame passes through RunFrame, which requires the scene to be still
 * the same, and Frame also closes popups. What is held is remembered here, so that repeating a
 * hold sends nothing new.
 */
#include "scenes/playthrough/input_script.h"

#include "platform/adverts/local_adverts.h"
#include "scenes/playthrough/stuck.h"
#include "support/user.h"
#include "workshop/shop_work.h"
#include "workshop/work_system.h"

namespace {

// Separate numbers let the script walk, look, tap and hold buttons at the same time. Buttons count
// upward from the last one.
constexpr int kStickFinger = 0, kLookFinger = 1, kTappingFinger = 2, kFirstButtonFinger = 3;
constexpr float kLongestSwipe = 400;  ///< Pixels in one frame.

bool IsUnderPointer(const Control& control) {
    // Only the centre is tested: a control covered there counts as out of reach even if its edges
    // show.
    return control.IsUsable() && ControlAt(ScreenCentreOf(control.Owner())) == &control;
}

/// Whether `button` closes something that comes unasked: an advert, a tutorial panel, the request for a rating.
bool ClosesAPopup(const Button& button) {
    const Object& object = button.Owner();
    // These windows are part of the play, so their Close buttons are left for the script to click;
    // otherwise they would be shut as soon as they showed.
    const Object* wanted[] = {&ShopWork::Instance()->shopMenu->Owner(), WorkSystem::instance->PanelStartWork,
                              FindInScene<AdvertBoard>()->video.root};
    return object.name == "Close" &&
           std::ranges::none_of(wanted, [&](const Object* window) { return object.IsWithin(*window); });
}

// Shortens but never lengthens: 1000 pixels become 400, and 100 stay 100.
Vec2 Limited(Vec2 swipe) { return swipe / std::max(1.f, glm::length(swipe) / kLongestSwipe); }

}  // namespace

InputScript::InputScript(bool touch)
    : touch_(touch),
      scene_(World::Current().SceneName()),
      stick_(FindInScene<Stick>()),
      lookPad_(FindInScene<LookPad>()),
      nextFinger_(kFirstButtonFinger) {
    // Hidden ones are gathered too, since they may be shown later; whether one can be used is
    // asked at the time of use.
    for (ScreenButton* button : World::Current().FindAll<ScreenButton>(Search::HiddenToo)) buttons_.push_back(button);
    for (Button* button : World::Current().FindAll<Button>(Search::HiddenToo)) {
        if (ClosesAPopup(*button)) popupClosers_.push_back(button);
    }
}

void InputScript::RunFrame() {
    World& world = World::Current();
    world.Frame(frameTime);
    // A scene loaded anew keeps its name but not its objects, so a vanished button also counts as
    // leaving.
    const bool left = world.SceneName() != scene_ || (!buttons_.empty() && !buttons_.front());
    Require(!left && !world.IsLoading(), "the game leaves the scene");
}

void InputScript::Frame() {
    RunFrame();
    ClosePopups();
}

void InputScript::ClosePopups() {
    for (const Button* closer : popupClosers_) {
        if (!closer || !closer->IsRunning() || !IsUnderPointer(*closer)) continue;
        // Whatever the caller was holding is dropped here and must be held again. The frames are
        // run by RunFrame, as Frame would come back into this method.
        LetGo();
        RunFrame();
        TapScreen(ScreenCentreOf(closer->Owner()));
        RunFrame();
    }
}

void InputScript::Wait(float seconds) {
    WaitUntil([] { return false; }, seconds);
}

bool InputScript::WaitUntil(const std::function<bool()>& done, float seconds) {
    // The condition is asked before the first frame, so nothing runs if it already holds, and once
    // more after the last, so that a late success counts.
    for (float waited = 0; waited < seconds && !done(); waited += frameTime) Frame();
    return done();
}

void InputScript::Hold(const Command& command, bool down) {
    Input& input = The<Input>();
    if (!touch_) {
        // The number of erased entries tells whether the key was down, and only a change is sent
        // on.
        const bool wasDown = std::erase(heldKeys_, command.key) > 0;
        if (down) heldKeys_.push_back(command.key);
        if (down != wasDown) input.SetKey(command.key, down);
        return;
    }
    const auto finger = fingersOnButtons_.find(command.button);
    if (down && finger == fingersOnButtons_.end()) {
        // The button is looked up only as the finger lands. A finger already down stays put even
        // if something covers the button later.
        input.PlaceFinger(nextFinger_, FindButton(command.button));
        fingersOnButtons_[command.button] = nextFinger_++;
    } else if (!down && finger != fingersOnButtons_.end()) {
        input.LiftFinger(finger->second);
        fingersOnButtons_.erase(finger);
    }
}

Vec2 InputScript::FindButton(std::string_view name) const {
    const auto found = std::ranges::find_if(
        buttons_, [&](const ScreenButton* button) { return button->name == name && IsUnderPointer(*button); });
    Require(found != buttons_.end(), "the button \"{}\" is not on the screen, or something covers it", name);
    return ScreenCentreOf((*found)->Owner());
}

void InputScript::Move(Vec2 direction) {
    if (!touch_) {
        // A second key joins once the direction is some 22 degrees off an axis: (1, 0.2) holds D
        // alone, (1, 1) holds D and W. A zero direction releases all four.
        const float threshold = 0.38f * glm::length(direction);
        Hold({.key = Key::D}, direction.x > threshold);
        Hold({.key = Key::A}, direction.x < -threshold);
        Hold({.key = Key::W}, direction.y > threshold);
        Hold({.key = Key::S}, direction.y < -threshold);
    } else if (direction != Vec2(0)) {
        // A finger already on the stick may go on moving under a cover; only a new one needs the
        // stick free.
        Require(onStick_ || IsUnderPointer(*stick_), "something covers the stick");
        The<Input>().PlaceFinger(kStickFinger,
                                 ScreenCentreOf(stick_->Owner()) + direction * stick_->reach * CanvasScale());
        onStick_ = true;
    } else if (std::exchange(onStick_, false)) {
        The<Input>().LiftFinger(kStickFinger);
    }
}

void InputScript::LetGo() {
    The<Input>().ReleaseAll();
    // The records must be emptied along with the input, or a later Hold would take the key for
    // down and send nothing.
    heldKeys_.clear();
    fingersOnButtons_.clear();
    lookFinger_.reset();
    onStick_ = false;
}

void InputScript::Turn(Vec2 lookAxes) {
    if (touch_) return DragLookPad(lookAxes);
    // Click may have freed the mouse with Tab; a second Tab undoes that before the view is turned.
    if (std::exchange(freedMouse_, false)) Press({.key = Key::Tab});
    The<Input>().MoveMouseBy(Limited(lookAxes / Input::kAxisPerPixel));
}

// The finger lands in the middle of the screen, and is lifted when it would run off the edge.
void InputScript::DragLookPad(Vec2 lookAxes) {
    const Vec2 screen = ScreenSize();
    if (!lookFinger_) {
        // This call only sets the finger down. The view can turn from the next one on, so callers
        // have to repeat the turn.
        lookFinger_ = screen / 2.f;
        Require(ControlAt(*lookFinger_) == lookPad_.Get(), "something covers the look pad");
    } else {
        const Vec2 wanted = *lookFinger_ + Limited(lookAxes / lookPad_->gain * screen.y);
        const Vec2 reached = glm::clamp(wanted, Vec2(0), screen - 1.f);
        // Lifts the finger if it already stands at an edge that the swipe would cross, for
        // instance at x = 0 and going left. The next call starts from the middle again.
        if (reached != wanted && glm::any(glm::equal(reached, *lookFinger_) && glm::notEqual(reached, wanted))) {
            lookFinger_.reset();
            return The<Input>().LiftFinger(kLookFinger);
        }
        lookFinger_ = reached;
    }
    The<Input>().PlaceFinger(kLookFinger, *lookFinger_);
}

void InputScript::Press(const Command& command) {
    Hold(command, true);
    // The command is down for one frame. RunFrame is used because a popup closed by Frame would
    // let go of it halfway.
    RunFrame();
    Hold(command, false);
    Frame();
}

void InputScript::PressUntil(const Command& command, const std::function<bool()>& done, float seconds) {
    WaitUntil(
        [&] {
            const bool finished = done();
            // Held anew each frame, since closing a popup lets go of everything.
            Hold(command, !finished);
            return finished;
        },
        seconds);
    Hold(command, false);
    Frame();
}

void InputScript::Tap(Vec2 screenPoint) {
    const Vec2 screen = ScreenSize();
    Require(Rect{0, 0, screen.x, screen.y}.Contains(screenPoint), "it is off the screen");
    // Tap is for things in the scene, so any widget over the point is a failure; widgets are for
    // Click.
    const Control* cover = ControlAt(screenPoint);
    Require(!cover, "the widget \"{}\" covers it", cover ? cover->Owner().name : "");
    Require(touch_ || !The<Input>().WantsMouseCaptured(), "the mouse is not free");
    TapScreen(screenPoint);
    ClosePopups();
}

void InputScript::TapScreen(Vec2 point) {
    Input& input = The<Input>();
    if (touch_) {
        input.PlaceFinger(kTappingFinger, point);
        input.LiftFinger(kTappingFinger);
    } else {
        input.PlaceMouse(point);
        input.SetKey(Key::MouseLeft, true);
        input.SetKey(Key::MouseLeft, false);
    }
    // ClosePopups taps through here too, so these frames must not look for popups themselves.
    RunFrame();
    RunFrame();
}

void InputScript::Click(const Control& control) {
    // A control with a key of its own is worked by that key, without scrolling to it or asking
    // whether it is covered.
    if (!touch_ && control.key != Key::None) return Press({.key = control.key});
    if (!touch_ && The<Input>().WantsMouseCaptured()) {
        Press({.key = Key::Tab});
        freedMouse_ = true;
    }
    ScrollIntoView(control);
    Require(IsUnderPointer(control), "\"{}\" is hidden, locked or covered", control.Owner().name);
    TapScreen(ScreenCentreOf(control.Owner()));
    Frame();
}

void InputScript::Click(std::string_view widgetName) {
    const Object* widget = FindShownWidget(widgetName);
    // The name may belong to a label inside a button, so the click goes to the control that
    // GetAbove finds.
    const Control* control = widget ? widget->GetAbove<Control>() : nullptr;
    Require(control, "there is no \"{}\" on the screen", widgetName);
    Click(*control);
}

void InputScript::ScrollIntoView(const Control& control) {
    constexpr int kMostStrokes = 60, kFramesPerStroke = 5;
    const auto* list = control.Owner().GetAbove<ScrollList>();
    Input& input = The<Input>();
    // Does nothing for a control outside a list. Running out of strokes is not reported here;
    // Click then finds the control out of reach.
    for (int stroke = 0; list && stroke < kMostStrokes && !IsUnderPointer(control); ++stroke) {
        const Vec2 middle = ScreenCentreOf(list->Owner());
        // A control with a smaller y than the list's middle has to move toward greater y, so the
        // finger drags that way. The wheel takes the opposite sign.
        const float upward = ScreenCentreOf(control.Owner()).y < middle.y ? 1 : -1;
        if (touch_) {
            // The finger rests before it lifts, or the list would coast on.
            for (int frame = 0; frame < 2 * kFramesPerStroke; ++frame) {
                // The offset grows by 30 a frame up to 150 at frame 5, and the last four frames
                // hold it there.
                input.PlaceFinger(kTappingFinger,
                                  middle + Vec2(0, upward * 30 * CanvasScale() * std::min(frame, kFramesPerStroke)));
                RunFrame();
            }
            input.LiftFinger(kTappingFinger);
        } else {
            input.PlaceMouse(middle);
            input.TurnWheel(-upward);
        }
        // Lets the list settle before the control's position is read again.
        Wait(0.3f);
    }
}
