// The tools, the trailer and getting into the car.

#include "assembly/jack.h"
#include "assembly/spray.h"
#include "assembly/wrench_clip.h"
#include "assembly/wrench_source.h"
#include "player/player_test.h"
#include "scenes/driving/driving.h"
#include "workshop/canister.h"
#include "workshop/canister_place.h"
#include "workshop/cargo.h"
#include "workshop/pistol_place.h"
#include "workshop/refuel_pistol.h"
#include "workshop/refuel_station.h"
#include "workshop/trailer_script.h"
#include "workshop/vekra_truck_trailer.h"

using testing::ElementsAre;

PLAYER_SUITE(PlayerWithTools);

TEST_P(PlayerWithTools, TakesOneWrenchAtATimeAndPutsItBackInItsOwnSlot) {
    The<Preferences>().StoreInt("checktool1", 1);
    Ref<WrenchTools> toolCase;
    world->Author([&] {
        Object& box = Thing("WrenchTools", kClearing + kUp);
        toolCase = box.Add<WrenchTools>();
        toolCase->animator = box.Add<Animator>();
        // The two latches and the two wrench slots sit at z -0.5 and 0.5 of the case, and WrenchID
        // equals the slot's index in wrenchInBox.
        for (const int i : {0, 1}) {
            auto& latch = Thing("WrenchToolsClip", {0, 0.4f, i - 0.5f}, &box).Add<WrenchClip>();
            latch.animator = latch.Owner().Add<Animator>();
            latch.tutor = NewObject("Hint");
            toolCase->wrenchClips.push_back(latch);
            toolCase->wrenchInBox.push_back(Thing("WrenchSource", {0, 0, i - 0.5f}, &box).Add<WrenchSource>());
            toolCase->wrenchInBox.back()->WrenchID = i;
        }
    });
    // Every latch needs its own press. Only after both is the case expected to be open, and an
    // open case must refuse to be taken.
    for (const WrenchClip* latch : toolCase->wrenchClips) {
        Face(latch->Owner());
        Press(kUseCase);
    }
    ASSERT_TRUE(toolCase->open);
    Take(toolCase->Owner());
    EXPECT_FALSE(radar->TakenInstruments()) << "an open case stays where it is";

    const WrenchSource &first = *toolCase->wrenchInBox[0], &second = *toolCase->wrenchInBox[1];
    Take(first.Owner());
    // The first wrench is still in hand here, so this second attempt has to leave its wrench in
    // the slot.
    Take(second.Owner());
    EXPECT_TRUE(first.WrenchTaken && !second.WrenchTaken);

    // Dropping the first wrench well away from the case empties the hands without filling its
    // slot. Slot 0 is then free when the second wrench is offered to it, so a refusal there can
    // only come from the wrench not belonging in it.
    StandAt(kClearing + kForward * 5.f);
    Press(kDrop);
    Take(second.Owner());
    Face(first.Owner());
    Press(kUseCase);
    EXPECT_TRUE(radar->TakenInstruments());
    Face(second.Owner());
    Press(kUseCase);
    EXPECT_FALSE(radar->TakenInstruments() || second.WrenchTaken);
}

TEST_P(PlayerWithTools, PicksUpAndDropsAToolThatLostItsBodyOnTheGround) {
    Object& wrench = TakeWrench();
    // Two rounds are needed because the second one drops a wrench that was picked up without a
    // body, which shows that dropping gives it a body again.
    for (int round = 0; round < 2; ++round) {
        RunSeconds(0.5f);
        Press(kDrop);
        // The body has to be there right after the drop. Otherwise the wait on the next line would
        // succeed at once and prove nothing.
        ASSERT_TRUE(wrench.Get<RigidBody>());
        ASSERT_TRUE(RunUntil([&] { return !wrench.Get<RigidBody>(); }));
        // Losing the body must not freeze the wrench in the air, so it has to lie within 0.3 of
        // the floor by then.
        EXPECT_LT(wrench.Position().y, kFloor + 0.3f);
        Take(wrench);
        EXPECT_EQ(radar->TakenInstruments(), &wrench);
    }
}

