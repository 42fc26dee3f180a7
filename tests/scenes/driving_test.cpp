/*
 * Drives cars and a trailer through simulated scenes by way of the keys and touch buttons and
 * checks what comes of it: speeds, heights, wheel turns, lamps, sounds and camera places. The
 * tests share a fixture that holds the car and its rig; Build parks the car and fills its tank,
 * and GetIn then frees the body, registers the vehicle with the driver and starts the engine. Keys
 * stay as the last Press left them, so what a helper held goes on acting after it returns. The
 * towing tests find a loaded trailer behind the car when their bodies begin. Speed() is in km/h,
 * body velocities are in m/s.
 */
#include "scenes/driving/driving.h"

#include "platform/input.h"
#include "platform/rendering.h"
#include "support/physics_test.h"
#include "workshop/cargo.h"
#include "workshop/trailer_script.h"
#include "workshop/vekra_truck_trailer.h"

namespace {

// A point in the car's own space, taken to the world by PointToWorld. The collider that Build adds
// is 4 m long and ends at z = -2, so the hitch stands 0.2 m behind it.
constexpr Vec3 kHitch{0, kHitchHeight, -2.2f};

class Driving : public PhysicsTest {
protected:
    /// Parked at the origin, with a full tank.
    void Build(DrivingDescription description = SaloonDriving(), Vec3 angles = kZero) {
        world->Author([&] {
            car = NewObject("Car", nullptr, Above(kZero), angles);
            car->Add<ColliderBox>(Vec3(1.6f, 1, 4), kUp * 0.75f);
            // The front left wheel: half the track to the left, half the wheelbase ahead, its hub
            // one radius up. It has to exist before the rig is added, because the description
            // carries the reference to it.
            wheelModel =
                NewObject("Wheel", car, {-description.track / 2, description.wheelRadius, description.wheelbase / 2});
            description.wheelModels[0] = {wheelModel};
            description.lamps = {{.position = {0.5f, 0.7f, -2}},
                                 {.kind = VehicleLamp::Kind::Reverse, .position = {-0.5f, 0.7f, -2}}};
            rig = AddDrivingRig(*car, description);
        });
        rig.wheelColliders->SetSwitchedOn(true);
        rig.vehicle->fuel = rig.vehicle->tankCapacity;
        // Lets go of keys that an earlier run in the same test may have left held, then gives the
        // car a second to settle on its wheels.
        Press({});
        RunSeconds(1);
    }
    /// Takes the wheel and turns the key, without waiting for the engine to run.
    void TurnTheKey() {
        // Without this the body could not answer to its wheels, however much the engine pulls.
        rig.body->frozen = Frozen::Nothing;
        The<Driver>().Register(*rig.vehicle);
        rig.vehicle->controllable = true;
        rig.vehicle->StartEngine();
    }
    // For tests that need a running engine. Those that watch the starter call TurnTheKey alone, as
    // the second spent here would use up the cranking.
    void GetIn() {
        TurnTheKey();
        RunSeconds(1);
    }
    void StartAnew(const DrivingDescription& description) {
        // The old floor and car do not outlive the restart, so both are made again; Build then
        // points car, wheelModel and rig at the new objects.
        Restart();
        LayFloor();
        Build(description);
        GetIn();
    }

