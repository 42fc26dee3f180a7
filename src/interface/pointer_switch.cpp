/*
 * Sets the mouse's use every frame from two sources: a need, which wins, and the player's own
 * choice kept in freed_.
 */
#include "interface/pointer_switch.h"

#include "platform/input.h"
#include "platform/ui/widget.h"
#include "player/control_scheme.h"
#include "player/player_look.h"

void PointerSwitch::OnFrame() {
    Input& input = The<Input>();
    const bool needed = IsNeeded();
    if (needed || input.WasPressed(Key::MouseLeft)) {
        // Cleared while a window is open too, so that closing it gives the mouse back to looking.
        freed_ = false;
    } else if (input.WasPressed(Actions::kSwitchPointer.key)) {
        freed_ = !freed_;
    }
    input.mouseUse = needed || freed_ ? MouseUse::Widgets : MouseUse::Looking;
}

void PointerSwitch::OnRunningEnded() { The<Input>().mouseUse = MouseUse::Pointing; }

bool PointerSwitch::IsNeeded() const {
    const bool closeUp = look && !look->normal && !look->trailer;
    return closeUp || std::ranges::any_of(windows, [](const Widget* window) { return window && window->IsShown(); });
}