TEST_P(PlayerWithTools, PaintsOnReleaseAndSwingsADoorOncePerPress) {
    Build({kHood, kAxle});
    Face(car->Mounted(kHood).Owner());
    // The press is held for ten steps. A door that toggled at every step would change ten times
    // and end up shut, so finding it open shows that one press counts once.
    Press(kUse, 10);
    EXPECT_TRUE(car->Mounted(kHood).Owner().Get<CarDoorInterractable>()->open);

    Object& can = Thing("Spray", kClearing + kUp);
    can.Add<Spray>().colorID = 3;
    Take(can);
    Face(car->Mounted(kAxle).Owner());
    const Binding paint{"Interact", Key::P};
    // Press would also let go of the key, so the binding is set and cleared by hand. That allows a
    // look at the part while the key is still down: its colour stays 0 for three frames and
    // becomes 3 only after the release.
    Set(paint, true);
    RunFrames(3);
    EXPECT_EQ(car->Mounted(kAxle).colorID, 0);
    Set(paint, false);
    RunFrames();
    EXPECT_EQ(car->Mounted(kAxle).colorID, 3);
}

TEST_P(PlayerWithTools, PlacesAndPumpsTheJackOrStowsIt) {
    Object& tool = Thing("Jack", kClearing + kUp);
    Jack& jack = tool.Add<Jack>();
    jack.lift = NewObject("Ram", &tool);
    jack.handelAnimated = tool.Add<Animator>();
    jack.handelAnimated->clips = {{"ActiveNewHandle", {}}, {"DefaultNewHandle", {}}};
    // Both places hang below the same ghostJacks object, one low under the car and one at boot
    // height, so the last check on that parent covers the two of them.
    Object& underCar = Thing("GhostJack", {0, 0.15f, -1}, car->system->ghostJacks);
    Object& inBoot = Thing("JackPlace", {0, 0.8f, 1}, car->system->ghostJacks);
    for (Object* place : {&underCar, &inBoot}) place->Add<JackPosition>();

    Take(tool);
    Face(underCar);
    Press(kUse);
    EXPECT_THAT(tool.Position(), IsNear(underCar.Position(), 0.02f));
    // ElementsAre compares the whole list, so anything else on offer, such as a way to drop the
    // jack, would fail here as well.
    EXPECT_THAT(Offered(), ElementsAre("Interact", "JackLower", "JackRaise"));
    Press({"JackRaise", Key::R}, 30);
    Press({"JackLower", Key::L}, 10);
    // Thirty steps up less ten steps down leave twenty, and at 0.01 a step that is a status of
    // 0.2.
    EXPECT_NEAR(jack.status, 0.2f, 1e-4f);
    EXPECT_FALSE(jack.use);
    // The key goes down while the jack is aimed at and comes up after the eyes have turned away.
    // The release must still end the use, or the jack would stay in use with no key held.
    const Binding raise{"JackRaise", Key::R};
    Set(raise, true);
    RunFrames(3);
    TurnEyesTo(Eye().Position() + kUp + kForward);
    Set(raise, false);
    RunFrames();
    EXPECT_FALSE(jack.use) << "let go of with the aim off the jack";

    TurnEyesTo(tool.Position());
    Press(kTake);
    Face(inBoot);
    Press(kUse);
    // Stowing differs from placing: the jack becomes a child of the car, so it travels along, and
    // it does not count as installed.
    EXPECT_EQ(tool.Parent(), &car->system->Owner());
    EXPECT_FALSE(jack.instal || radar->TakenInstruments() || car->system->ghostJacks->IsActive());
}

TEST_P(PlayerWithTools, CannotDropThePistolOrWalkFarWithItOrDriveOffWithIt) {
    const Vec3 pumpPlace = SmallCar::kPosition + Vec3(-4, 1, 0);
    auto& pump = NewObject("Pump", nullptr, pumpPlace).Add<RefuelStation>();
    pump.pistolPlace = NewObject("Hook", &pump.Owner());
    Object& pistol = Thing("Pistol", kZero, &pump.Owner());
    pistol.Add<RefuelPistol>().refuelStation = pump;
    car->system->pistolPlace = Thing("PistolPlace", {0, 0.8f, 0}, &car->system->Owner());
    car->system->pistolPlace->Add<PistolPlace>().car = car->system;

    Take(pistol);
    Press(kDrop);
    EXPECT_THAT(Offered(), testing::Not(testing::Contains("Drop")));
    TurnEyesTo(Eye().Position() + kForward);
    // The limit works on each axis separately. Walking diagonally ends 5 away in x and 5 away in
    // z, about 7.07 from the pump in a straight line, where a circular limit of 5 would have
    // stopped the player at about 3.5 on each axis.
    Walk({-1, 1}, 4);
    EXPECT_THAT(player.body->Position(), IsNear({pumpPlace.x - 5, player.body->Position().y, pumpPlace.z + 5}, 0.1f));
    // Having reached the limit, the player must still be able to walk back: from 5 away in x to
    // less than 4.
    Walk({1, 0}, 0.5f);
    EXPECT_GT(player.body->Position().x, pumpPlace.x - 4);

    // Getting in is allowed by hand first, because this car is not complete. Without that the last
    // check would hold even if inserting the pistol changed nothing.
    car->system->resolutionGetCar = true;
    Face(*car->system->pistolPlace);
    Press(kUse);
    EXPECT_TRUE(pistol.Get<RefuelPistol>()->inCar);
    EXPECT_FALSE(car->system->resolutionGetCar);
}