    /// Holds these keys and no other.
    static void Press(std::initializer_list<Key> keys) {
        // Sets all five keys each time, so those not named are released. A key outside this list,
        // such as Q, is neither pressed nor released.
        for (const Key key : {Key::W, Key::A, Key::S, Key::D, Key::Space}) {
            The<Input>().SetKey(key, std::ranges::find(keys, key) != keys.end());
        }
    }
    float Speed() const { return rig.vehicle->Speed(); }
    bool Lit(VehicleLamp::Kind kind) const {
        // The first lamp of the kind decides. A car with no such lamp counts as unlit.
        for (const VehicleLamp* lamp : car->GetAllBelow<VehicleLamp>()) {
            if (lamp->kind == kind) return lamp->Owner().Get<MeshView>()->IsEnabled();
        }
        return false;
    }
    /// The seconds it takes.
    float AccelerateTo(float speed) {
        // W is still held on return, so the car goes on accelerating until the next Press. If 60
        // seconds are not enough the test is marked as failed, but the time spent is returned all
        // the same.
        const double start = world->Time();
        Press({Key::W});
        EXPECT_TRUE(RunUntil([&] { return Speed() >= speed; }, 60)) << Speed();
        return static_cast<float>(world->Time() - start);
    }
    /// Holds about `speed` and the steering key for a while, looking on in every frame.
    void Cruise(float speed, Key steering, float seconds, const std::function<void()>& look) {
        RunUntil(
            [&] {
                // The throttle is simply on below the speed and off at or above it, while the
                // steering key stays down. Returning HasFailure ends the drive at the first failed
                // check instead of repeating the message in each later frame; running out of time
                // is the normal end, so the result of RunUntil is not looked at.
                Speed() < speed ? Press({Key::W, steering}) : Press({steering});
                look();
                return testing::Test::HasFailure();
            },
            seconds);
    }
    // The angle between the object's up and the world's: an Up().y of 0.9877 is about 9 degrees.
    // Rounding can lift Up().y just over 1, for which acos gives NaN, hence the min.
    static float LeanOf(const Object& object) { return glm::degrees(std::acos(std::min(object.Up().y, 1.f))); }
    // The angle between where the car moves and where it points. The part of the direction of
    // travel along the car's right is its sine, so 0.208 means 12 degrees of sideslip.
    float Drift() const {
        return std::abs(glm::degrees(std::asin(glm::dot(DirectionOf(rig.body->Velocity()), car->Right()))));
    }

