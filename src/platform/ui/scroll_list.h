#pragma once

#include "platform/ui/control.h"
#include "platform/ui/widget.h"

/// A window on a taller widget, moved up and down by dragging and by the wheel. It clips its children, and takes over
/// the pointer from a control among them once it is dragged.
class ScrollList : public Control {
public:
    Ref<Widget> content;  ///< A child, placed Across it.
    Ref<Widget> thumb;    ///< Spans the share of its parent's height that is in view; hidden when all is.

    /// By canvas units; positive brings later content into view.
    void ScrollBy(float distance);

    bool ShowsState() const override { return false; }

private:
    void OnLateFrame() override;
    void OnPress(Vec2 point) override;
    void OnDrag(Vec2 point) override;

    float lastHeight_ = 0;
    float speed_ = 0;  ///< Canvas units a second: a flicked list coasts.
};
