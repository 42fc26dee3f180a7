/*
 * Derives the engine speed from the driven wheels and picks the gear from it. GearsShifting reads
 * the ratios afresh each step, so a swapped gearbox counts at once, then sets WheelRPM, CurrentRPM
 * and isRedlined before it shifts. The revs follow a shift only in the next step.
 */
#include "constructor/car_controller.h"

namespace Ostrel {
namespace {

constexpr std::array kDefaultRatios{3.6f, 1.9f, 1.4f, 0.9f, 0.6f};
constexpr float kDefaultFinalDrive = 4;
constexpr float kShiftJolt = 200;  ///< N·s, down on the engine.

}  // namespace

void CarController::GearsShifting() {
    ReadGearbox();
    const int gearCount = static_cast<int>(GearRatios.size());
    // ReadGearbox leaves at least two ratios, so the range is valid; a new gearbox may have fewer
    // gears than the last.
    CurrentGear = std::clamp(CurrentGear, 1, gearCount);

    WheelRPM = SlowestDrivenWheel();
    // With the default first gear, 200 wheel rpm gives 800 + 200 * 3.6 * 4 = 3680.
    CurrentRPM = IdleRpm + std::abs(WheelRPM) * GearRatios[CurrentGear - 1] * TopGear;
    isRedlined = CurrentRPM > MaxRpm;
    if (WheelRPM < 0) {
        CurrentGear = 1;
        return;
    }

    if (CurrentRPM > DecreaseGearRpm) RevsMoreThanDecrease = true;
    if (CurrentRPM > IncreaseGearRpm && CurrentGear < gearCount) ShiftUp();
    // Without the flag, a slow car would drop a gear every step until the revs recovered.
    if (CurrentRPM < DecreaseGearRpm && RevsMoreThanDecrease && CurrentGear > 1) {
        RevsMoreThanDecrease = false;
        --CurrentGear;
    }
}

void CarController::ReadGearbox() {
    const CarPart* gearbox = PartOf(ParamsKeeper->Engine.GearBox);
    if (gearbox && gearbox->GearRatios.size() >= 2) {
        GearRatios = gearbox->GearRatios;
        TopGear = gearbox->TopGear;
    } else {
        LogWarning("Gearbox not found. Gear ratios are set to default values.");
        GearRatios.assign(kDefaultRatios.begin(), kDefaultRatios.end());
        TopGear = kDefaultFinalDrive;
    }
}

float CarController::SlowestDrivenWheel() const {
    float slowest = 0;
    for (const aWheel& wheel : ParamsKeeper->Wheels) {
        if (!wheel.motor || !wheel.WheelCollider) continue;
        const float rpm = wheel.WheelCollider->Rpm();
        // The signs count: 50 and -10 give -10, which GearsShifting takes as reverse.
        slowest = slowest == 0 ? rpm : std::min(slowest, rpm);
    }
    return slowest;
}

void CarController::ShiftUp() {
    const auto spins = [](const aWheel& wheel) { return wheel.motor && wheel.Slides(wheel.wheelhit.slipAlong); };
    // Spinning wheels raise the revs without road speed, so they must not cause a shift.
    if (std::ranges::any_of(ParamsKeeper->Wheels, spins)) return;
    ++CurrentGear;
    if (const Object* engine = ParamsKeeper->Engine.EngineDummy) RB->KickAt(-kUp * kShiftJolt, engine->Position());
}

}  // namespace Ostrel
