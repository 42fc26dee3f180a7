/*
 * Checks how the core judges the car's engine, suspension and body, adds up its mass, power and
 * brakes, and names in a tip what is lacking. Mounting or taking off a part makes it check again,
 * and the RACE! button does so once more before it lets the car drive. The results are read from
 * the core, the car's record and the texts on the screen. The order of the checks matters, because
 * PartTypeToBeMounted holds one name for engine and body alike.
 */
#include "constructor/kit_garage.h"

namespace Kit {
namespace {

using Checks = KitGarage;

// Compares the whole text of an item, so a label with anything added does not count.
bool IsShown(std::string_view text) {
    return std::ranges::any_of(The<Gui>().Shown(), [&](const GuiItem& item) { return item.face.text == text; });
}

TEST_F(Checks, CompleteCarIsReadyThoughItsBodyIsJudgedALookLate) {
    EXPECT_TRUE(car->IsActive()) << "a car chosen in the scene is brought out";
    EXPECT_TRUE(core->isEngineOk);
    EXPECT_TRUE(core->isSuspensionOk);
    EXPECT_FALSE(core->isBodyOk) << "the first look found the body's slots as the scene left them";
    EXPECT_EQ(core->PartTypeToBeMounted, "DriverSeat");
    EXPECT_TRUE(IsShown("Engine: Ready"));
    EXPECT_TRUE(IsShown("Suspension: OK"));
    EXPECT_TRUE(IsShown("Current engine power: 125 hp"));

    // Four corners of five parts at 10 kg make 200, the block adds 150 and the shell 500: 850 kg.
    // Parts without havingmass, such as the seat, add nothing.
    constexpr int kMass = 4 * 5 * 10 + 150 + 500;
    EXPECT_EQ(core->car_mass, kMass);
    EXPECT_FLOAT_EQ(car->Get<RigidBody>()->mass, kMass);
    EXPECT_TRUE(IsShown(fmt::format("Car mass: {} kg", kMass)));
    UnMount(*corners[3].wheel);
    EXPECT_EQ(core->car_mass, kMass - 10) << "only what is on the car weighs";
    Mount(*corners[3].wheel);

    ClickGui("RACE!");
    EXPECT_TRUE(core->isBodyOk);
    EXPECT_EQ(core->gameMode, CarConstructorCore::GameMode::Driving);
    EXPECT_TRUE(record->Engine.IsEngineWorking);
}

TEST_F(Checks, EngineAddsUpItsPowerAndNamesTheLastKindItLacks) {
    EXPECT_FLOAT_EQ(record->Engine.MotorPower, kBlockPower + kCarburetorPower);
    EXPECT_EQ(record->Engine.GearBox.Get(), &EnginePartOf(EngineKind::GearBox).Owner());
    EXPECT_THAT(controller->Owner().Get<AnimatedCarParts>()->SpinningParts,
                testing::ElementsAre(engineParts[EngineKind::Crankshaft]));

    // The carburetor comes off last, yet TimingBelt is named below: the order in which the kinds
    // are checked decides, not the order of removal.
    UnMount(EnginePartOf(EngineKind::Camshaft));
    UnMount(EnginePartOf(EngineKind::TimingBelt));
    UnMount(EnginePartOf(EngineKind::Carburetor));
    EXPECT_FALSE(core->isEngineOk);
    EXPECT_EQ(core->PartTypeToBeMounted, "TimingBelt");
    EXPECT_FLOAT_EQ(record->Engine.MotorPower, kBlockPower);
    EXPECT_FALSE(record->Engine.Carburetor);
    EXPECT_TRUE(IsShown("Engine: not ready"));
    EXPECT_TRUE(IsShown("Current engine power: - hp"));

    ClickGui("RACE!");
    ASSERT_TRUE(Tip());
    EXPECT_EQ(Tip()->text, "The engine needs TimingBelt to be installed!");
    // 12 for each of the ten letters of TimingBelt, plus 432, makes 552.
    EXPECT_EQ(Tip()->width, 12 * 10 + 432);
    EXPECT_EQ(core->gameMode, CarConstructorCore::GameMode::Garage);
    EXPECT_FALSE(record->Engine.IsEngineWorking);
    RunSeconds(4.5f);
    EXPECT_TRUE(Tip()) << "a race's tip stays for 5 s";
    RunSeconds(1);
    EXPECT_FALSE(Tip());
}

TEST_F(Checks, DriveTypeDecidesWhichWheelsAreDriven) {
    // Authored as all driven; the front-driven block has the last word.
    for (const Corner corner : kCorners) {
        EXPECT_EQ(WheelAt(corner).motor, corner == Corner::FrontLeft || corner == Corner::FrontRight) << NameOf(corner);
    }
}

TEST_F(Checks, SuspensionTakesItsSpringsFromTheAbsorbersAndNeedsABeamAxle) {
    for (const Corner corner : kCorners) {
        const RoadWheel& collider = *WheelAt(corner).WheelCollider;
        // The absorbers' SpringHeight of 20 becomes a travel of 0.2.
        EXPECT_FLOAT_EQ(collider.springTravel, 0.2f);
        EXPECT_FLOAT_EQ(collider.suspension.spring, 35000);
        EXPECT_FLOAT_EQ(collider.suspension.damper, 4500);
        EXPECT_FLOAT_EQ(collider.suspension.targetPosition, 0.5f);
    }

    UnMount(*beamAxle);
    EXPECT_FALSE(core->isSuspensionOk);
    EXPECT_FALSE(record->BeamAxle);
    ClickGui("RACE!");
    EXPECT_EQ(Tip()->text, "Suspension is missing some of its elements!");
    EXPECT_EQ(Tip()->width, 528);
    Mount(*beamAxle);
    EXPECT_TRUE(core->isSuspensionOk);
    // Authored under the suspension group, the axle moves to its dummy once it is mounted again.
    EXPECT_EQ(beamAxle->Owner().Parent(), record->BeamAxleDummy.Get());
}

TEST_F(Checks, EachCornerBrakesWithWhatIsOnItNow) {
    const auto braking = [&](int corner) { return WheelAt(kCorners[corner]).BrakingEfficiency; };
    for (int corner = 0; corner < 4; ++corner) EXPECT_FLOAT_EQ(braking(corner), kDiskBraking + kCaliperBraking);

    UnMount(*corners[0].caliper);
    EXPECT_FLOAT_EQ(braking(0), kDiskBraking);
    // A caliper without its disk: however often the car is checked, it counts once.
    UnMount(*corners[2].wheel);
    // The wheel needs the disk, so it had to come off first.
    UnMount(*corners[2].disk);
    // Changing the hood touches no brake; it only makes the car be checked again.
    for (int check = 0; check < 3; ++check) {
        UnMount(*hood);
        Mount(*hood);
    }
    EXPECT_FLOAT_EQ(braking(2), kCaliperBraking);
    EXPECT_FLOAT_EQ(braking(1), kDiskBraking + kCaliperBraking);

    // Stripped bare, a corner holds nothing.
    const CornerParts& rear = corners[3];
    // Outermost first: the wheel needs the disk, and disk, caliper and absorber need the hub.
    for (CarPart* part : {&*rear.wheel, &*rear.disk, &*rear.caliper, &*rear.absorber, &*rear.hub}) {
        UnMount(*part);
        ASSERT_FALSE(IsMounted(*part)) << part->showedname;
    }
    const aWheel& bare = WheelAt(Corner::RearRight);
    EXPECT_FALSE(bare.Hub || bare.BrakeDisk || bare.Absorber || bare.Wider || bare.Arm || bare.Wheel);
    EXPECT_FLOAT_EQ(bare.BrakingEfficiency, 0);
    EXPECT_FALSE(core->isSuspensionOk);
}

TEST_F(Checks, BodyNamesTheSeatBeforeTheSteeringWheel) {
    UnMount(*steeringWheel);
    UnMount(*seat);
    EXPECT_EQ(core->PartTypeToBeMounted, "SteeringWheel") << "the seat was still in its slot when that check looked";
    // The click makes the core look again; now both are missing and the seat is named first.
    ClickGui("RACE!");
    EXPECT_EQ(Tip()->text, "Car needs DriverSeat!");
    EXPECT_EQ(Tip()->width, 12 * 10 + 432);
    Mount(*seat);
    ClickGui("RACE!");
    EXPECT_EQ(Tip()->text, "Car needs SteeringWheel!");
    EXPECT_EQ(core->gameMode, CarConstructorCore::GameMode::Garage);
}

}  // namespace
}  // namespace Kit
