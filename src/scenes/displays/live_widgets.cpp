/*
 * Ties widgets to changing state by adding a LiveWidget that sets visibility or text from a
 * callback. The callbacks outlive the call that made them, so they should capture Refs or values,
 * not references to locals.
 */
#include <utility>

#include "interface/live_widget.h"
#include "scenes/displays/pieces.h"

using namespace Theme;

void ShowWhile(Object& widget, std::function<bool()> condition) {
    // An existing group is reused. Hiding goes through the group and not the object's switch,
    // because the condition must go on being checked for the widget to come back.
    const Ref<WidgetGroup> group = widget.Get<WidgetGroup>() ? widget.Get<WidgetGroup>() : &widget.Add<WidgetGroup>();
    group->SetShown(false);
    widget.Add<LiveWidget>([group, condition = std::move(condition)] { group->SetShown(condition()); });
}

void KeepReading(Label& label, std::function<std::string()> text) {
    label.Owner().Add<LiveWidget>([label = Ref(label), text = std::move(text)] { label->text = text(); });
}

Object& AddNotice(Object& parent, Anchoring place, Icon icon, std::function<std::string_view()> term) {
    constexpr float kIconRoom = 50, kEndRoom = 20;
    Object& pill = Panel(parent, place, kGlass, kRound);
    pill.name = "Notice";
    Image& picture = Picture(pill, CentredOn(Anchor::kLeft, {27, 0}, {28, 28}), icon, kAccent);
    const Ref<Label> label = Readout(pill, Filling(kIconRoom, 0, kEndRoom - 4, 0), "", {20, kText, false, Align::Left});
    ShowWhile(pill, [label, term = std::move(term), widget = Ref(pill.Get<Widget>())] {
        const std::string text = Translate(term());
        // The width is measured only when the text changes. The label's room ends up 4 wider than
        // the text: 50 + width + 20, less 50 and 16.
        if (std::exchange(label->text, text) != text) {
            widget->place.size.x = kIconRoom + MeasureText(text, label->style).x + kEndRoom;
        }
        return !text.empty();
    });
    // This is the icon's object, not the pill.
    return picture.Owner();
}
