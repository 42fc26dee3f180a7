/*
 * Drives the finished car with simulated keys and checks its gears, torques, lamps, sounds and the
 * parts that move along. Race brings the car to the track and lets it settle; the tests then hold
 * keys and run frames until a condition holds or the time is up. Corner numbers index
 * record->Wheels, with 0 and 1 in front and 2 and 3 behind. A key stays down until it is released,
 * so a test that goes from throttle to brake lets go of the first key itself.
 */
#include "constructor/kit_garage.h"

namespace Kit {
namespace {

class Driving : public KitGarage {
protected:
    static void Hold(Key key, bool down = true) { The<Input>().SetKey(key, down); }

    // Needs a complete car, since the click is refused otherwise. A failed ASSERT_EQ here leaves
    // only Race, not the test that called it.
    void Race() {
        ClickGui("RACE!");
        ASSERT_EQ(core->gameMode, CarConstructorCore::GameMode::Driving);
        RunSeconds(0.5f);
    }

    /// Runs frames until `done`, for at most `seconds`, and notes each gear that the car is in.
    bool DriveUntil(const std::function<bool()>& done, float seconds) {
        return RunUntil(
            [&] {
                // A gear is noted only when it differs from the last one, so frames in 1, 1, 2, 2,
                // 3 give 1, 2, 3. This runs before done, so the gear that ends the drive is listed
                // too.
                if (gears.empty() || gears.back() != controller->CurrentGear) gears.push_back(controller->CurrentGear);
                return done();
            },
            seconds);
    }

    /// Along the car's nose, m/s.
    float Pace() const { return glm::dot(car->Get<RigidBody>()->Velocity(), car->Forward()); }
    // True only with both lamps of the pair on.
    bool Lit(const Ref<Object> (&lamps)[2]) const { return lamps[0]->IsActive() && lamps[1]->IsActive(); }
    RoadWheel& Collider(int corner) { return *record->Wheels[corner].WheelCollider; }

