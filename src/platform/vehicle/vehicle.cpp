/*
 * Runs a car's drivetrain once for each physics step and leaves the result as steering angles and
 * torques on its wheels. Within a step the order matters: the pedals choose the direction of
 * travel, the gearbox reads the new throttle, the engine follows the gear, and only then is the
 * torque worked out and shared between the axles. The stages pass their results on through gear_,
 * throttle_, brake_, rpm_ and shiftingLeft_, which last from step to step.
 */
#include "platform/vehicle/vehicle.h"

#include "platform/vehicle/driver.h"

namespace {

constexpr float kKmhPerMs = 3.6f;
constexpr float kCrankingTime = 0.8f, kShiftingTime = 0.2f;  // s
constexpr float kStandstill = 0.4f;                          // m/s
constexpr float kFastestReverse = 25;                        // km/h
constexpr float kLimiterBand = 3;                            // km/h over which the torque fades at a speed limit.
constexpr float kEfficiency = 0.9f;
constexpr float kIdleFuelShare = 0.08f;
constexpr float kRollingDrag = 0.12f, kEngineDrag = 0.6f;  // m/s²
constexpr float kHoldingTorque = 4000;                     // N·m on each wheel.
constexpr float kPedalSpeed = 5;                           // Full strokes a second.
constexpr float kSteeringSpeed = 3, kCentringSpeed = 5;    // Full locks a second.
constexpr float kSlipAllowance = 1.4f;                     // Degrees of lock that the front tyres' slip uses up.

/// The torque that a tyre can take and still grip, with something in hand for cornering: this is what keeps the wheels
/// from spinning and locking.
float TorqueWithinGrip(const RoadWheel& wheel, float share) {
    const WheelContact contact = wheel.Contact();
    // Sideways slip equal to peakSlip counts as 0.5 and leaves 1 - 0.85 * 0.5 = 0.575 of the
    // torque. However far the tyre slips, 0.15 remains.
    const float cornering = ClampShare(std::abs(contact.slipAcross) / (2 * wheel.sidewaysGrip.peakSlip));
    const float slipping = ClampShare(std::abs(contact.slipAlong) / wheel.forwardGrip.slidingSlip);
    return contact.load * wheel.forwardGrip.peakGrip * wheel.radius * share *
           (1 - 0.85f * std::max(cornering, slipping));
}

}  // namespace

void Vehicle::StartEngine() {
    if (engineRunning) return;
    // RunEngine cancels cranking while fuelInput is 0, so the feed has to be opened before the
    // timer starts.
    fuelInput = 1;
    crankingLeft_ = kCrankingTime;
}

float Vehicle::Speed() const { return Body() ? glm::length(Body()->Velocity()) * kKmhPerMs : 0; }

float Vehicle::ForwardSpeed() const { return glm::dot(Body()->Velocity(), Owner().Forward()); }

float Vehicle::Skid() const {
    float skid = 0;
    for (const RoadWheel* wheel : {front.left, front.right, rear.left, rear.right}) {
        if (!wheel) continue;
        skid = std::max({skid, std::abs(wheel->Contact().slipAlong), std::abs(wheel->Contact().slipAcross)});
    }
    return skid;
}

void Vehicle::OnStep() {
    // The helpers below use the body and all four wheels without checking them again.
    if (!Body() || !front.left || !front.right || !rear.left || !rear.right) return;
    const bool driven = controllable && The<Driver>().PlayerVehicle() == this;
    const DrivingInput input = driven ? The<Driver>().Controls() : DrivingInput{};

    WorkPedals(input);
    // This has to follow WorkPedals, which lets the brake up when there is no input. Below the
    // standstill speed the parked state takes over.
    if (!driven && Speed() > kStandstill * kKmhPerMs) brake_ = 1;
    Steer(input.steering);
    ShiftGears();
    RunEngine();

    const float torque = WheelTorque() / (front.driven && rear.driven ? 4 : 2);
    // A car that has come to rest without drive is held, so it doesn't creep down a slope. Any
    // drive torque frees it again, unless the handbrake is on.
    const bool parked = std::abs(ForwardSpeed()) < kStandstill && (torque == 0 || input.handbrake);
    WorkAxle(front, torque, parked);
    WorkAxle(rear, torque, parked || input.handbrake);
    if (Body()->IsAsleep()) return;
    ResistRoll(front);
    ResistRoll(rear);
    if (!parked) Body()->Push(-Body()->Velocity() * glm::length(Body()->Velocity()) * airDrag);
}

