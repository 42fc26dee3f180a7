/*
 * Puts a small car together and takes it apart through CarSystem, then reads what each action
 * leaves behind: object tags, the lists of permitted, waiting and installed parts, bolt markers,
 * drive permissions and shop offers. The tests share one fixture type, and googletest makes a
 * fresh instance for each, so fixture members carry nothing from one test to the next. Within a
 * test the order matters: a part's prerequisites must be in before it is installed, and each step
 * starts from the car that the steps before it left.
 */
#include "assembly/assembly_test.h"
#include "platform/log.h"
#include "platform/ui.h"
#include "workshop/tuning_buy_slot.h"
#include "workshop/vekra_truck_trailer.h"

using testing::Contains;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

using CarAssembly = AssemblyTest;

TEST_F(CarAssembly, PartsGoOnInOrderAndADifficultOneNeedsAllItsPrerequisites) {
    EXPECT_FALSE(Install(kHub));
    EXPECT_FALSE(car->Mounted(kHub).Owner().IsActive());

    Build({kAxle});
    EXPECT_TRUE(car->Mounted(kAxle).Owner().IsActive());
    // Hood and seat have no prerequisites, and the axle has just opened hub and block. The axle
    // itself has left the list, since its place is taken.
    EXPECT_THAT(Kinds(car->system->resolutionInstalled), UnorderedElementsAre(kHood, kSeat, kHub, kBlock));
    Build({kBlock});
    // The gearbox follows both block and hub and is marked difficult, so the block alone must not
    // open it.
    EXPECT_FALSE(IsPermitted(kGearbox));
    Build({kHub});
    EXPECT_TRUE(IsPermitted(kGearbox));
}

TEST_F(CarAssembly, BoltedPartCountsWithItsLastBoltInAndUntilItsLastBoltIsOut) {
    Build({kAxle});
    DetailData& hub = car->Mounted(kHub);
    ASSERT_TRUE(Install(kHub));
    // Two of the three bolts leave the hub waiting: its tag and marker stay, and the wheel, which
    // follows it, is still closed.
    TurnBolts(hub, true, 2);
    EXPECT_EQ(hub.Owner().tag, "InstalDetail");
    EXPECT_FALSE(IsPermitted(kWheel));
    EXPECT_EQ(ShownMarkers(), 1);

    TurnBolts(hub, true);
    EXPECT_EQ(hub.Owner().tag, "Untagged");
    EXPECT_TRUE(IsPermitted(kWheel));
    EXPECT_EQ(ShownMarkers(), 0);

    // The way out mirrors the way in: with two bolts out and one left, the hub still counts. Only
    // the last one sends it back to the waiting list and closes the wheel again.
    TurnBolts(hub, false, 2);
    EXPECT_TRUE(car->system->CheckInstal(kHub));
    TurnBolts(hub, false);
    EXPECT_THAT(Kinds(car->system->waitingScrewing), ElementsAre(kHub));
    EXPECT_FALSE(car->system->CheckInstal(kHub));
    EXPECT_FALSE(IsPermitted(kWheel));
    EXPECT_EQ(ShownMarkers(), 1);
}

TEST_F(CarAssembly, BoltSpinsToItsSeatAndIgnoresTapsOnTheWay) {
    Build({kAxle});
    Install(kHub);
    car->Mounted(kHub).ActivateBolts(true);
    Bolt& bolt = *car->Mounted(kHub).allBolts[0];
    bolt.Activate();
    RunFrames(3);
    // This second tap comes in mid-travel. If it reversed or restarted the bolt, Screwing or the
    // angle below would show it.
    bolt.Activate();
    EXPECT_TRUE(bolt.Screwing);
    // With deltaRotate at 360, 18 is what 0.05 s of turning gives, shared by the three frames.
    EXPECT_NEAR(bolt.body->LocalAngles().y, 18, 0.01f);
    ASSERT_TRUE(RunUntil([&] { return !bolt.interact; }, 1));
    EXPECT_THAT(bolt.Owner().LocalPosition(), IsNear(bolt.screwingPos, 1e-5f));
}

