/*
 * Answers a completed click: a tab first moves the selected mark to itself, then the handler runs,
 * so it already sees the new selection.
 */
#include "platform/ui/button.h"

void Button::Select() {
    if (!Owner().Parent()) return;
    for (const Object* sibling : Owner().Parent()->Children()) {
        Button* button = sibling->Get<Button>();
        if (button && button->selectedMark) button->selectedMark->SetSwitchedOn(button == this);
    }
}

void Button::OnRelease(bool completed) {
    if (!completed) return;
    if (selectedMark) Select();
    // A copy, since a handler may replace itself.
    if (const auto handler = onClick) handler();
}