    std::vector<int> gears;
};

/// Each change of gear is by one.
MATCHER(ShiftsOneAtATime, "") {
    // Starts at 1 so that each gear has one before it; a list of none or one passes.
    for (std::size_t i = 1; i < arg.size(); ++i) {
        if (std::abs(arg[i] - arg[i - 1]) != 1) return false;
    }
    return true;
}

TEST_F(Driving, CarPullsAwayShiftsUpBrakesShiftsDownAndBacksUp) {
    Race();
    EXPECT_THAT(car->Position(), IsNear(raceTrackPoint->Position(), 0.1f));
    EXPECT_EQ(controller->CurrentGear, 1);

    Hold(Key::W);
    ASSERT_TRUE(DriveUntil([&] { return controller->CurrentGear == 3; }, 15));
    EXPECT_THAT(gears, testing::ElementsAre(1, 2, 3));
    EXPECT_GT(record->Speed, 40);
    EXPECT_GT(Collider(0).drivingTorque, 0);
    EXPECT_EQ(Collider(2).drivingTorque, 0) << "the block drives the front";
    EXPECT_FALSE(Lit(stopLamps) || Lit(reverseLamps));
    EXPECT_TRUE(engineSound->IsPlaying());
    EXPECT_GT(engineSound->pitch, 0.5f);

    Hold(Key::W, false);
    Hold(Key::S);
    RunFrames(3);
    EXPECT_TRUE(Lit(stopLamps));
    for (int corner = 0; corner < 4; ++corner) EXPECT_FLOAT_EQ(Collider(corner).brakingTorque, 500);
    const int topGear = controller->CurrentGear;
    // Cleared so that the list holds the way down alone, without the shifts up.
    gears.clear();
    ASSERT_TRUE(DriveUntil([&] { return record->Speed < 1; }, 15));
    EXPECT_THAT(gears, ShiftsOneAtATime());
    EXPECT_LT(gears.back(), topGear);

    // S is still held from the braking above. Below, the sign of Pace tells that the car goes
    // backwards, which the gear cannot, as it reads 1.
    ASSERT_TRUE(RunUntil([&] { return Lit(reverseLamps); }, 5)) << "pulling back at a standstill reverses";
    RunSeconds(1);
    EXPECT_LT(Pace(), -0.5f);
    EXPECT_EQ(controller->CurrentGear, 1);
    EXPECT_FALSE(Lit(stopLamps));
}

TEST_F(Driving, SteeringTurnsTheFrontWheelsAndTheHandbrakeLocksTheRear) {
    Race();
    Hold(Key::D);
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(Collider(0).steerDegrees, 25);
    EXPECT_FLOAT_EQ(Collider(1).steerDegrees, 25);
    EXPECT_EQ(Collider(2).steerDegrees, 0);
    Hold(Key::D, false);

    Hold(Key::W);
    ASSERT_TRUE(RunUntil([&] { return record->Speed > 30; }, 10));
    Hold(Key::W, false);
    Hold(Key::Space);
    RunFrames(2);
    for (const int rear : {2, 3}) {
        // Ten times the 500 that the foot brake gives each wheel, and S is not pressed here.
        EXPECT_FLOAT_EQ(Collider(rear).brakingTorque, 10 * 500);
        EXPECT_FLOAT_EQ(Collider(rear).sidewaysGrip.stiffness, 0.8f);
    }
    EXPECT_FLOAT_EQ(Collider(0).sidewaysGrip.stiffness, 1);
    EXPECT_TRUE(RunUntil([&] { return skidSound->IsPlaying(); }, 1)) << "locked wheels slide";
    const aWheel& rear = record->Wheels[2];
    EXPECT_TRUE(rear.SkidParticle && rear.SkidParticle->IsPlaying());

    Hold(Key::Space, false);
    RunFrames(2);
    EXPECT_FLOAT_EQ(Collider(2).sidewaysGrip.stiffness, 1) << "back to its grip as authored";
}

TEST_F(Driving, MountedPartsFollowTheWheelsAndTheEngine) {
    CarPart& crankshaft = EnginePartOf(EngineKind::Crankshaft);
    const Quat still = crankshaft.Owner().LocalRotation();
    RunSeconds(1);
    EXPECT_EQ(crankshaft.Owner().LocalRotation(), still) << "the engine is off in the garage";
    const aWheel& front = WheelAt(Corner::FrontLeft);
    EXPECT_NEAR(front.Hub->Position().y, front.WCPosition.y, 1e-3f) << "the hub rides on the wheel";
    EXPECT_NEAR(front.Absorber->LocalScale().z, 1, 0.02f) << "at rest the absorber has its own length";

    Race();
    Hold(Key::D);
    RunSeconds(0.5f);
    EXPECT_NE(crankshaft.Owner().LocalRotation(), still);
    // The steering wheel turns five times as far as the road wheels: 125 degrees for 25.
    EXPECT_NEAR(record->Body.SteeringWheelDummy->LocalAngles().z, 5 * 25, 1e-3f);
    EXPECT_NEAR(front.Hub->LocalAngles().y, 25, 1e-3f);
    EXPECT_THAT(front.BrakeDisk->Forward(), IsNear(front.WCRotationHolder->Forward()))
        << "the disk turns with its wheel";
    EXPECT_THAT(front.BrakeDisk->Up(), IsNear(front.WCRotationHolder->Up()));
}

TEST_F(Driving, GearBeyondTheRatiosInUseIsClamped) {
    Race();
    Hold(Key::W);
    ASSERT_TRUE(DriveUntil([&] { return controller->CurrentGear == 3; }, 15));
    // The ratios are cut to two while the car is in gear 3. TopGear is left at 4, so the length of
    // the list sets the limit.
    EnginePartOf(EngineKind::GearBox).GearRatios = {3.6f, 1.9f};
    RunFrames();
    EXPECT_EQ(controller->CurrentGear, 2);
    EXPECT_GT(controller->CurrentRPM, controller->IdleRpm);
    EXPECT_LT(controller->CurrentRPM, 2 * controller->MaxRpm);
    RunSeconds(1);
    EXPECT_EQ(controller->CurrentGear, 2);
}

TEST_F(Driving, EngineTurnedOffInAWheelspinLeavesTheCarParked) {
    block->AddingPower = 3000;  // Enough to spin the wheels into the limiter.
    Race();
    Hold(Key::W);
    ASSERT_TRUE(RunUntil([&] { return controller->CurrentRPM > controller->MaxRpm && skidSound->IsPlaying(); }, 5));

    // The throttle is still down when the engine is turned off, so nothing winds down by itself
    // first.
    ClickGui("Back to garage");
    Hold(Key::W, false);
    RunSeconds(0.1f);
    EXPECT_FALSE(record->Engine.IsEngineWorking);
    EXPECT_EQ(controller->CurrentGear, 1);
    EXPECT_EQ(controller->CurrentRPM, 0);
    EXPECT_FALSE(skidSound->IsPlaying() || engineSound->IsPlaying());
    for (const aWheel& wheel : record->Wheels) EXPECT_FALSE(wheel.SkidParticle && wheel.SkidParticle->IsPlaying());

    // Two seconds are enough for any leftover torque to show as movement.
    RunSeconds(2);
    for (int corner = 0; corner < 4; ++corner) EXPECT_EQ(Collider(corner).drivingTorque, 0) << corner;
    // Only the distance along the ground counts; settling on the springs moves the car in y.
    const Vec3 drift = car->Position() - garagePoint->Position();
    EXPECT_LT(glm::length(Vec2(drift.x, drift.z)), 0.05f) << "it stays in the garage";
}

}  // namespace
}  // namespace Kit