TEST_F(CarAssembly, RemovalIsRefusedUnderAnInstalledFollowerAndForAnAbsentPart) {
    Build({kAxle, kHub});
    // Capturing starts after Build, so the log holds just the two refused removals.
    const LogCapture log;
    EXPECT_EQ(Remove(kAxle), nullptr);
    EXPECT_EQ(Remove(kSeat), nullptr);
    // The 2 is kHub, the installed follower that keeps the axle in place. The seat was not
    // installed, so it gets the other answer.
    EXPECT_THAT(log.debug, ElementsAre("RemoveDetail", "NoResolutionRemove 2", "RemoveDetail", "DetailNoFind"));
    EXPECT_THAT(Kinds(car->system->installedDetailsID), ElementsAre(kAxle, kHub));
}

TEST_F(CarAssembly, RemovedPartIsALooseCopyInItsColourAndItsPlaceIsOpenAgain) {
    Buy(kHood, 1).SetMaterial(3, true);
    ASSERT_TRUE(Install(kHood, 1));
    // Paint numbers count from 1 in the order red, green, blue, so 3 is blueM.
    EXPECT_EQ(car->Mounted(kHood, 1).Owner().Get<MeshView>()->MaterialAt(), car->paints->blueM);
    EXPECT_FALSE(IsPermitted(kHood));

    Object& loose = Remove(kHood, 1)->Owner();
    EXPECT_EQ(loose.tag, "Detail");
    EXPECT_EQ(loose.layer, kDefaultLayer);
    EXPECT_EQ(loose.Get<DetailData>()->colorID, 3);
    // The mounted hood carries a door hinge and the loose one must not, or a part lying on the
    // floor could be opened.
    EXPECT_EQ(loose.Get<CarDoorInterractable>(), nullptr);
    EXPECT_NE(loose.Get<ColliderMesh>(), nullptr);
    EXPECT_EQ(loose.Get<DetectObject>()->rigidbodyObject.Get(), loose.Get<RigidBody>());
    EXPECT_FALSE(car->Mounted(kHood, 1).Owner().IsActive());
    // Version 1 came off, yet the open place is listed as version 0: the list names a kind by its
    // base version, as it does when the car is built.
    EXPECT_THAT(car->system->resolutionInstalled, Contains(&car->Mounted(kHood, 0)));
}

TEST_F(CarAssembly, PartTakenOffLeavesNoMarkerAndComesBackWithItsBoltsOut) {
    Build({kAxle});
    // With one bolt in, the hub is removed while still waiting; with all three, it is removed as
    // an installed part.
    for (const int boltsIn : {1, SmallCar::kBoltCount}) {
        ASSERT_TRUE(Install(kHub));
        EXPECT_EQ(ShownMarkers(), 1);
        // This matters in the second round, where a bolt left in by the first removal would show.
        EXPECT_FALSE(car->Mounted(kHub).allBolts[0]->Screwing);
        TurnBolts(car->Mounted(kHub), true, boltsIn);
        ASSERT_NE(Remove(kHub), nullptr);
        RunFrames(2);
        EXPECT_EQ(ShownMarkers(), 0);
        EXPECT_FALSE(IsPermitted(kWheel));
    }
}