TEST_P(PlayerWithTools, GetsInStartsTheEngineAndGetsOutBesideTheCar) {
    const Binding getInOrOut{"GetCar", Key::N};
    Build({kSeat});
    // The offer depends on less than the permission does: GetCar is listed once the seat is in,
    // yet pressing it leaves the player on foot until resolutionGetCar is set.
    EXPECT_THAT(Offered(), testing::Contains("GetCar"));
    Press(getInOrOut);
    EXPECT_TRUE(Eye().IsActive()) << "the car has no wheel yet";

    // Setting both flags directly stands in for fitting the remaining parts.
    car->system->resolutionGetCar = car->system->resolutionStartEngine = true;
    Press(getInOrOut);
    // Getting in swaps two sets of things at once. The car's canvas, camera and controls come on
    // while the player's eye, canvas and collider go off, and getting out has to reverse it.
    EXPECT_TRUE(radar->carCanvas->IsActive() && radar->carMainCamera->IsActive() && car->vehicle->controllable);
    EXPECT_FALSE(Eye().IsActive() || radar->playerCanvas->IsActive() || player.collider->IsActive());
    Press({"Ignition"});
    EXPECT_TRUE(Vekra_Controll::Instance()->setEngine);
    EXPECT_TRUE(The<Preferences>().Has("FirstStartEngine"));

    // The car moves while the player is inside, so the exit has to be worked out from where
    // playerPlase is now and not from where the player got in.
    car->system->Owner().SetPosition(kClearing);
    Press(getInOrOut);
    EXPECT_THAT(player.body->Position(), IsNear(car->system->playerPlase->Position(), 0.2f));
    EXPECT_TRUE(Eye().IsActive() && player.collider->IsActive());
    EXPECT_FALSE(radar->carCanvas->IsActive() || car->vehicle->controllable);
}

class PlayerWithTrailer : public PlayerTest {
protected:
    /// It stands behind the car, with its coupling at the hitch.
    PlayerWithTrailer() {
        world->Author([&] { trailer = BuildTrailer(kClearing + kForward * 10.f).Get<Vekra_TruckTrailer>(); });
        Object& root = trailer->Owner();
        const Vec3 coupling = root.GetAllBelow<TrailerCoupling>().front()->Owner().Position();
        // Shifts the root by the gap between hitch and coupling, which brings the coupling itself
        // onto the hitch. With the coupling at z 12 and the hitch at z 3, for example, the whole
        // trailer moves by -9.
        root.SetPosition(root.Position() + car->system->trailerPoint->Position() - coupling);
        RunSeconds(1);
    }

    // Stands diagonally off the trailer's origin, 1.5 away on both axes, and aims half a unit
    // above that origin.
    void FaceTrailer() {
        StandAt(trailer->Owner().Position() + Vec3(-1.5f, 0, 1.5f));
        TurnEyesTo(trailer->Owner().Position() + kUp * 0.5f);
    }

    Ref<Vekra_TruckTrailer> trailer;
};
INSTANTIATE_TEST_SUITE_P(, PlayerWithTrailer, testing::Values(Scheme::Touch, Scheme::Desktop), SchemeName);

TEST_P(PlayerWithTrailer, KeepsTheHandsAsTheyAreDuringItsLockOut) {
    const Binding hitch{"JoinTrail", Key::J};
    radar->checkDistance = 6;
    // LocalPose keeps the old local offset under the new parent, so the offset has to be zeroed
    // afterwards for the point to sit exactly on the hitch.
    radar->physicTakePoint->SetParent(car->system->trailerPoint, Keep::LocalPose);
    radar->physicTakePoint->SetLocalPosition(kZero);
    FaceTrailer();
    Press(kTake);
    RunFrames(5);
    // Five frames after the grab the hitch key must do nothing: the trailer stays in hand and
    // unjoined. The same press works after another second, which shows that only the time was
    // missing.
    Press(hitch);
    EXPECT_EQ(radar->TakenInstruments(), &trailer->Owner());
    EXPECT_FALSE(car->system->joinTrail);

    RunSeconds(1);
    Press(hitch);
    EXPECT_TRUE(car->system->joinTrail && radar->playerLook->normal);
    EXPECT_FALSE(radar->TakenInstruments());

    FaceTrailer();
    Press(kTake);
    // Taking a hitched trailer unhitches it. The second press, five frames later, falls into the
    // lock-out again, so the hands have to be empty at the end.
    EXPECT_FALSE(car->system->joinTrail);
    RunFrames(5);
    Press(kTake);
    EXPECT_FALSE(radar->TakenInstruments() || radar->playerLook->trailer);
}