void Vehicle::WorkPedals(const DrivingInput& input) {
    const float speed = ForwardSpeed(), wish = input.forward - input.backward;
    // The same key first brakes and then reverses: at 10 m/s it works the brake, and below 0.4 m/s
    // the gear flips and it becomes the accelerator. A car already rolling backward flips at once.
    const bool reverses = gear_ > 0 && wish < 0 && speed < kStandstill;
    const bool setsOff = gear_ < 0 && wish > 0 && speed > -kStandstill;
    if (reverses || setsOff) {
        gear_ = reverses ? -1 : 1;
        shiftingLeft_ = kShiftingTime;
    }
    // A pedal takes a fifth of a second to go down but comes up at once, because min picks the
    // smaller wanted value.
    const auto press = [](float& pedal, float wanted) { pedal = std::min(pedal + kPedalSpeed * kStepTime, wanted); };
    // The brake is worked first because the throttle depends on it: with both keys held, the brake
    // wins.
    press(brake_, gear_ > 0 ? input.backward : input.forward);
    press(throttle_, brake_ > 0 ? 0 : gear_ > 0 ? input.forward : input.backward);
}

void Vehicle::Steer(float steering) {
    // Swinging from 0.5 to -1 counts as centring until the wheel passes the middle, and then slows
    // to the steering speed.
    const bool centring = std::abs(steering) < std::abs(steering_) || steering * steering_ < 0;
    steering_ = Approach(steering_, steering, (centring ? kCentringSpeed : kSteeringSpeed) * kStepTime);
    const float wheelbase = glm::distance(front.left->Owner().Position(), rear.left->Owner().Position());
    const float speed = ForwardSpeed();
    // This is the angle whose turning circle asks for the cornering acceleration. With a 2.5 m
    // wheelbase and cornering 8, 20 m/s gives atan(20 / 400), about 2.9 degrees, plus the
    // allowance. Near standstill it approaches 90, so fullLock decides.
    const float lock = glm::degrees(std::atan2(wheelbase * cornering, speed * speed)) + kSlipAllowance;
    const float angle = steering_ * std::min(lock, fullLock);

    // The inner wheel turns further, so that both roll about the same centre.
    const float track = glm::distance(front.left->Owner().Position(), front.right->Owner().Position());
    // For 30 degrees, a 2.5 m wheelbase and a 1.5 m track, ahead is 1.44 and aside 0.43, which
    // gives about 26 degrees on the left wheel and 35 on the right. A left turn makes aside
    // negative and swaps the roles.
    const float ahead = wheelbase * std::tan(glm::radians(angle)),
                aside = ahead * track / 2 / std::max(wheelbase, 0.1f);
    front.left->steerDegrees = glm::degrees(std::atan2(ahead, wheelbase + aside));
    front.right->steerDegrees = glm::degrees(std::atan2(ahead, wheelbase - aside));
}

// Engine turns for each turn of the wheels. The top gear reaches the top speed a little short of the highest rpm.
float Vehicle::Ratio(int gear) const {
    // The gears are spaced by equal factors of speed. With the default values the first reaches 45
    // km/h at the highest rpm, the fifth about 131 and the third about 77. The max keeps the top
    // gear from being shorter than the first.
    const float lastGearSpeed = std::max(topSpeed / 0.88f, firstGearSpeed);
    const float share = gear > 1 ? static_cast<float>(gear - 1) / static_cast<float>(gearCount - 1) : 0;
    const float speed = firstGearSpeed * std::pow(lastGearSpeed / firstGearSpeed, share) / kKmhPerMs;
    return highestRpm * kPi / 30 * rear.left->radius / speed;
}

float Vehicle::EngineRpmIn(int gear) const {
    const Axle& axle = rear.driven ? rear : front;
    return std::abs(axle.left->Rpm() + axle.right->Rpm()) / 2 * Ratio(gear);
}