TEST_F(CarAssembly, GhostsShowTheHeldVariantsPlaceOrElseEveryOpenPlace) {
    CarSystem& system = *car->system;
    const auto materialOf = [](Object* ghost) { return ghost->Get<MeshView>()->MaterialAt(); };

    system.ShowResolutionInstaled(kHub, 0);
    // The repeated call must not add a second set. The hub is closed without the axle, so the
    // three ghosts are the root places: axle, hood and seat.
    system.ShowResolutionInstaled(kHub, 0);
    ASSERT_EQ(system.ghostObject.size(), 3u);
    EXPECT_EQ(materialOf(system.ghostObject[0]), system.failGhostMaterial);
    EXPECT_EQ(system.GetTargetDetail(kHub), nullptr);

    system.InviseResolutionInstaled();
    system.ShowResolutionInstaled(kHood, 1);
    RunFrames();
    const Ref<Object> ghost = system.GetTargetDetail(kHood);
    ASSERT_TRUE(ghost);
    EXPECT_EQ(ghost->Get<DetailData>()->Version, 1);
    EXPECT_EQ(materialOf(ghost), system.ghostMaterial);
    EXPECT_EQ(ghost->tag, "GhostDetail");
    EXPECT_TRUE(ghost->Get<Collider>()->IsTrigger());
    EXPECT_EQ(ghost->Get<CarDoorInterractable>(), nullptr);
    // The ray starts one unit to the side and must hit the ghost, so a trigger collider can still
    // be aimed at.
    EXPECT_EQ(CastRay({ghost->Position() - kRight, kRight}, 2)->object.Get(), ghost.Get());

    Build({kAxle});
    // Installing a part destroys the ghosts, and the Ref to one turns false.
    EXPECT_FALSE(ghost);
    car->controls->tutorial = true;
    system.ShowResolutionInstaled(kHub, 0);
    RunFrames();
    EXPECT_EQ(materialOf(system.GetTargetDetail(kHub)), system.targetGhostMaterial);
    EXPECT_EQ(ShownMarkers(), 0);
}

TEST_F(CarAssembly, FuelPlacesFollowTheFlapButTheCarryingPlaceDoesNot) {
    CarSystem& system = *car->system;
    // The second false checks that showing the places also hides the ones an open flap had
    // revealed.
    for (const bool open : {false, true, false}) {
        system.krizkaBochka->open = open;
        system.ShowPistolPlace();
        system.ShowCanistersPlace();
        EXPECT_EQ(system.pistolPlace->IsActive(), open);
        EXPECT_EQ(system.canistersRefuelPlace->IsActive(), open);
        EXPECT_TRUE(system.canisterTransportPlace->IsActive());
    }
    system.InviseCanistersPlace();
    EXPECT_FALSE(system.canisterTransportPlace->IsActive());
}

TEST_F(CarAssembly, DrivePermissionsFollowTheirOwnMandatoryParts) {
    CarSystem& system = *car->system;
    const auto permissions = [&] {
        return std::array{system.resolutionGetCar, system.resolutionStartEngine, system.resolutionControl};
    };
    // The block permits the engine by itself. Getting in still lacks the wheel, and control lacks
    // the gearbox.
    Build({kAxle, kHub, kSeat, kBlock});
    EXPECT_THAT(permissions(), ElementsAre(false, true, false));
    EXPECT_FALSE(system.wheelColliders->IsActive());
    Build({kWheel, kGearbox});
    EXPECT_THAT(permissions(), ElementsAre(true, true, true));
    Remove(kSeat);
    EXPECT_THAT(permissions(), ElementsAre(false, true, true));
    // The wheel colliders stay on although getting in is no longer permitted, so they do not
    // depend on the seat.
    EXPECT_TRUE(system.wheelColliders->IsActive());
}

TEST_F(CarAssembly, TuningIsAlwaysRelativeToTheUntunedEngineEvenAfterAReload) {
    const auto engine = [&] { return std::array{car->vehicle->topSpeed, car->vehicle->peakTorque}; };
    Build({kAxle, kBlock});
    Install(Buy(kTurbine, 1));
    // Version 1 multiplies the stock 200 and 300 by 1.3. Tuning the tuned engine again on reload
    // would give 338 and 507.
    EXPECT_THAT(engine(), ElementsAre(260, 390));
    SaveAndReload();
    EXPECT_THAT(engine(), ElementsAre(260, 390));

    Remove(kTurbine, 1);
    Install(Buy(kTurbine, 2));
    // Version 2 is 2.2 times stock. Starting from the 260 left by version 1 would give 572.
    EXPECT_THAT(engine(), ElementsAre(440, 660));
    Remove(kTurbine, 2);
    Install(kTurbine);
    EXPECT_THAT(engine(), ElementsAre(200, 300));
}

