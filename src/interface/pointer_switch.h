#pragma once

#include "platform/scene.h"

class PlayerLook;
class Widget;

/// In the desktop scheme, decides whether the mouse turns the view or works the widgets. Tab switches between the two,
/// and the mouse is free by itself in the bolt close-up and while a window is open.
class PointerSwitch : public Component {
public:
    Ref<PlayerLook> look;
    Refs<Widget> windows;

    /// Until Tab, or a click beside the widgets.
    void Free() { freed_ = true; }

private:
    void OnFrame() override;
    void OnRunningEnded() override;

    bool IsNeeded() const;

    bool freed_ = false;
};
