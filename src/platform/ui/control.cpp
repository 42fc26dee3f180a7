/*
 * Decides whether a control may be used and where it lies, and links it to the router that tracks
 * its press.
 */
#include "platform/ui/control.h"

#include "platform/ui/canvas.h"
#include "platform/ui/widget.h"
#include "platform/ui/widget_group.h"
#include "platform/ui/widget_router.h"

bool Control::IsUsable() const {
    if (!IsRunning() || !interactable) return false;
    // Starts at the control's own object, so a group there counts too.
    for (const Object* object = &Owner(); object; object = object->Parent()) {
        if (const auto* group = object->Get<WidgetGroup>(); group && !group->interactable) return false;
    }
    return true;
}

Rect Control::Area() const {
    const Widget* widget = Owner().GetAbove<Widget>();
    return widget ? widget->CanvasRect() : WholeCanvas();
}

void Control::OnRunningBegan() { The<WidgetRouter>().Enrol(*this); }

void Control::OnDestroyed() {
    // The flag is cleared before the call, and a control destroyed while held still gets its
    // release, as not completed.
    if (std::exchange(pressed_.value, false)) OnRelease(false);
}

Control* ControlAt(Vec2 screenPoint) {
    Control* control = The<WidgetRouter>().HitAt(screenPoint / CanvasScale()).control;
    return control && control->IsUsable() ? control : nullptr;
}