TEST_F(CarAssembly, GettingInFreesTheBodyAndGettingOutParksIt) {
    Build({kAxle, kHub, kWheel, kSeat});
    const RigidBody& body = *car->system->Owner().Get<RigidBody>();
    const Collider& wheel = *car->Mounted(kWheel).Owner().Get<Collider>();
    // The same two calls, in the same order, serve both directions: the first round gets in, the
    // second gets out.
    for (const bool driving : {true, false}) {
        car->system->GetCarSetings();
        Vekra_Controll::Instance()->RegisterPlayer();
        // A parked body is held in X and Z only, so it can still move vertically.
        EXPECT_EQ(body.frozen, driving ? Frozen::Nothing : Frozen::MoveX | Frozen::MoveZ);
        EXPECT_EQ(wheel.IsEnabled(), !driving);
        EXPECT_TRUE(car->vehicle->IsEnabled());
    }
}

TEST_F(CarAssembly, HitchingAnswersWhatReallyHappened) {
    Object& trailer = NewObject("Trailer");
    trailer.Add<RigidBody>().kinematic = true;
    Ref<Vekra_TruckTrailer> towed;
    // Author lets the joint be wired to the trailer before the trailer starts running.
    world->Author([&] {
        towed = trailer.Add<Vekra_TruckTrailer>();
        towed->joint = trailer.Add<Joint>();
    });
    // Refused because the hitch trigger has not given its resolution yet. Below, with that given,
    // the lock-out alone must refuse.
    EXPECT_FALSE(car->system->JoinTrailer(*towed));

    car->system->joinTrailerTrigger->resolution = true;
    towed->lockOut = 1;
    EXPECT_FALSE(car->system->JoinTrailer(*towed));
    EXPECT_FALSE(car->system->joinTrail);

    // Just longer than the lock-out of 1, so it has run out by the next attempt.
    RunSeconds(1.1f);
    EXPECT_TRUE(car->system->JoinTrailer(*towed));
    EXPECT_TRUE(car->system->joinTrail);
    EXPECT_EQ(towed->joint->partnerAnchor, car->system->trailerPoint->LocalPosition());
}

TEST_F(CarAssembly, HintOutlinesEveryLooseCopyOfWhatMayBeInstalled) {
    // The bought hood gets an outline that is switched off, so ShowPrompt has to be what turns it
    // on.
    Buy(kHood, 1).Owner().Add<Outline>().SetEnabled(false);
    Build({kAxle});
    car->registry->ShowPrompt(true);
    std::vector<int> outlined;
    for (const Outline* outline : Outline::Running()) outlined.push_back(outline->Owner().Get<DetailData>()->ID);
    // The hood appears twice, as the base copy and the bought variant, because permission goes by
    // kind. The axle is missing, being installed already.
    EXPECT_THAT(outlined, UnorderedElementsAre(kHood, kHood, kSeat, kHub, kBlock));
    car->registry->ShowPrompt(false);
    EXPECT_TRUE(Outline::Running().empty());
}

TEST_F(CarAssembly, ShopOffersOnlyVariantsThatTheWorkshopDoesNotHold) {
    Object& slotTemplate = NewObject("Slot");
    TuningBuySlot& blank = slotTemplate.Add<TuningBuySlot>();
    blank.icon = slotTemplate.Add<Image>();
    blank.InfoText = slotTemplate.Add<Label>();
    const auto offers = [&] {
        std::vector<std::string> lines;
        for (const TuningBuySlot* slot : car->catalogue->SetTuningBuySlots(NewObject("Shelf"), slotTemplate)) {
            lines.push_back(
                fmt::format("{}.{} {} {}", slot->indexDetail, slot->versionDetail, slot->price, slot->InfoText->text));
        }
        return lines;
    };
    // Each line is part ID, version, price and info text. The price is 100 times the version.
    EXPECT_THAT(offers(), ElementsAre("4.1 100 FL", "4.2 200 FL", "3.1 100 ", "85.1 100 ", "85.2 200 "));

    // The three variants are held in three different ways: loose, on the car, and mounted on the
    // loose block. Each must drop out of the offers.
    Buy(kWheel, 1);
    Install(Buy(kHood, 1));
    Buy(kTurbine, 1);
    ASSERT_TRUE(Mount(kTurbine, kBlock, 1));
    EXPECT_THAT(offers(), ElementsAre("4.2 200 FL", "85.2 200 "));
}