TEST_P(PlayerWithTrailer, TurnsOnlyWithinAWindowAroundTheWayItWasGrabbed) {
    FaceTrailer();
    const float grabbedAt = player.body->Angles().y;
    Press(kTake);
    ASSERT_TRUE(radar->playerLook->trailer);
    for (const float way : {1.f, -1.f}) {
        // Looking by 100 would turn a free player by 250 degrees, going by the 10 degrees that 4
        // gives below. Here it stops at 45. The second pass starts from that edge and must end 45
        // on the other side, so the window is measured from the grab and not from the current
        // heading.
        Look({way * 100, 0});
        EXPECT_NEAR(player.body->Angles().y, grabbedAt + way * 45, 0.01f);
    }

    Press(kDrop);
    const float yaw = player.body->Angles().y;
    Look({4, 0});
    // SignedDegrees keeps the difference right when the yaw wraps round between the two readings.
    EXPECT_NEAR(SignedDegrees(player.body->Angles().y - yaw), 10, 0.01f) << "free again";
}

TEST_P(PlayerWithTrailer, KeepsHoldOfABoxThatFindsNoSlot) {
    const TrailerScript& bed = *TrailerScript::Instance();
    // The bound is inclusive, so there is one box more than there are slots. With three slots the
    // passes run from 0 to 3, and the box of the last pass meets a full bed. The checks at the top
    // of each pass confirm that the box before it was really loaded.
    for (int loaded = 0; loaded <= std::ssize(bed.setPosition); ++loaded) {
        ASSERT_FALSE(radar->TakenCargo());
        ASSERT_EQ(bed.cargoCount, loaded);
        Object& box = Thing("Cargo", kClearing + kUp * 0.15f);
        box.Add<RigidBody>();
        box.Add<Cargo>();
        Take(box);
        StandAt(trailer->Owner().Position() - kRight * 2.f);
        TurnEyesTo(trailer->Owner().Position() + Vec3(-0.6f, 0.5f, 0));
        // Put is offered for the surplus box too, so the refusal happens on the press and must
        // leave the box in hand.
        EXPECT_THAT(Offered(), testing::Contains("Put"));
        Press({"Put"});
    }
    EXPECT_TRUE(radar->TakenCargo());
}

/// A pump with its pistol, a part-filled canister on the floor beside it, and the car with its filler flap open.
class PlayerAtThePump : public PlayerTest {
protected:
    PlayerAtThePump() {
        auto& pump = NewObject("Pump", nullptr, SmallCar::kPosition + Vec3(-4, 1, 0)).Add<RefuelStation>();
        pump.pistolPlace = Hide(Thing("PistolPlace", kZero, &pump.Owner()));
        pump.pistolPlace->Add<PistolPlace>().placeType = PistolPlace::PistolPlaceType::InStation;
        pistol = Thing("Pistol", kZero, &pump.Owner()).Add<RefuelPistol>();
        pistol->refuelStation = pump;

        Object& can = Thing("Canister", SmallCar::kPosition + Vec3(-4, 0.15f, 2.5f));
        canister = can.Add<Canister>();
        canister->maxVolume = 20;
        // A quarter full, which leaves room for the pistol to fill it and fuel for it to pour into
        // the car.
        canister->currentVolume = 5;
        canister->speedFiling = 0.1f;
        canister->distanceDetectPlayers = 2;
        canister->fillIndicator = NewObject("Level", &can);
        canister->pistolPlase = Hide(Thing("PistolPlace", {0, 0, 0.4f}, &can));
        auto& mouth = canister->pistolPlase->Add<PistolPlace>();
        mouth.placeType = PistolPlace::PistolPlaceType::InCanister;
        mouth.canister = canister;

        CarSystem& system = *car->system;
        system.krizkaBochka->open = true;
        system.pistolPlace = Hide(Thing("PistolPlace", {0, 0.8f, 0}, &system.Owner()));
        // This place keeps the default placeType, while the places at the pump and on the canister
        // each set their own.
        system.pistolPlace->Add<PistolPlace>().car = system;
        system.canistersRefuelPlace = Hide(Thing("CanisterPlace", {0, 0.8f, -0.6f}, &system.Owner()));
        system.canistersRefuelPlace->Add<CanisterPlace>().car = car->vehicle;
        system.canisterTransportPlace = Hide(Thing("CanisterPlace", {0, 0.8f, 0.6f}, &system.Owner()));
        auto& carrying = system.canisterTransportPlace->Add<CanisterPlace>();
        // The car has two canister places. The one for refuelling keeps the default type, and this
        // one is marked as Transport, which is what tells them apart.
        carrying.placeType = CanisterPlace::PlaceType::Transport;
        carrying.car = car->vehicle;
        RunFrames(2);
    }

