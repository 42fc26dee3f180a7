/*
 * Dragging, coasting and outside callers all move the content through ScrollBy, which keeps the
 * offset in range and refits the thumb. OnDrag measures the speed that OnLateFrame spends once the
 * press ends.
 */
#include "platform/ui/scroll_list.h"

#include <cmath>

namespace {

constexpr float kCoastingTime = 0.25f;  ///< Seconds in which a flicked list loses two thirds of its speed.
constexpr float kSlowest = 5;           ///< Canvas units a second.

}  // namespace

void ScrollList::ScrollBy(float distance) {
    if (!content) return;
    const float view = Area().height;
    const float whole = std::max(content->CanvasRect().height, view);
    float& scrolled = content->place.position.y;
    // A view of 100 on content of 300 allows 0 to 200; shorter content allows only 0.
    scrolled = std::clamp(scrolled + distance, 0.f, whole - view);
    if (!thumb) return;
    thumb->Owner().SetSwitchedOn(whole > view);
    thumb->place.to.y = 1 - scrolled / whole;
    thumb->place.from.y = 1 - (scrolled + view) / whole;
}

void ScrollList::OnLateFrame() {
    if (IsPressed()) return;
    speed_ = std::abs(speed_) < kSlowest ? 0 : speed_ * std::exp(-FrameTime() / kCoastingTime);
    ScrollBy(speed_ * FrameTime());
}

void ScrollList::OnPress(Vec2 point) {
    lastHeight_ = point.y;
    speed_ = 0;
}

void ScrollList::OnDrag(Vec2 point) {
    const float moved = point.y - std::exchange(lastHeight_, point.y);
    ScrollBy(moved);
    // A mouse held still drags by 0 each frame and halves the speed, so a pause before letting go
    // stops the coasting.
    if (FrameTime() > 0) speed_ = Blend(speed_, moved / FrameTime(), 0.5f);
}