    // Filled by Build and replaced by each further Build, so references kept from before StartAnew
    // no longer belong to the car under test.
    Ref<Object> car, wheelModel;
    DrivingRig rig;
};

TEST_F(Driving, ParkedCarStandsAtItsAuthoredHeightForAMinute) {
    Build();
    GetIn();
    const Vec3 place = car->Position();
    RunSeconds(60);
    // Two separate checks: the suspension has settled within 2 mm of the authored height, and over
    // the minute the car then creeps by no more than 1 mm.
    EXPECT_THAT(place, IsNear(Above(kZero), 0.002f));
    EXPECT_THAT(car->Position(), IsNear(place, 0.001f));
    EXPECT_TRUE(StandsStill(*car));
    EXPECT_EQ(rig.vehicle->front.left->Rpm(), 0);
}

TEST_F(Driving, BrakesHoldATenPercentSlopeAndTheCarRollsWithoutThem) {
    // A rise of 1 in 10 is atan(0.1), about 5.7 degrees. Floor and car get the same angles, so the
    // car starts with all its wheels on the slope.
    const Vec3 slope{glm::degrees(std::atan(0.1f)), 0, 0};
    floor->SetAngles(slope);
    Build(SaloonDriving(), slope);
    GetIn();
    RunSeconds(1);
    const Vec3 place = car->Position();
    RunSeconds(20);
    EXPECT_THAT(car->Position(), IsNear(place, 0.001f));

    // With the vehicle component off and no braking torque left on the wheels, gravity alone moves
    // the car.
    rig.vehicle->SetEnabled(false);
    for (RoadWheel* wheel : car->GetAllBelow<RoadWheel>()) wheel->brakingTorque = 0;
    RunSeconds(2);
    // Gravity along this slope is 9.81 * sin(5.7°), about 0.98 m/s²; the test expects slightly
    // less, 0.94, which makes 1.88 m/s after two seconds.
    EXPECT_NEAR(Speed() / 3.6f, 2 * 0.94f, 0.1f);
    // Speed over the radius of 0.3 m gives radians per second, and 30 / pi turns those into rpm:
    // 1.88 m/s is about 60 rpm.
    EXPECT_NEAR(rig.vehicle->rear.left->Rpm(), Speed() / 3.6f / 0.3f * 30 / kPi, 1);
}

TEST_F(Driving, PullsAwayShiftsTopsOutBrakesStraightAndReverses) {
    for (const DrivingDescription& description : {SaloonDriving(), VanDriving()}) {
        StartAnew(description);
        AccelerateTo(description.topSpeed * 0.95f);
        // The throttle is still down from AccelerateTo, so these ten seconds bring the car from 95
        // percent of its top speed to where it levels off.
        RunSeconds(10);
        EXPECT_NEAR(Speed(), description.topSpeed, description.topSpeed * 0.05f);
        EXPECT_EQ(rig.vehicle->Gear(), 5);

        const Vec3 braked = car->Position();
        Press({Key::S});
        RunSeconds(1);
        EXPECT_TRUE(Lit(VehicleLamp::Kind::Brake));
        EXPECT_FALSE(Lit(VehicleLamp::Kind::Reverse));
        ASSERT_TRUE(RunUntil([&] { return Speed() < 2; }));
        EXPECT_LT(car->Position().z - braked.z, 80);
        EXPECT_NEAR(car->Position().x, braked.x, 0.3f);

        // S is still held: the key that braked the car now drives it backwards, and the lamps
        // change over. The car faces +z, so reversing shows as a negative z velocity, here about
        // 25 km/h.
        RunSeconds(5);
        EXPECT_EQ(rig.vehicle->Gear(), -1);
        EXPECT_NEAR(rig.body->Velocity().z * 3.6f, -25, 3);
        EXPECT_FALSE(Lit(VehicleLamp::Kind::Brake));
        EXPECT_TRUE(Lit(VehicleLamp::Kind::Reverse));
    }
}

TEST_F(Driving, FullLockNeitherRollsNorSpinsItEvenWithTheTurbine) {
    for (DrivingDescription description : {SaloonDriving(), VanDriving()}) {
        // The loop takes the description by value so that it can be scaled here.
        description.torque *= 2.2f;
        description.topSpeed *= 2.2f;
        for (const float speed : {50.f, 150.f}) {
            StartAnew(description);
            AccelerateTo(speed);
            const auto staysComposed = [&] {
                EXPECT_LT(LeanOf(*car), 9) << speed;
                EXPECT_LT(Drift(), 12) << speed;
            };
            Cruise(speed, Key::D, 4, staysComposed);
            // Yaw rate times speed in m/s is the sideways acceleration of a steady turn: at 50
            // km/h, or 13.9 m/s, a spin of 0.5 rad/s makes 6.9 m/s². This keeps a car that hardly
            // turns from passing as composed.
            EXPECT_GT(rig.body->Spin().y * Speed() / 3.6f, 0.7f * description.cornering) << speed;
            // Going from one full lock straight to the other swings the body across, which is
            // harder on it than a steady turn; braking with the wheels turned follows.
            Cruise(speed, Key::A, 2, staysComposed);
            Press({Key::S, Key::D});
            // The comma runs the checks in each frame and drops their empty result; the wait ends
            // on the speed or on a failure.
            EXPECT_TRUE(RunUntil([&] { return staysComposed(), Speed() < 30 || HasFailure(); }));
        }
    }
}

TEST_F(Driving, MoreTorqueIsQuickerAndTheSameInputsGiveTheSameRun) {
    const auto run = [&](float torque) {
        StartAnew({.torque = torque});
        const float time = AccelerateTo(80);
        // Twelve crates in a leaning stack 8 m ahead, each 1 m higher and 0.1 m further right than
        // the last. Hitting them makes many contacts at once, so a small difference between two
        // runs would grow and show in the car's final matrix.
        for (int i = 0; i < 12; ++i) Crate(Vec3(0.5f), car->Position() + Vec3(0.1f * i, i - kFloor + 0.3f, 8), 5);
        Press({Key::W, Key::D});
        RunSeconds(3);
        return std::pair(time, car->Matrix());
    };
    const auto stock = run(110);
    // Compared exactly, with no tolerance: time and matrix must match to the bit pattern's value,
    // not just closely.
    EXPECT_EQ(run(110), stock);
    // 143 is 110 raised by 30 percent, which has to save more than a tenth of the time to 80 km/h.
    EXPECT_LT(run(143).first, stock.first * 0.9f);
}

TEST_F(Driving, StarterCranksBeforeTheEngineRunsAndTheEngineIsHeardToRev) {
    Build();
    const VehicleSounds& sounds = *car->Get<VehicleSounds>();
    TurnTheKey();
    RunFrames(3);
    EXPECT_TRUE(rig.vehicle->IsCranking());
    EXPECT_FALSE(rig.vehicle->engineRunning);
    EXPECT_TRUE(sounds.starter->IsPlaying());

    RunSeconds(1.5f);
    EXPECT_TRUE(rig.vehicle->engineRunning);
    EXPECT_FALSE(sounds.starter->IsPlaying());
    EXPECT_TRUE(sounds.engine->IsPlaying());
    const float idling = sounds.engine->pitch;
    EXPECT_NEAR(rig.vehicle->EngineRpm(), rig.vehicle->idleRpm, 1);

    AccelerateTo(30);
    EXPECT_GT(sounds.engine->pitch, idling * 2);
    EXPECT_FALSE(sounds.skid->IsPlaying());
}

TEST_F(Driving, WheelsRollWithTheRoadUntilTheHandbrakeLocksTheRearIntoAHeardSkid) {
    Build();
    GetIn();
    AccelerateTo(40);
    // Half a second of coasting, so that the wheels are no longer driven when their turning is
    // compared with the road speed.
    Press({});
    RunSeconds(0.5f);
    // A lambda because the speed keeps falling between the checks. At 40 km/h it gives 11.1 / 0.3
    // * 30 / pi, about 354 rpm.
    const auto rollingRpm = [&] { return Speed() / 3.6f / 0.3f * 30 / kPi; };
    for (const RoadWheel* wheel : {rig.vehicle->front.left, rig.vehicle->rear.right}) {
        EXPECT_NEAR(wheel->Rpm(), rollingRpm(), rollingRpm() * 0.02f);
        EXPECT_LT(std::abs(wheel->Contact().slipAlong), 0.05f);
    }
    EXPECT_LT(rig.vehicle->Skid(), 0.1f);
    const Quat turned = wheelModel->Rotation();
    RunFrames();
    // One rpm is 360 degrees in 60 seconds, or 6 degrees a second; times the frame time this is
    // how far the drawn wheel should have turned.
    EXPECT_NEAR(DegreesBetween(turned, wheelModel->Rotation()), rollingRpm() * 6 * kTestFrameTime, 1);
    EXPECT_THAT(wheelModel->Position(), IsNear(rig.vehicle->front.left->HubPosition(), 0.01f));
    const Vec3 heading = car->Forward();

    Press({Key::Space});
    RunSeconds(0.3f);
    EXPECT_EQ(rig.vehicle->rear.left->Rpm(), 0);
    EXPECT_EQ(rig.vehicle->rear.right->Rpm(), 0);
    // Slip near -1 means that the tyre slides without turning, while the front wheels, which the
    // handbrake leaves alone, still roll with the road.
    EXPECT_LT(rig.vehicle->rear.left->Contact().slipAlong, -0.9f);
    EXPECT_NEAR(rig.vehicle->front.right->Rpm(), rollingRpm(), rollingRpm() * 0.05f);
    EXPECT_TRUE(car->Get<VehicleSounds>()->skid->IsPlaying());
    EXPECT_TRUE(RunUntil([&] { return Speed() < 0.5f; }, 6));
    EXPECT_GT(glm::dot(car->Forward(), heading), std::cos(glm::radians(5.f)));
}

TEST_F(Driving, EmptyTankStopsTheEngineAndKeepsItFromStarting) {
    Build();
    // Set after Build, which fills the tank, and before GetIn, as the engine needs some fuel to
    // start and reach 20 km/h.
    rig.vehicle->fuel = 0.05f;
    GetIn();
    AccelerateTo(20);
    ASSERT_TRUE(RunUntil([&] { return !rig.vehicle->engineRunning; }));
    EXPECT_EQ(rig.vehicle->fuel, 0);
    const float speed = Speed();
    // W is still held here, so the falling speed shows that an engine without fuel gives no drive
    // even while a restart is tried.
    rig.vehicle->StartEngine();
    RunSeconds(2);
    EXPECT_FALSE(rig.vehicle->engineRunning);
    EXPECT_LT(Speed(), speed);
}

TEST_F(Driving, ObeysTouchButtonsOnlyWhileControllableAndPutsItsWheelsBack) {
    Build();
    // The wheel's pose in the car's space, taken before any driving; its last column is the
    // position to which the model has to return.
    const Mat4 authored = glm::inverse(car->Matrix()) * wheelModel->Matrix();
    GetIn();
    The<Driver>().scheme = DrivingScheme::Touch;
    The<ScreenControls>().SetButton(DrivingButtons::kThrottle, true);
    The<ScreenControls>().SetButton(DrivingButtons::kLeft, true);
    RunSeconds(1.5f);
    EXPECT_LT(car->Position().x, -0.5f);
    // Steering left turns the wheel's right side toward the car's front. A dot product of 0.2
    // stands for about 11.5 degrees.
    EXPECT_GT(glm::dot(wheelModel->Right(), car->Forward()), 0.2f);

    // Neither touch button has been released, so the car can come to rest only by no longer
    // obeying them.
    rig.vehicle->controllable = false;
    The<Driver>().Deregister();
    RunSeconds(4);
    EXPECT_TRUE(StandsStill(*car));
    EXPECT_THAT(wheelModel->LocalPosition(), IsNear(Vec3(authored[3])));
    EXPECT_EQ(wheelModel->LocalRotation(), kNoRotation);
}

TEST_F(Driving, CamerasKeepTheCarInSightFromInsideTheWalls) {
    Build();
    // A wall 4 m behind the car and a ceiling 2 m up, both in the way of a camera that follows
    // from behind and above.
    Block({20, 6, 0.2f}, {0, 3, -4});
    Block({20, 0.2f, 20}, {0, 2, 0});
    const DrivingCameras cameras = BuildDrivingCameras();
    for (Object* object : {cameras.main, cameras.cinematic, cameras.fixed}) object->SetSwitchedOn(true);
    GetIn();
    std::set<float> places;
    for (int view = 0; view < 3; ++view) {
        const Vec3 eye = cameras.main->Position();
        EXPECT_GT(eye.z, -3.8f);
        EXPECT_LT(eye.y, kFloor + 1.8f);
        EXPECT_GT(glm::dot(cameras.main->Forward(), DirectionOf(car->Position() + kUp - eye)), 0.95f);
        places.insert(eye.x);
        // Down, then up, with frames between, so that each round is one full press of the button
        // and moves on to the next view. The set of x positions then has to hold three different
        // places.
        for (const bool down : {true, false}) {
            The<ScreenControls>().SetButton(DrivingButtons::kCamera, down);
            RunFrames(2);
        }
    }
    EXPECT_EQ(places.size(), 3u);
}

// The constructor does the work, so each test begins with the engine off, the trailer unhitched
// and six boxes loaded.
class Towing : public Driving {
protected:
    /// Loaded, with its coupling half a metre from the parked car's hitch.
    Towing() {
        Build();
        world->Author([&] { trailer = BuildTrailer(Above({0.3f, 0, -4.85f})).Get<Vekra_TruckTrailer>(); });
        RunFrames();
        for (int box = 0; box < 6; ++box) {
            // The boxes are made well to the side of car and trailer and reach the load through
            // PutCargo. The count of six is checked again after the drives.
            Object& cargo = Crate(Vec3(0.55f), {9, 1, 0}, 25).Owner();
            cargo.Add<Cargo>();
            TrailerScript::Instance()->PutCargo(cargo);
        }
        RunSeconds(2);
    }

