/*
 * Keeps canvases and controls in the order they enrolled, and turns mouse, fingers and keys into
 * presses, drags and releases. A source holds a control through a Grip: Press adds it, Drag and
 * Lift look it up, Release removes it. RouteInput first lets go of controls that can no longer
 * take input, then reads the sources. Hit tests run from the top canvas down and from the last
 * child back, the reverse of painting, so the pointer meets what is seen on top.
 */
#include "platform/ui/widget_router.h"

#include <ranges>

#include "platform/reversed.h"
#include "platform/ui.h"

namespace {

constexpr float kDragThreshold = 14;  ///< Canvas units of movement that turn a press in a list into scrolling.
constexpr float kScrollPerNotch = 90;

// Enrolling again moves an entry to the newest place instead of doubling it; entries whose object
// is gone are dropped on the way.
template <class T>
void MoveToEnd(Refs<T>& list, T& newcomer) {
    std::erase_if(list, [&](const Ref<T>& entry) { return !entry || entry.Get() == &newcomer; });
    list.emplace_back(newcomer);
}

WidgetRouter::Hit HitBelow(Object& object, Rect rect, Vec2 point) {
    const auto* group = object.Get<WidgetGroup>();
    // Skips the whole branch, so the search goes on with whatever lies behind it.
    if (group && (!group->blocksPointer || group->opacity <= 0)) return {};
    if (const auto* widget = object.Get<Widget>()) rect = widget->place.Within(rect);
    const bool inside = rect.Contains(point);
    // A list clips its children, so those scrolled out of view must not be hit. Elsewhere children
    // may be hit outside their parent's rectangle.
    if (!inside && object.Get<ScrollList>()) return {};

    for (Object* child : Reversed(object.Children())) {
        if (!child->IsActive() || child->Get<Canvas>()) continue;
        if (const WidgetRouter::Hit hit = HitBelow(*child, rect, point); hit.object) return hit;
    }
    // Asks only whether the control runs, not whether it is usable: a locked one still stops the
    // pointer, and Press then turns it away.
    if (auto* control = object.Get<Control>(); control && control->IsRunning() && (inside || control->Reaches(point))) {
        return {&object, control};
    }
    if (!inside) return {};
    const auto* image = object.Get<Image>();
    // A blocking image gives a hit without a control, which keeps the pointer from what is behind
    // it.
    return {image && image->blocksPointer && image->IsRunning() ? &object : nullptr};
}

}  // namespace

void WidgetRouter::Enrol(Canvas& canvas) { MoveToEnd(canvases_, canvas); }

void WidgetRouter::Enrol(Control& control) { MoveToEnd(controls_, control); }

std::vector<Canvas*> WidgetRouter::Canvases() const {
    std::vector<Canvas*> running;
    for (Canvas* canvas : canvases_) {
        if (canvas && canvas->IsRunning()) running.push_back(canvas);
    }
    // Must be stable: among canvases of equal order the one enrolled last stays last, and so on
    // top.
    std::ranges::stable_sort(running, {}, &Canvas::order);
    return running;
}

std::vector<Canvas*> WidgetRouter::OpenCanvases() const {
    std::vector<Canvas*> open = Canvases();
    std::ranges::reverse(open);
    const auto cover = std::ranges::find(open, true, &Canvas::modal);
    // Keeps the topmost modal canvas itself and drops all below it: of orders 9, 5 (modal) and 0,
    // the first two stay open.
    if (cover != open.end()) open.erase(cover + 1, open.end());
    return open;
}

WidgetRouter::Hit WidgetRouter::HitAt(Vec2 point) const {
    for (const Canvas* canvas : OpenCanvases()) {
        if (const Hit hit = HitBelow(canvas->Owner(), WholeCanvas(), point); hit.object) return hit;
    }
    return {};
}

Control* WidgetRouter::Hovered() const { return MouseIsFree() ? HitAt(Mouse()).control : nullptr; }

bool WidgetRouter::CanTakeInput(const Control& control) const {
    const Widget* widget = control.Owner().GetAbove<Widget>();
    return control.IsUsable() && widget && widget->IsShown() &&
           std::ranges::count(OpenCanvases(), control.Owner().GetAbove<Canvas>()) > 0;
}

// The newest on the highest canvas, so that one key closes one window.
Control* WidgetRouter::ControlWithKey(Key key) const {
    for (const Canvas* canvas : OpenCanvases()) {
        for (Control* control : Reversed(controls_)) {
            if (!control || control->key != key || control->Owner().GetAbove<Canvas>() != canvas) continue;
            if (CanTakeInput(*control)) return control;
        }
    }
    return nullptr;
}

