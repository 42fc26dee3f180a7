/*
 * Derives the height of the supports from the lift's state, which the buttons change while
 * pressed. A press only alters the state; the lift's own frame update then moves the supports.
 */
#include "assembly/lift.h"

namespace {

constexpr float kTravelPerSecond = 0.06f;
/// The most a support moves in one frame, which in practice is any distance.
constexpr float kMaxStep = 999;

}  // namespace

void Lift::OnFrame() {
    if (State <= 0) {
        currentY = minY;
    } else if (State >= 1) {
        currentY = maxY;
    } else {
        // With limits of 0 and 2 metres and the default state range, a state of 0.25 gives 0.5
        // metres.
        currentY = minY + (State - stateMin) / (stateMax - stateMin) * (maxY - minY);
    }
    MoveLiftingSuports();
}

void Lift::MoveLiftingSuports() {
    for (Object* support : liftingSupports) {
        const Vec3 position = support->LocalPosition();
        if (position.y == currentY) continue;
        support->SetLocalPosition({position.x, Approach(position.y, currentY, kMaxStep), position.z});
    }
}

void LiftButtons::PressButton() {
    // Scaled by frame time, so the full travel takes about 17 seconds at any frame rate.
    const float step = kTravelPerSecond * FrameTime();
    if (buttonType == ButtonType::UpButton && lift->State < 1) lift->State += step;
    if (buttonType == ButtonType::DownButton && lift->State > 0) lift->State -= step;
}

float LiftButtons::StepHeight() const { return kTravelPerSecond * FrameTime() * std::abs(lift->maxY - lift->minY); }