    Vec3 Coupling() const { return trailer->Owner().PointToWorld(trailer->joint->anchor); }
    RigidBody& Body() const { return *trailer->Owner().Get<RigidBody>(); }

    Ref<Vekra_TruckTrailer> trailer;
};

TEST_F(Towing, LoadedTrailerIsDrawnInGentlyAndFollowsThroughBends) {
    EXPECT_TRUE(StandsStill(trailer->Owner()));
    ASSERT_TRUE(trailer->PreattachTrailer(rig.vehicle, kHitch));
    EXPECT_EQ(trailer->joint->freedoms, trailer->restrictions);
    // Checks two things with one wait: in four seconds the trailer must not exceed 1.2 m/s, and
    // those seconds also give it the time to close the gap.
    EXPECT_FALSE(RunUntil([&] { return glm::length(Body().Velocity()) > 1.2f; }, 4));
    EXPECT_THAT(Coupling(), IsNear(car->PointToWorld(kHitch), 0.005f));
    EXPECT_TRUE(StandsStill(*car));

    TrailerScript::Instance()->EnableCargoBlock(true);
    GetIn();
    VehicleCamera& camera = *BuildDrivingCameras().main->Get<VehicleCamera>();
    camera.Owner().SetSwitchedOn(true);
    trailer->CameraRecovery();
    AccelerateTo(60);
    EXPECT_GT(camera.distance, 8);

    Vec3 spin = Body().Spin();
    const auto follows = [&] {
        EXPECT_THAT(Coupling(), IsNear(car->PointToWorld(kHitch), 0.03f));
        EXPECT_LT(DegreesBetween(car->Rotation(), trailer->Owner().Rotation()), 15);
        // exchange hands back the spin of the frame before and stores the present one, so this
        // bounds the change within one frame, which a jerk at the joint would exceed.
        EXPECT_LT(glm::distance(std::exchange(spin, Body().Spin()), Body().Spin()),
                  0.3f);  // A box may knock on a side.
    };
    for (const Key steering : {Key::D, Key::A, Key::D}) Cruise(60, steering, 3, follows);
    // Press does not handle Q, so this holds the speed with no steering at all; the trailer then
    // has three seconds to stop swinging.
    Cruise(60, Key::Q, 3, follows);
    EXPECT_LT(glm::length(Body().Spin()), 0.05f);
    Press({Key::S});
    EXPECT_TRUE(RunUntil([&] { return follows(), Speed() < 5 || HasFailure(); }));
    EXPECT_EQ(TrailerScript::Instance()->cargoCount, 6);
}

TEST_F(Towing, ChaseCameraEasesOutToTakeInTheTrailerOnceItIsHitched) {
    VehicleCamera& camera = *BuildDrivingCameras().main->Get<VehicleCamera>();
    camera.Owner().SetSwitchedOn(true);
    GetIn();
    const auto focus = [&] {
        trailer->CameraRecovery();
        float last = camera.distance, fastest = 0;
        RunUntil(
            [&] {
                // Keeps the largest change of distance within one frame; divided by the frame time
                // it becomes the camera's highest speed in m/s. The wait runs its full three
                // seconds, so the distance returned is the settled one.
                fastest = std::max(fastest, std::abs(std::exchange(last, camera.distance) - camera.distance));
                return false;
            },
            3);
        EXPECT_LT(fastest / kTestFrameTime, 5.1f);
        return camera.distance;
    };
    const float alone = focus();
    EXPECT_LT(alone, 6);

    ASSERT_TRUE(trailer->PreattachTrailer(rig.vehicle, kHitch));
    RunSeconds(2);
    EXPECT_GT(focus(), alone + 3);
    trailer->PredetachTrailer();
    EXPECT_EQ(trailer->joint->freedoms, JointFreedoms{});
}

TEST_F(Towing, TrailerIsDraggedOnFootAndStandsOnItsLegsAgain) {
    car->Destroy();
    Object& player = NewObject("Player", nullptr, Above({0.3f, 0.9f, -1}), {0, 180, 0});
    auto& walker = player.Add<Walker>();
    auto& hand = NewObject("Hand", &player, {0, -0.35f, 0.9f}).Add<RigidBody>();
    // The hand follows the player and is not moved by the joint, so the trailer has to come to it.
    hand.kinematic = true;
    ASSERT_TRUE(trailer->AttachPlayer(&hand));
    const auto walk = [&](Vec3 velocity, float yaw) {
        player.SetAngles({0, yaw, 0});
        RunUntil(
            [&] {
                // Gravity is put in as a steady downward speed, which keeps the walker on the
                // floor without building up from frame to frame.
                walker.Move((velocity - kUp * 9.8f) * kTestFrameTime);
                EXPECT_LT(LeanOf(trailer->Owner()), 15);
                EXPECT_LT(glm::distance(Coupling(), hand.Owner().Position()), 1.8f);
                return HasFailure();
            },
            2);
    };
    // Each leg lasts two seconds, so 6 m/s covers 12 m. The player backs away with the trailer in
    // tow, pulls it sideways, turns on the spot by 90 degrees, pushes it back and stands still for
    // it to settle.
    walk(kForward * 6.f, 180);
    walk(kRight * 6.f, 225);
    walk(kZero, 135);
    walk(-kForward * 6.f, 180);
    walk(kZero, 180);
    EXPECT_THAT(Coupling(), IsNear(hand.Owner().Position(), 0.02f));
    // The start at 0.3 plus 12 m to the right; the other legs run along z or stand still.
    EXPECT_NEAR(player.Position().x, 12.3f, 0.3f);
    EXPECT_EQ(TrailerScript::Instance()->cargoCount, 6);

    trailer->DetachPlayer();
    RunSeconds(3);
    EXPECT_NEAR(Coupling().y, kFloor + kHitchHeight, 0.06f);
    EXPECT_TRUE(StandsStill(trailer->Owner()));
}

}  // namespace
