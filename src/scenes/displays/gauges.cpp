/*
 * Draws the fuel gauge and the speedometer on a common dial, where a share from 0 to 1 of the
 * scale becomes an angle around the middle and 0.5 points straight up. Ticks, figures and the
 * speedometer's needle share kSweep, so they stay in line when it changes. The fuel needle is
 * handed to FuelIndicator, while a LiveWidget here turns the speedometer's.
 */
#include <cmath>

#include "interface/fuel_indicator.h"
#include "interface/live_widget.h"
#include "platform/vehicle.h"
#include "scenes/displays/pieces.h"

using namespace Theme;

namespace {

constexpr float kSweep = FuelIndicator::kSweep;
constexpr int kTopSpeed = 160, kSpeedStep = 20;  // km/h

/// A child that covers the dial and is turned so that its top points at that share of the scale.
Object& TurnedTo(Object& dial, float share) {
    Object& turned = NewWidget("Turned", dial);
    // Positive angles turn to the left: a share of 0 gives half the sweep to the left, 1 gives
    // half to the right.
    turned.SetLocalAngles({0, 0, kSweep * (0.5f - share)});
    return turned;
}

/// With a long tick at every other one of its `steps`; the first `warnings` ticks are red.
Object& NewDial(Object& parent, Anchoring place, int steps, int warnings) {
    Object& dial = Panel(parent, place, kGlass.WithOpacity(0.8f), kRound);
    dial.Get<Image>()->shape = {kRound, 2, kText.WithOpacity(0.3f)};
    // Both ends get a tick, so 8 steps make 9 ticks. With 2 warnings, ticks 0 and 1 are red, which
    // is up to an eighth of the scale.
    for (int tick = 0; tick <= steps; ++tick) {
        const Vec2 size = tick % 2 ? Vec2{2, 7} : Vec2{3, 12};
        Patch(TurnedTo(dial, static_cast<float>(tick) / steps), Pinned(Anchor::kTop, {0, -7}, size),
              tick < warnings ? kDanger : kText, 1);
    }
    return dial;
}

/// At an angle of 0 it rests at the start of the scale.
Object& AddNeedle(Object& dial) {
    // The turned parent holds the offset to the start of the scale, so the needle's own angle runs
    // from 0 down to -kSweep.
    Object& needle = NewWidget("Needle", TurnedTo(dial, 0));
    // It begins a little below the middle, which gives the needle a short tail behind the hub.
    Patch(needle, {.from = {0.5f, 0.44f}, .to = {0.5f, 0.9f}, .size = {4, 0}}, kAccent);
    Patch(dial, Pinned(Anchor::kCentre, {0, 0}, {16, 16}), kAccent);
    return needle;
}

}  // namespace

Object& BuildFuelGauge(Object& parent, Anchoring place) {
    Object& dial = NewDial(parent, place, 8, 2);
    dial.name = "Fuel gauge";
    Picture(dial, {.from = {0.39f, 0.1f}, .to = {0.61f, 0.32f}}, Icon::FuelPump);
    Readout(dial, CentredOn({0.28f, 0.42f}, {0, 0}, {20, 20}), "0", {15, kDanger, true});
    Readout(dial, CentredOn({0.72f, 0.42f}, {0, 0}, {20, 20}), "1", {15, kText, true});
    dial.Add<FuelIndicator>().fuelNeedle = AddNeedle(dial);
    return dial;
}

void BuildSpeedometer(Object& parent, Anchoring place, const Ref<Vehicle>& car) {
    // Two steps for each figure: 2 * 160 / 20 makes 16, so the long, even ticks stand at the
    // figures and the short ones halfway.
    Object& dial = NewDial(parent, place, 2 * kTopSpeed / kSpeedStep, 0);
    dial.name = "Speedometer";
    for (int speed = 0; speed <= kTopSpeed; speed += kSpeedStep) {
        // The angle counts clockwise from the top, hence sine for X and cosine for Y. At 80 km/h
        // it is 0, and the figure stands at {0.5, 0.825}, right above the middle.
        const float angle = glm::radians(kSweep * (static_cast<float>(speed) / kTopSpeed - 0.5f));
        const Vec2 point = Anchor::kCentre + Vec2(std::sin(angle), std::cos(angle)) * 0.325f;
        Readout(dial, CentredOn(point, {0, 0}, {34, 18}), std::to_string(speed), {14, kMutedText, true});
    }
    KeepReading(Readout(dial, CentredOn({0.5f, 0.22f}, {0, 0}, {64, 40}), "0", {36, kText, true}),
                [car] { return std::to_string(std::lround(car->Speed())); });
    Caption(dial, CentredOn({0.5f, 0.095f}, {0, 0}, {64, 18}), "km/h", {14, kMutedText});
    KeepReading(Readout(dial, CentredOn({0.5f, 0.66f}, {0, 0}, {40, 26}), "", {kBodySize, kAccent, true}), [car] {
        return !car->engineRunning ? "" : car->Gear() < 0 ? "R" : fmt::format("D{}", car->Gear());
    });
    // The needle is built once, as the capture is made. At 200 km/h the share would be 1.25;
    // clamping keeps the needle on the scale while the figure goes on rising.
    dial.Add<LiveWidget>([car, needle = Ref(AddNeedle(dial))] {
        needle->SetLocalAngles({0, 0, -kSweep * ClampShare(car->Speed() / kTopSpeed)});
    });
}