void WidgetRouter::RouteInput() {
    input_.SetCovered(std::ranges::any_of(Canvases(), &Canvas::modal));
    // Goes through a copy, because Release erases from grips_.
    for (const Grip& grip : std::vector(grips_)) {
        if (!grip.control || !CanTakeInput(*grip.control)) Release(grip.source, false);
    }
    RouteMouse();
    RouteFingers();
    RouteKeys();
}

void WidgetRouter::RouteMouse() {
    const Input::KeyState button = input_.StateOf(Key::MouseLeft);
    if (!button.held) {
        Lift(Key::MouseLeft, Mouse());
    } else if (!button.changed) {
        Drag(Key::MouseLeft, Mouse());
    } else if (!input_.WantsMouseCaptured()) {
        const Hit hit = HitAt(Mouse());
        // Done for any hit, even an image with no control to press.
        if (hit.object) input_.Withhold(Key::MouseLeft);
        if (MouseIsFree()) Press(Key::MouseLeft, hit.control, Mouse());
    }

    if (input_.WheelNotches() == 0 || input_.WantsMouseCaptured()) return;
    const Object* under = HitAt(Mouse()).object;
    if (auto* list = under ? under->GetAbove<ScrollList>() : nullptr) {
        // ScrollBy counts toward later content, so positive notches lead back to earlier content.
        list->ScrollBy(-input_.WheelNotches() * kScrollPerNotch);
    }
}

void WidgetRouter::RouteFingers() {
    for (const Touch& touch : input_.Fingers()) {
        // Fingers come in pixels, while hit tests and controls work in canvas units.
        const Vec2 point = touch.position / CanvasScale();
        if (touch.phase == Touch::Phase::Landed) {
            Press(touch.finger, HitAt(point).control, point);
        } else if (touch.phase == Touch::Phase::Lifted) {
            Lift(touch.finger, point);
        } else {
            Drag(touch.finger, point);
        }
    }
}

void WidgetRouter::RouteKeys() {
    // Stops short of MouseLeft, which RouteMouse handles.
    for (int index = 0; index < static_cast<int>(Key::MouseLeft); ++index) {
        const auto key = static_cast<Key>(index);
        if (!input_.StateOf(key).changed) continue;
        if (!input_.StateOf(key).held) {
            // A key has no position that could leave the control, so its release always counts as
            // completed.
            Release(key, true);
        } else if (Control* control = ControlWithKey(key)) {
            Press(key, control, control->Area().Centre());
        }
    }
}

void WidgetRouter::Press(Source source, Control* control, Vec2 point) {
    // A control already held by one source ignores a second, so each press is matched by one
    // release.
    if (!control || !control->IsUsable() || control->IsPressed()) return;
    grips_.push_back({source, control, point});
    // Grip and flag are set before the handler runs, so it already finds the control pressed.
    control->pressed_.value = true;
    control->OnPress(point);
}

void WidgetRouter::Drag(Source source, Vec2 point) {
    const Grip* grip = GripOf(source);
    if (!grip) return;
    Control& control = *grip->control;
    // Copied because the Release below erases the grip that it is read from.
    const Vec2 start = grip->start;
    ScrollList* list = control.Owner().GetAbove<ScrollList>();
    // Only vertical movement counts: pressed at 200, a button keeps the pointer at 190 and loses
    // it to the list at 186.
    if (!list || list == &control || std::abs(point.y - start.y) < kDragThreshold) return control.OnDrag(point);

    Release(source, false);
    // Pressing the list at the old start makes the next Drag scroll by the whole distance moved so
    // far, so the content catches up with the pointer.
    Press(source, list, start);
    Drag(source, point);
}

void WidgetRouter::Lift(Source source, Vec2 point) {
    // Letting go outside the control's area ends the press without completing it.
    if (const Grip* grip = GripOf(source)) Release(source, grip->control->Area().Contains(point));
}

void WidgetRouter::Release(Source source, bool completed) {
    const auto grip = std::ranges::find(grips_, source, &Grip::source);
    if (grip == grips_.end()) return;
    Control* control = grip->control;
    // Removed before OnRelease, so a handler that routes further input finds this press already
    // over.
    grips_.erase(grip);
    if (!control) return;
    control->pressed_.value = false;
    control->OnRelease(completed);
}

const WidgetRouter::Grip* WidgetRouter::GripOf(Source source) const {
    const auto grip = std::ranges::find(grips_, source, &Grip::source);
    // A grip whose control is gone counts as none. The pointer holds only until grips_ next
    // changes.
    return grip != grips_.end() && grip->control ? &*grip : nullptr;
}
