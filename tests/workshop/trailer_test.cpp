/*
 * Runs a three-slot trailer bed and its hitch against the small car, checking slot bookkeeping,
 * the order of attaching and detaching, and what the car's hitch trigger reacts to. The fixture
 * builds the trailer on one trigger area, and boxes start 30 units away from it. State changes are
 * checked after a few frames or seconds have run, except where a test wants the immediate answer.
 */
#include "workshop/cargo.h"
#include "workshop/cargo_trigger.h"
#include "workshop/trailer_script.h"
#include "workshop/vekra_truck_trailer.h"
#include "workshop/workshop_test.h"

namespace {

class Trailer : public WorkshopTest {
protected:
    Trailer() {
        bed.cargoPoints = NewObject("slots", &root);
        for (const float x : {-1.f, 0.f, 1.f}) NewObject("slot", bed.cargoPoints, {x, 0, 0});
        root.Add<CargoTrigger>().trailerScript = bed;
        // The references are wired before this constructor runs any frames, so the components
        // never run a frame half set up.
        trailer.joint = root.Add<Joint>();
        trailer.legs = NewObject("legs", &root);
        trailer.cargoBlock = NewObject("cargo block", &root);
        trailer.cargoBlock->SetSwitchedOn(false);
        lamp = NewObject("lamp", &root).Add<VehicleLamp>();
        RunFrames();
    }

    Cargo& Load() {
        auto& cargo = NewBox(kAway).Add<Cargo>();
        bed.PutCargo(cargo.Owner());
        RunFrames(3);
        return cargo;
    }

    // Declared first because bed and trailer are added to it in their initializers.
    Object& root = NewArea(kHere);
    TrailerScript& bed = root.Add<TrailerScript>();
    Vekra_TruckTrailer& trailer = root.Add<Vekra_TruckTrailer>();
    Ref<VehicleLamp> lamp;
};

TEST_F(Trailer, SlotsFillInOrderAndAreFreedOnlyByTheirOwnBox) {
    Cargo &a = Load(), &b = Load();
    bed.UnputCargoOfPlayer(a);
    Object& hand = NewObject("hand");
    a.Owner().SetParent(&hand);
    a.Owner().Get<Collider>()->SetTrigger(true);
    Cargo &c = Load(), &d = Load();
    // a took slot 0 and b slot 1; unputting a frees 0, so c gets 0 and d the remaining 2. A fourth
    // box then finds no slot.
    EXPECT_THAT((std::array{b.cargoID, c.cargoID, d.cargoID}), testing::ElementsAre(1, 0, 2));
    EXPECT_FALSE(Load().putStatus);

    Carry(a.Owner(), kAway + kUp);
    EXPECT_TRUE(bed.IsFull()) << "a still remembers the slot that c has now";
    EXPECT_EQ(a.Owner().Parent(), &hand);

    Carry(b.Owner(), kAway - kUp);
    EXPECT_EQ(b.Owner().Parent(), nullptr);
    d.Owner().Destroy();
    RunFrames(3);
    // Carrying b out freed slot 1 and destroying d freed slot 2, leaving only c in slot 0.
    EXPECT_THAT(bed.setPosition, testing::ElementsAre(true, false, false));
    EXPECT_EQ(bed.cargoCount, 1);
}

TEST_F(Trailer, AttachingWaitsOutTheLockOutAndDetachingDoesNot) {
    RigidBody* hand = NewBox(kAway).Get<RigidBody>();
    car->system->joinTrail = true;
    ASSERT_TRUE(trailer.AttachPlayer(hand));
    EXPECT_FALSE(car->system->joinTrail);
    EXPECT_FALSE(trailer.PreattachTrailer(car->vehicle, kZero));
    EXPECT_EQ(trailer.joint->partnerBody.Get(), hand);
    RunSeconds(1.05f);
    ASSERT_TRUE(trailer.PreattachTrailer(car->vehicle, kZero));
    EXPECT_TRUE(car->vehicle->trailer);
    EXPECT_EQ(lamp->vehicle.Get(), car->vehicle.Get());
    EXPECT_FALSE(trailer.legs->IsActive());
    EXPECT_TRUE(trailer.cargoBlock->IsActive()) << "hitched straight from the hands";

    trailer.PredetachTrailer();
    // The repeated call must leave the same detached state as a single one.
    trailer.PredetachTrailer();
    RunFrames();
    EXPECT_FALSE(car->vehicle->trailer || trailer.joint->partnerBody || lamp->vehicle);
    EXPECT_TRUE(trailer.legs->IsActive());
    EXPECT_FALSE(trailer.cargoBlock->IsActive());
    // No time has passed since detaching beyond a few frames, so a new attachment is refused.
    EXPECT_FALSE(trailer.AttachPlayer(hand));
}

TEST_F(Trailer, HitchSensesOnlyTheCouplingAndForgetsItWhenHidden) {
    const TrailerTrigger& hitch = *car->system->joinTrailerTrigger;
    car->system->ViewTrigger(true);
    Carry(NewBox(kAway), hitch.Owner().Position());
    EXPECT_FALSE(hitch.resolution);
    // The plain box is still at the hitch, so only the coupling can account for the change.
    Carry(NewBox(kAway).Add<TrailerCoupling>().Owner(), hitch.Owner().Position());
    EXPECT_TRUE(hitch.resolution);
    // Nothing moves here: hiding alone must clear the result while the coupling is still in place.
    car->system->ViewTrigger(false);
    EXPECT_FALSE(hitch.resolution);
}

}  // namespace