    // Returns the object it was given, so that a place can be built, switched off and stored in
    // one expression. The tests do not switch these places on themselves.
    static Object& Hide(Object& thing) {
        thing.SetSwitchedOn(false);
        return thing;
    }
    bool GaugeShown() const { return display->refuelIndicator->opacity == 1; }
    // The FuelIndicator has to be on the same object as refuelIndicator, since it is looked up
    // there and dereferenced without a check.
    const FuelIndicator& Gauge() const { return *display->refuelIndicator->Owner().Get<FuelIndicator>(); }

    Ref<RefuelPistol> pistol;
    Ref<Canister> canister;
};
INSTANTIATE_TEST_SUITE_P(, PlayerAtThePump, testing::Values(Scheme::Touch, Scheme::Desktop), SchemeName);

TEST_P(PlayerAtThePump, TakingThePistolEndsTheFillingItWasIn) {
    Take(pistol->Owner());
    EXPECT_TRUE(GaugeShown()) << "off the pump";

    Face(*canister->pistolPlase);
    Press(kUse);
    ASSERT_TRUE(canister->filling && pistol->inCanister);
    EXPECT_EQ(Gauge().canister, canister.Get());
    Face(canister->Owner());
    // Makes sure that the canister is what the aim has found, so that the refusal below is due to
    // the filling and not to a miss.
    ASSERT_EQ(radar->DetectedThing(), &canister->Owner());
    Press(kTake);
    EXPECT_FALSE(radar->TakenInstruments()) << "the pistol is filling it";
    Take(pistol->Owner());
    ASSERT_EQ(radar->TakenInstruments(), &pistol->Owner());
    // Taking the pistol away has to clear the state on all three sides: the canister, the pistol
    // and the gauge that was following the canister.
    EXPECT_FALSE(canister->filling || pistol->inCanister || pistol->use || Gauge().canister);

    Face(*car->system->pistolPlace);
    Press(kUse);
    ASSERT_TRUE(pistol->inCar);
    EXPECT_EQ(Gauge().car, car->vehicle.Get());
    Take(pistol->Owner());
    ASSERT_EQ(radar->TakenInstruments(), &pistol->Owner());
    EXPECT_FALSE(pistol->inCar || pistol->use || Gauge().car);

    Face(*pistol->refuelStation->pistolPlace);
    Press(kUse);
    // Only hanging the pistol back on the pump hides the gauge. It was still following the
    // canister and the car while the pistol was in them.
    EXPECT_FALSE(radar->TakenInstruments() || GaugeShown());
}

TEST_P(PlayerAtThePump, TakingTheCanisterOffTheCarFreesItsPlaceOrEndsItsPouring) {
    Take(canister->Owner());
    EXPECT_TRUE(GaugeShown());
    Face(*car->system->canisterTransportPlace);
    Press(kUse);
    ASSERT_TRUE(canister->trasport);
    // A canister that is merely carried in the car needs no gauge, unlike one that is in the hands
    // or pouring.
    EXPECT_FALSE(GaugeShown());
    Take(canister->Owner());
    ASSERT_EQ(radar->TakenInstruments(), &canister->Owner());
    EXPECT_FALSE(canister->trasport);
    EXPECT_TRUE(GaugeShown());

    Face(*car->system->canistersRefuelPlace);
    Press(kUse);
    ASSERT_TRUE(canister->inCar && canister->use);
    EXPECT_EQ(Gauge().car, car->vehicle.Get());
    Take(canister->Owner());
    ASSERT_EQ(radar->TakenInstruments(), &canister->Owner());
    // Lifting the canister off has to stop the pouring and also detach the gauge from the car,
    // although the gauge was following the car and not the canister.
    EXPECT_FALSE(canister->inCar || canister->use || Gauge().car);
}
