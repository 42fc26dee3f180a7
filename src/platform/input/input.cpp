/*
 * Queues what is fed and applies it in order once a frame, after ageing the state of the frame
 * before. A change that must wait holds back everything behind it, so the order of events
 * survives. Mouse and wheel movement is kept twice, for the frame and for the next physics step,
 * and Axis picks the one that suits the caller.
 */
#include "platform/input/input.h"

#include <stdexcept>

namespace {

/// The finger that the mouse plays.
constexpr int kMouseFinger = -1;
/// How fast the eased axis goes out and comes back, in full deflections a second.
constexpr float kEaseOut = 2.5f, kEaseBack = 5;

}  // namespace

float Input::Axis(std::string_view name) const {
    if (name == "Horizontal") return KeyAxis(Key::A, Key::Left, Key::D, Key::Right);
    if (name == "Vertical") return KeyAxis(Key::S, Key::Down, Key::W, Key::Up);

    const bool resting = covered_ || mouseUse == MouseUse::Widgets;
    // A frame may hold no physics step or several, so steps read their own sum; frameMotion_ would
    // be missed or counted twice.
    const Vec3 motion = resting ? kZero : stepping_ ? stepMotion_ : frameMotion_;
    if (name == "Mouse X") return motion.x * kAxisPerPixel;
    if (name == "Mouse Y") return motion.y * kAxisPerPixel;
    if (name == "Mouse ScrollWheel") return wheelWithheld_ ? 0 : motion.z * kAxisPerNotch;
    throw std::out_of_range(fmt::format("There is no input axis named \"{}\"", name));
}

float Input::KeyAxis(Key less, Key otherLess, Key more, Key otherMore) const {
    // Opposite keys cancel: A with D gives 0, while A with Left is still -1.
    return static_cast<float>((IsHeld(more) || IsHeld(otherMore)) - (IsHeld(less) || IsHeld(otherLess)));
}

Key Input::KeyNamed(std::string_view name) {
    if (name == "mouse 0") return Key::MouseLeft;
    if (name == "Fire2") return Key::MouseRight;
    if (name == "space") return Key::Space;
    if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z') {
        // Needs the letters of Key to follow each other without gaps: 'd' is Key::A + 3.
        return static_cast<Key>(static_cast<int>(Key::A) + name[0] - 'a');
    }
    throw std::out_of_range(fmt::format("There is no input button named \"{}\"", name));
}

std::vector<Touch> Input::Touches() const { return covered_ ? std::vector<Touch>{} : fingers_; }

void Input::SetKey(Key key, bool down) {
    if (key == Key::None) return;
    waiting_.push_back({Change::Kind::Key, static_cast<int>(key), down});
    if (key != Key::MouseLeft || !mouseIsFinger) return;
    mouseFingerDown_ = down;
    // Uses the position last fed, since mousePosition_ lags behind while changes wait.
    down ? PlaceFinger(kMouseFinger, fedMousePosition_) : LiftFinger(kMouseFinger);
}

void Input::PlaceMouse(Vec2 position) {
    fedMousePosition_ = position;
    waiting_.push_back({.kind = Change::Kind::MousePlace, .amount = Vec3(position, 0)});
    if (mouseFingerDown_) PlaceFinger(kMouseFinger, position);
}

void Input::MoveMouseBy(Vec2 pixels) { waiting_.push_back({.kind = Change::Kind::Motion, .amount = Vec3(pixels, 0)}); }

void Input::TurnWheel(float notches) { waiting_.push_back({.kind = Change::Kind::Motion, .amount = {0, 0, notches}}); }

void Input::PlaceFinger(int finger, Vec2 position) {
    waiting_.push_back({.kind = Change::Kind::FingerPlace, .which = finger, .amount = Vec3(position, 0)});
}

void Input::LiftFinger(int finger) { waiting_.push_back({Change::Kind::FingerLift, finger}); }

void Input::ReleaseAll() {
    // Drops waiting presses, which would otherwise still arrive after the releases. Releasing a
    // key that is up does nothing.
    waiting_.clear();
    for (int key = 0; key < kKeyCount; ++key) SetKey(static_cast<Key>(key), false);
    for (const Touch& touch : fingers_) LiftFinger(touch.finger);
}

void Input::SetCovered(bool covered) {
    covered_ = covered;
    if (!covered) return;
    // Uncovering does not undo this: a key held through it stays withheld until it has been let
    // go.
    for (KeyState& key : keys_) key.withheld = true;
}

void Input::RouteInput() {
    AgeLastFrame();
    while (!waiting_.empty() && Apply(waiting_.front())) waiting_.pop_front();
    // Adds up over frames without a step, so no movement is lost to the physics.
    unsteppedMotion_ += frameMotion_;
}

void Input::BeginStep() {
    stepping_ = true;
    // Empties the sum, so a second step in the same frame reads no movement.
    stepMotion_ = std::exchange(unsteppedMotion_, kZero);

    const float wanted = Axis("Horizontal");
    // The product is positive only while the keys push the way the axis already leans. Letting go
    // makes it 0, and the axis returns from 1 in a fifth of a second.
    easedHorizontal_ =
        Approach(easedHorizontal_, wanted, (wanted * easedHorizontal_ > 0 ? kEaseOut : kEaseBack) * kStepTime);
}

void Input::AgeLastFrame() {
    for (KeyState& key : keys_) {
        key.changed = false;
        // `held` is still last frame's here, so the key stays withheld in the frame of its
        // release, and the game does not see that either.
        key.withheld = key.withheld && key.held;
    }
    std::erase_if(fingers_, [](const Touch& touch) { return touch.phase == Touch::Phase::Lifted; });
    for (Touch& touch : fingers_) touch.phase = Touch::Phase::Resting;
    frameMotion_ = kZero;
    wheelWithheld_ = false;
}

void Input::WithholdWheel() {
    wheelWithheld_ = true;
    // RouteInput has already added this frame's turn to the sum, so it must come out again or the
    // next step would read it.
    unsteppedMotion_.z -= frameMotion_.z;
}

bool Input::Apply(const Change& change) {
    switch (change.kind) {
        case Change::Kind::Key: {
            KeyState& key = keys_[change.which];
            // Tested before `changed`, so a repeated press never blocks the queue.
            if (key.held == change.down) return true;
            // In a quick tap the press is applied and the release waits here until the next frame.
            if (key.changed) return false;
            key.held = change.down;
            key.changed = true;
            return true;
        }
        case Change::Kind::MousePlace:
            // A click must be seen where it happened.
            if (StateOf(Key::MouseLeft).changed) return false;
            mousePosition_ = change.amount;
            return true;
        case Change::Kind::Motion:
            frameMotion_ += change.amount;
            return true;
        default:
            return ApplyToFinger(change);
    }
}

// An unknown finger lands, and lifting one is ignored. A finger that landed this frame cannot move
// or lift until the next; one that moved may move again, but its lift waits. One that lifted must
// leave the list before it can land anew.
bool Input::ApplyToFinger(const Change& change) {
    const bool lifts = change.kind == Change::Kind::FingerLift;
    const auto touch = std::ranges::find(fingers_, change.which, &Touch::finger);
    if (touch == fingers_.end()) {
        if (!lifts) fingers_.push_back({change.which, change.amount});
        return true;
    }
    const bool movesOn = !lifts && touch->phase == Touch::Phase::Moved;
    if (touch->phase != Touch::Phase::Resting && !movesOn) return false;
    touch->phase = lifts ? Touch::Phase::Lifted : Touch::Phase::Moved;
    if (!lifts) touch->position = change.amount;
    return true;
}
