/*
 * Checks how fuel moves between pistol, canister and car, and how the engine answers its switch.
 * Each transfer is started once and then runs by itself, a portion a frame, until it clears `use`,
 * which is what the tests wait for.
 */
#include "workshop/canister.h"
#include "workshop/refuel_pistol.h"
#include "workshop/workshop_test.h"

namespace {

// The flow of 6 a second makes 0.1 a frame, the unit of the tolerances below.
constexpr float kFlow = 6, kPortion = kFlow * kTestFrameTime;

class Fuel : public WorkshopTest {
protected:
    Fuel() {
        pistol.speedFiling = canister.speedFiling = kFlow;
        canister.maxVolume = 20;
        canister.fillIndicator = NewObject("bar");
        canister.pistolPlase = NewObject("opening");
    }

    RefuelPistol& pistol = New<RefuelPistol>();
    Canister& canister = New<Canister>();
    Vehicle& vehicle = *car->vehicle;
};

TEST_F(Fuel, PistolFillsAtItsRateAndEndsExactlyAtTheBrim) {
    pistol.Refuel(&vehicle);
    RunSeconds(2);
    EXPECT_NEAR(vehicle.fuel, 2 * kFlow, 1e-3f);
    ASSERT_TRUE(RunUntil([&] { return !pistol.use; }));
    // Compared exactly, so the last portion has to be cut to what still fits.
    EXPECT_EQ(vehicle.fuel, vehicle.tankCapacity);
    // A full tank ends the flow but leaves the pistol in the car until ExitRefuel.
    EXPECT_TRUE(pistol.inCar);
    pistol.ExitRefuel();

    canister.filling = true;
    pistol.FillingCanister(&canister);
    ASSERT_TRUE(RunUntil([&] { return !pistol.use; }));
    pistol.ExitFillingCanister();
    EXPECT_EQ(canister.currentVolume, 20);
    EXPECT_EQ(canister.fillIndicator->LocalScale().y, 100);
    EXPECT_FALSE(canister.filling);
}

TEST_F(Fuel, CanisterPoursUntilItIsEmptyOrTheCarIsFull) {
    // The cases are an empty canister, one that the car takes whole, and one that fills the car:
    // from 36 the tank takes 4 of the 12 and leaves 8.
    for (const auto& [inCar, inCanister, leftInCanister] :
         {std::tuple{5.f, 0.f, 0.f}, {5.f, 12.f, 0.f}, {36.f, 12.f, 8.f}}) {
        vehicle.fuel = inCar;
        canister.currentVolume = inCanister;
        canister.Refuel(&vehicle);
        ASSERT_TRUE(RunUntil([&] { return !canister.use; }));
        // An emptied canister must read exactly 0, while one cut off by a full tank may be out by
        // about one portion.
        EXPECT_NEAR(canister.currentVolume, leftInCanister, leftInCanister > 0 ? 1.01f * kPortion : 0);
        EXPECT_NEAR(vehicle.fuel + canister.currentVolume, inCar + inCanister, 1.01f * kPortion);
        EXPECT_LE(vehicle.fuel, vehicle.tankCapacity);
    }
}

TEST_F(Fuel, IgnitionFollowsTheRequestsAndReportsOnlyStarts) {
    Vekra_Controll& controls = *Vekra_Controll::Instance();
    ASSERT_FALSE(controls.setEngine);
    vehicle.fuel = 10;
    controls.SetEngine();
    EXPECT_TRUE(vehicle.IsCranking());
    // The second call cancels the cranking before the engine runs, and adds no event.
    controls.SetEngine();
    EXPECT_FALSE(vehicle.engineRunning);
    EXPECT_EQ(vehicle.fuelInput, 0);
    EXPECT_THAT(Events(), testing::ElementsAre("Start Engine"));
}

}  // namespace
