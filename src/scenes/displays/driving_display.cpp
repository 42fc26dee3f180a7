/*
 * Fills the driving canvas with the dials, a notice of why the car will not move, and the driving
 * actions. The layout is settled once, by the control scheme, while the car's state is read by
 * callbacks through a Ref. A change of engine, fuel or lock therefore needs no call into this
 * code.
 */
#include "assembly/car_system.h"
#include "interface/fuel_indicator.h"
#include "interface/live_widget.h"
#include "platform/vehicle.h"
#include "scenes/displays/action_buttons.h"
#include "scenes/displays/pieces.h"

using namespace Theme;

namespace {

/// Why the car will not move; empty when it will.
std::string_view Hindrance(const Vehicle& car) {
    // The order of the checks decides which reason is shown when several hold: with an empty tank
    // and the engine off, the notice names the tank. A car without a CarSystem skips the check for
    // parts.
    const CarSystem* assembly = car.Owner().Get<CarSystem>();
    if (assembly && !assembly->resolutionStartEngine) return "The engine needs more parts before it can start";
    if (car.fuel <= 0) return "The tank is empty";
    // A cranking engine does not count as off, so the player is not told to turn the ignition
    // while doing so.
    if (!car.engineRunning && !car.IsCranking()) return "The engine is off: turn the ignition";
    return car.controllable ? "" : "The controls are locked";
}

// For touch only: on the desktop List would add four rows to the legend, where the single "WASD"
// row stands for them.
void AddWheelAndPedals(ActionButtons& buttons) {
    using namespace DrivingButtons;
    // The pair spans 28 to 180 and 204 to 356 from the left edge, which leaves 24 between the
    // buttons.
    buttons.List({{kLeft}, "", Icon::ChevronLeft, {104, 116}, 152});
    buttons.List({{DrivingButtons::kRight}, "", Icon::ChevronRight, {280, 116}, 152});
    buttons.List({{kThrottle}, "Accelerate", Icon::DoubleUp, {-108, 132}, 164, Tone::Primary});
    buttons.List({{kBrake}, "Brake, reverse", Icon::DoubleDown, {-286, 112}, 136});
}

/// The icon is green while `isOn`.
void LightWhile(const ActionWidget& button, std::function<bool()> isOn) {
    button.group.Owner().Add<LiveWidget>(
        [icon = Ref(button.icon), isOn = std::move(isOn)] { icon->colour = isOn() ? kGood : kText; });
}

}  // namespace

void BuildDrivingDisplay(DisplayWork& work) {
    Object& display = work.driving;
    const Ref<Vehicle> car = work.car;

    // On the desktop the dials stand clear of the car; by touch, the corners belong to the thumbs.
    const Vec2 corner = work.ByScheme(Anchor::kBottom, Anchor::kBottomRight);
    // ByScheme takes the touch value first. By touch the speedometer spans -28 to 148 from the
    // middle and the fuel gauge -158 to -38, so 10 stay free between them; a change to one size or
    // offset has to allow for the other.
    BuildSpeedometer(display,
                     Pinned(corner, {work.ByScheme(60.f, -kMargin), kMargin}, Vec2(work.ByScheme(176.f, 200.f))), car);
    // The gauge is built without a car, so its indicator is given one here.
    BuildFuelGauge(display, Pinned(corner, {work.ByScheme(-98.f, -226.f), kMargin}, {120, 120}))
        .Get<FuelIndicator>()
        ->car = car;
    // The width starts at 0, and AddNotice sets it to fit the text.
    AddNotice(display, Pinned(Anchor::kTop, {0, -52}, {0, 44}), Icon::Warning, [car] { return Hindrance(*car); });

    ActionButtons buttons(display, work.touch);
    if (work.touch) AddWheelAndPedals(buttons);
    buttons.Explain("WASD", "Drive");
    buttons.List({Actions::kHandbrake, "Handbrake", Icon::Parking, {-230, 280}, 92});
    LightWhile(buttons.List({Actions::kIgnition, "Ignition", Icon::Power, {-72, 330}, 92}),
               [car] { return car->engineRunning; });
    LightWhile(buttons.List({Actions::kDrivingControl, "Controls", Icon::Lock, {-72, 462}, 92}),
               [car] { return car->controllable; });
    buttons.List({Actions::kChangeView, "Camera", Icon::Camera, {72, 300}, 92});
    buttons.List({Actions::kGetInOrOut, "Get out", Icon::Exit, {72, 432}, 92});
    buttons.Explain(Actions::kSwitchPointer, "Pointer");
}