// Pressed hard, it holds each gear longer.
void Vehicle::ShiftGears() {
    shiftingLeft_ = std::max(shiftingLeft_ - kStepTime, 0.f);
    if (gear_ < 0 || shiftingLeft_ > 0) return;
    // At 6000 highest rpm it shifts up above 3600 to 5520, depending on the throttle. The shift
    // down tests the rpm that the lower gear would have against lower limits, so at the same
    // throttle a fresh upshift isn't undone at once.
    if (gear_ < gearCount && throttle_ > 0 && EngineRpmIn(gear_) > highestRpm * Blend(0.6f, 0.92f, throttle_)) {
        ++gear_;
        shiftingLeft_ = kShiftingTime;
    } else if (gear_ > 1 && EngineRpmIn(gear_ - 1) < highestRpm * Blend(0.45f, 0.72f, throttle_)) {
        --gear_;
    }
}

void Vehicle::RunEngine() {
    // The checks that follow can stop the engine in this same step, so cranking on an empty tank
    // never leaves it running.
    if (IsCranking() && (crankingLeft_ -= kStepTime) <= 0) engineRunning = true;
    if (fuelInput <= 0) crankingLeft_ = 0;
    if (fuel <= 0 || fuelInput <= 0) engineRunning = false;

    // Below the engine speed that the pedal asks for, the clutch slips.
    const float slipping = Blend(idleRpm, peakTorqueRpm * 0.7f, throttle_);
    const float wanted = engineRunning ? std::min(std::max(EngineRpmIn(gear_), slipping), highestRpm) : 0;
    // With the default 6000 highest rpm, the engine speed moves by at most 9000 rpm a second, and
    // a stopped engine runs down at the same rate.
    rpm_ = Approach(rpm_, wanted, 1.5f * highestRpm * kStepTime);
    if (!engineRunning) return;
    fuel = std::max(fuel - fuelUse * Blend(kIdleFuelShare, 1.f, throttle_ * rpm_ / highestRpm) * kStepTime, 0.f);
}

float Vehicle::WheelTorque() const {
    if (!engineRunning || shiftingLeft_ > 0) return 0;
    const float offPeak = (rpm_ - peakTorqueRpm) / highestRpm;
    const float torque = peakTorque * std::max(1 - 1.2f * offPeak * offPeak, 0.3f) * throttle_ * fuelInput;
    const float limit = gear_ < 0 ? kFastestReverse : topSpeed;
    // Torque is full until 2.1 km/h below the limit, 0.3 of it at the limit and none from 0.9 km/h
    // above. The next line fades it likewise over the last 3% of the rpm range.
    const float belowLimit = ClampShare((limit - Speed()) / kLimiterBand + 0.3f);
    const float belowRedLine = ClampShare((highestRpm - EngineRpmIn(gear_)) / (0.03f * highestRpm));
    return torque * std::min(belowLimit, belowRedLine) * Ratio(gear_) * kEfficiency * (gear_ < 0 ? -1.f : 1.f);
}

void Vehicle::WorkAxle(const Axle& axle, float driveTorque, bool held) {
    const float drag = kRollingDrag + (engineRunning && throttle_ == 0 ? kEngineDrag : 0);
    for (RoadWheel* wheel : {axle.left, axle.right}) {
        // For 1000 kg, a 0.3 m radius and a share of 0.5 this is 75 N·m; four such wheels push
        // with 1000 N, which slows the car by 1 m/s².
        const float slowing = Body()->mass * wheel->radius / 2 * axle.brakeShare;  // N·m for each m/s².
        const float mostDrive = TorqueWithinGrip(*wheel, 0.85f);
        wheel->drivingTorque = axle.driven && !held ? std::clamp(driveTorque, -mostDrive, mostDrive) : 0;
        // The rear tyres may use less of their grip for braking, so they keep more to hold the
        // tail in line.
        const float mostBrake = TorqueWithinGrip(*wheel, &axle == &front ? 0.95f : 0.7f);
        wheel->brakingTorque = held ? kHoldingTorque : slowing * drag + std::min(slowing * braking * brake_, mostBrake);
    }
}

void Vehicle::ResistRoll(const Axle& axle) {
    if (!axle.left->TouchesGround() || !axle.right->TouchesGround() || Speed() < kStandstill * kKmhPerMs) return;
    // When the left side is pressed down, the right wheel extends further. A difference of 0.05 m
    // at 8000 N per metre lifts the left by 400 N and pushes the right down as much, so the car is
    // turned upright without being raised.
    const Vec3 force = Owner().Up() * (axle.right->Extension() - axle.left->Extension()) * axle.antiRoll;
    Body()->PushAt(force, axle.left->Owner().Position());
    Body()->PushAt(-force, axle.right->Owner().Position());
}
