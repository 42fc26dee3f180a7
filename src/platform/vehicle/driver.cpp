/*
 * Turns held keys or on-screen buttons into a DrivingInput whenever a vehicle asks, so that the
 * car never has to know which scheme is in use.
 */
#include "platform/vehicle/driver.h"

#include "platform/input.h"
#include "platform/vehicle/vehicle_camera.h"

VehicleCamera* Driver::ActiveCamera() const { return camera_; }

DrivingInput Driver::Controls() const {
    if (scheme == DrivingScheme::Keyboard) {
        const Input& input = The<Input>();
        // One axis works both pedals: -0.4 gives forward 0 and backward 0.4.
        const float pedals = input.Axis("Vertical");
        return {input.Axis("Horizontal"), ClampShare(pedals), ClampShare(-pedals), input.IsHeld(handbrakeKey)};
    }
    const auto held = [](std::string_view button) { return The<ScreenControls>().IsHeld(button) ? 1.f : 0.f; };
    return {held(DrivingButtons::kRight) - held(DrivingButtons::kLeft), held(DrivingButtons::kThrottle),
            held(DrivingButtons::kBrake), held(DrivingButtons::kHandbrake) > 0};
}
