/*
 * Turns a player's acts into Input events and runs the frames they need. Widgets are found by name
 * or label and reduced to a point on the screen, where ClickAt or TouchAt acts, so whatever lies
 * on top gets the event. The immediate-mode GUI has no widgets, so ClickGui searches the items
 * last shown.
 */
#include "support/user.h"

#include "platform/gui.h"
#include "platform/ui.h"
#include "support/world_test.h"

namespace {

// The assertion returns from this function alone: `act` is skipped for a missing widget, but the
// calling test goes on.
void ActOn(const Object* widget, std::string_view name, void (*act)(Vec2)) {
    ASSERT_TRUE(widget && widget->Get<Widget>() && widget->Get<Widget>()->IsShown())
        << '"' << name << "\" is not on show";
    act(ScreenCentreOf(*widget));
}

// A function pointer carries no default arguments, so TouchAt itself doesn't fit ActOn's
// parameter.
void TouchWithFirstFinger(Vec2 screenPoint) { TouchAt(screenPoint); }

}  // namespace

Object* FindShownWidget(std::string_view nameOrText) {
    for (const Widget* widget : World::Current().FindAll<Widget>()) {
        const Label* label = widget->Owner().Get<Label>();
        const bool matches = widget->Owner().name == nameOrText || (label && label->text == nameOrText);
        if (matches && widget->IsShown()) return &widget->Owner();
    }
    return nullptr;
}

Vec2 ScreenCentreOf(const Object& widget) { return widget.Get<Widget>()->ScreenRect().Centre(); }

void TapKey(Key key) {
    // Press and release are both handed over before a frame runs; the two frames then play them
    // out.
    The<Input>().SetKey(key, true);
    The<Input>().SetKey(key, false);
    RunFrames(2);
}

void ClickAt(Vec2 screenPoint) {
    The<Input>().PlaceMouse(screenPoint);
    TapKey(Key::MouseLeft);
}

void TouchAt(Vec2 screenPoint, int finger) {
    The<Input>().PlaceFinger(finger, screenPoint);
    The<Input>().LiftFinger(finger);
    RunFrames(2);
}

void ClickWidget(const Object& widget) { ActOn(&widget, widget.name, ClickAt); }

void ClickWidget(std::string_view nameOrText) { ActOn(FindShownWidget(nameOrText), nameOrText, ClickAt); }

void TouchWidget(const Object& widget) { ActOn(&widget, widget.name, TouchWithFirstFinger); }

void TouchWidget(std::string_view nameOrText) { ActOn(FindShownWidget(nameOrText), nameOrText, TouchWithFirstFinger); }

void ClickGui(std::string_view text) {
    // What a list holds out of its view is first brought into it, a notch of the wheel at a time.
    for (int notch = 0; notch < 200; ++notch) {
        const std::vector<GuiItem>& shown = The<Gui>().Shown();
        const auto item = std::ranges::find(shown, text, [](const GuiItem& each) { return each.face.text; });
        if (item == shown.end()) break;
        const Rect area = item->area, view = item->clip;
        // Half a unit is allowed for rounding. With a view from 100 to 300, an item from 290 to
        // 310 counts as below and turns the wheel by -1.
        const bool above = area.y<view.y - 0.5f, below = area.y + area.height> view.y + view.height + 0.5f;
        if (!above && !below) return ClickAt(GuiToScreen(area.Centre()));
        // The pointer has to be over the list for the wheel to scroll it.
        The<Input>().PlaceMouse(GuiToScreen(view.Centre()));
        The<Input>().TurnWheel(above ? 1.f : -1.f);
        RunFrames(2);
    }
    FAIL() << '"' << text << "\" is not on show";
}

Vec2 GuiToScreen(Vec2 point) {
    // GUI heights count down from the top. At scale 2 on a screen 600 high, (10, 20) becomes (20,
    // 560).
    const Vec2 pixels = point * The<Gui>().Scale();
    return {pixels.x, ScreenSize().y - pixels.y};
}
