// Aiming at, taking, installing, bolting and dropping parts.

#include "player/player_test.h"
#include "services/ads_manager.h"
#include "services/save_system.h"

using testing::ElementsAre;
using testing::IsEmpty;

PLAYER_SUITE(PlayerWithParts);

TEST_P(PlayerWithParts, NoticesMarkedThingsOfKnownKindsWithinReach) {
    // The cubes are 0.3 m wide, so the centre lies 0.15 m behind the face. The two distances used
    // below place the limit of reach between 3.95 and 4.1 m from the eyes, with checkDistance at
    // 3.5.
    const auto ahead = [&](float metresToItsFace) { return Eye().Position() + kForward * (metresToItsFace + 0.15f); };
    Object& thing = Thing("Food", ahead(3.95f));
    RunFrames();
    EXPECT_EQ(radar->DetectedThing(), &thing);
    EXPECT_EQ(NameShown(), "Food");

    thing.SetPosition(ahead(4.1f));
    RunFrames();
    EXPECT_FALSE(radar->DetectedThing());
    EXPECT_EQ(NameShown(), "");

    // Two metres nearer than its parent, this box is well within reach while the parent itself is
    // not.
    Object& unmarkedChild = NewObject("Child", &thing, {0, 0, -2});
    unmarkedChild.Add<ColliderBox>(Vec3(0.3f));
    RunFrames();
    EXPECT_FALSE(radar->DetectedThing()) << "an unknown tag";
    unmarkedChild.tag = "Detail";
    RunFrames();
    // The box that is hit has no DetectObject of its own, so the parent that carries one is
    // reported, although it is out of reach.
    EXPECT_EQ(radar->DetectedThing(), &thing);
}

TEST_P(PlayerWithParts, LooksThroughWhatIsHeldAndWithAPartThroughTheCarToo) {
    Build({kAxle});
    EXPECT_EQ(radar->DetectedThing(), &car->Mounted(kAxle).Owner());

    auto& marker = DetectObject::Of(*car->Loose(kSeat));
    marker.specialPos = true;
    // Holds the seat right in the line of sight, where it would hide everything if the search
    // didn't pass through it.
    marker.specialPosition = PlayerRig::HoldPosition({0, 0, 0.6f});
    TakePart(kSeat);
    Object& behind = Thing("Food", kZero);
    Face(car->Mounted(kAxle).Owner());
    // Placed only now, because Face has just settled where the eyes are and which way they look.
    behind.SetPosition(Eye().PointToWorld({0, 0, 2.5f}));
    RunSeconds(0.5f);
    EXPECT_THAT(marker.Owner().LocalPosition(), IsNear(marker.specialPosition));
    EXPECT_EQ(radar->DetectedThing(), &behind);
}

TEST_P(PlayerWithParts, InstallsOnlyAtTheGhost) {
    NewObject("Adverts").Add<AdsManager>();
    int announced = 0;
    PlayerRadar::onInstalledDetail.Subscribe(*radar, [&] { ++announced; });
    const Ref<DetailData> axle = car->Loose(kAxle);
    TakePart(kAxle);
    RunSeconds(0.5f);
    EXPECT_THAT(axle->Owner().LocalPosition(), IsNear({0, 0.5f, 0.5f}));
    EXPECT_FALSE(radar->lineRenderer->Owner().IsActive());

    const Vec3 place = car->Mounted(kAxle).Owner().Position();
    StandAt(place - kRight);
    // A metre above the ghost: near enough to install, but not aimed at it, so the press must
    // leave the part in the hand.
    TurnEyesTo(place + kUp);
    Press(kUse);
    ASSERT_EQ(radar->TakenDetail(), axle.Get());
    const MeshView& ghost = *radar->TargetDetail()->Get<MeshView>();
    EXPECT_EQ(ghost.MaterialAt(), radar->baseTargetMaterial);
    EXPECT_THAT(radar->lineRenderer->points, ElementsAre(IsNear(axle->Owner().Position()), IsNear(place)));

    TurnEyesTo(place);
    EXPECT_EQ(ghost.MaterialAt(), radar->targetMaterial);
    Press(kUse);
    EXPECT_TRUE(car->system->CheckInstal(kAxle));
    // All three must be empty: the loose part is destroyed, the car no longer lists it, and
    // nothing is held. What remains is the car's own mounted axle.
    EXPECT_FALSE(axle || car->Loose(kAxle) || radar->TakenDetail());
    // The schemes differ here: only installing by touch raises the event, and only there does it
    // cost 0.05 of fatigue.
    EXPECT_EQ(announced, ByTouch() ? 1 : 0);
    EXPECT_NEAR(Survival().fatigue->Value(), ByTouch() ? 0.95f : 1, 0.005f);
    RunSeconds(0.4f);
    EXPECT_TRUE(SaveSystem::CheckSaveData("Small"));
}

TEST_P(PlayerWithParts, DropsAPartThatHadComeToRestAndThrowsItOnlyByTouch) {
    Object& axle = car->Loose(kAxle)->Owner();
    TakePart(kAxle);
    StandAt(kClearing);
    TurnEyesTo(Eye().Position() + kForward);
    RunSeconds(0.5f);
    Press(kDrop);
    RunFrames(3);
    EXPECT_EQ(axle.Parent(), &car->registry->Owner());
    // Compares two truths, so it fails both when a touch drop doesn't throw and when a desktop
    // drop does.
    EXPECT_EQ(axle.Get<RigidBody>()->Velocity().z > 1, ByTouch());
    RunSeconds(3);
    EXPECT_NEAR(axle.Position().y, kFloor + 0.15f, 0.07f);
}

TEST_P(PlayerWithParts, TakesOffTheCarOnlyWhatNothingFollows) {
    // Inside the block, as what is mounted on a base would be.
    NewObject("Core", &car->Mounted(kBlock).Owner()).Add<ColliderBox>(Vec3(0.05f));
    Build({kAxle, kBlock});
    // The axle carries the block, so neither the button nor the key may take it off; the block
    // carries nothing and can go.
    Face(car->Mounted(kAxle).Owner());
    EXPECT_THAT(Offered(), IsEmpty());
    Press(kTakeOff);
    EXPECT_FALSE(radar->TakenDetail());

    Face(car->Mounted(kBlock).Owner());
    EXPECT_THAT(Offered(), ElementsAre("RemoveDetail"));
    Press(kTakeOff);
    ASSERT_EQ(radar->TakenDetail(), car->Loose(kBlock));
    EXPECT_FALSE(car->system->CheckInstal(kBlock));
    for (const Collider* collider : radar->TakenDetail()->Owner().GetAllBelow<Collider>()) {
        EXPECT_TRUE(collider->IsTrigger()) << collider->Owner().name << " would shove what it is carried past";
    }
}

TEST_P(PlayerWithParts, ScrewsAndUnscrewsInTheCloseUp) {
    Build({kAxle, kHub});
    DetailData& hub = car->Mounted(kHub);
    TakeWrench();
    // The first pass screws the hub on, the second unscrews the same hub, starting from what the
    // first left behind.
    for (const bool installed : {true, false}) {
        Face(hub.Owner());
        EXPECT_EQ(InteractIcon(), display->interactButtonSprites[3].icon);
        Press(kUse);
        ASSERT_TRUE(RunUntil([&] { return hub.allBolts[0]->Owner().IsActive(); }));
        RunSeconds(0.5f);
        EXPECT_THAT(Offered(), ElementsAre("MoveAway"));
        const Vec3 feet = player.body->Position();
        Walk({0, 1}, 0.2f);
        Look({10, 10});
        EXPECT_THAT(player.body->Position(), IsNear(feet));
        EXPECT_THAT(Eye().Position(), IsNear(hub.camPoint->Position()));

        for (const Bolt* bolt : hub.allBolts) {
            // Asked before each tap, so the state may change with the last bolt only. While
            // screwing in, the hub counts as not installed until every bolt is in; while
            // unscrewing, it stays installed until every bolt is out.
            EXPECT_NE(car->system->CheckInstal(kHub), installed);
            Tap(bolt->Owner());
        }
        EXPECT_EQ(car->system->CheckInstal(kHub), installed);
        RunSeconds(1);
        EXPECT_THAT(Eye().LocalPosition(), IsNear({0, radar->cameraStay, 0}));
    }
}

TEST_P(PlayerWithParts, TurnsABoltOnceHoweverLongItIsHeldDown) {
    Build({kAxle, kHub});
    DetailData& hub = car->Mounted(kHub);
    TakeWrench();
    InstallAt(hub);
    ASSERT_TRUE(RunUntil([&] { return hub.allBolts[0]->Owner().IsActive(); }));
    const Bolt& bolt = *hub.allBolts[0];
    int turns = 0;
    Touch(bolt.Owner(), true);
    // Counts the changes frame by frame, since the end state alone would look the same after one
    // turn or three.
    for (int frame = 0; frame < 60; ++frame) {
        const bool wasIn = bolt.Screwing;
        RunFrames();
        turns += bolt.Screwing != wasIn;
    }
    Touch(bolt.Owner(), false);
    RunFrames(2);
    EXPECT_EQ(turns, 1);
    EXPECT_TRUE(bolt.Screwing);
}

TEST_P(PlayerWithParts, CannotUnscrewAPartThatCarriesAnother) {
    Build({kAxle, kHub});
    // Fixes the hub without going through the close-up. This has to come before the wheel, which
    // is then what keeps the hub from being unscrewed.
    car->Mounted(kHub).SetBolts(true);
    car->Mounted(kHub).CheckBolts();
    Build({kWheel});
    TakeWrench();
    InstallAt(car->Mounted(kHub));
    EXPECT_TRUE(radar->playerLook->normal);
}

TEST_P(PlayerWithParts, GetsCameraAndLookBackHoweverTheCloseUpIsLeft) {
    Build({kAxle, kHub});
    TakeWrench();
    car->Mounted(kHub).camPoint->SetLocalPosition({-0.8f, -1.2f, 0.3f});
    for (const bool sitting : {false, true}) {
        if (sitting) Press(kSit, 30);
        // Five frames leave the close-up soon after it began, sixty after a longer stay. Both must
        // lead back to the same eye height, sitting or standing.
        for (const int framesBeforeLeaving : {5, 60}) {
            SCOPED_TRACE(fmt::format("sitting {}, left after {} frames", sitting, framesBeforeLeaving));
            InstallAt(car->Mounted(kHub));
            RunFrames(framesBeforeLeaving);
            ASSERT_FALSE(radar->playerLook->normal);
            Press(kLeave);
            RunSeconds(1);
            const float height = sitting ? radar->cameraSit : radar->cameraStay;
            EXPECT_THAT(Eye().LocalPosition(), IsNear({0, height, 0}, radar->sitSpeed));

            const float yaw = Eye().Angles().y;
            Look({4, 0});
            // The difference is wrapped before it is compared: a turn from 355 to 5 degrees gives
            // -350, which counts as 10.
            EXPECT_NEAR(SignedDegrees(Eye().Angles().y - yaw), 10, 0.1f);
        }
    }
}

// Works on the engine block while it is still a loose part. Its sub-assembly has places of its own
// for turbine and crank, apart from those that Mounted gives for the car.
class PlayerAtTheBench : public PlayerTest {
protected:
    DetailData& OwnCopy(int id) { return *car->SubAssembly(kBlock).GetDirectlyDetail(id, 0); }
    void Mount(int id) {
        TakePart(id);
        InstallAt(OwnCopy(id));
        // A failed ASSERT in a helper leaves only the helper, so the test that called Mount goes
        // on after it.
        ASSERT_TRUE(OwnCopy(id).Owner().IsActive()) << "part " << id;
    }
};
INSTANTIATE_TEST_SUITE_P(, PlayerAtTheBench, testing::Values(Scheme::Touch, Scheme::Desktop), SchemeName);

TEST_P(PlayerAtTheBench, CarriesTheWholeEngineToTheCarAndLosesNoPart) {
    Build({kAxle});
    Mount(kTurbine);
    Mount(kCrank);
    // Aiming at the mounted turbine takes the whole block, since the turbine is fixed to it. An
    // unbolted crank comes off alone instead, as the next test shows.
    Take(OwnCopy(kTurbine).Owner());
    ASSERT_EQ(radar->TakenDetail(), car->Loose(kBlock));

    InstallAt(car->Mounted(kBlock));
    EXPECT_TRUE(car->system->CheckInstal(kBlock) && car->system->CheckInstal(kTurbine));
    EXPECT_FALSE(radar->TakenDetail() || car->Loose(kBlock));
    // The crank was never bolted, so it doesn't travel into the car with the block but is a loose
    // part again.
    EXPECT_TRUE(car->Loose(kCrank)) << "it was still waiting for its bolts";
}

TEST_P(PlayerAtTheBench, TakesAnUnboltedPartOffAgainAndCanThenFinishIt) {
    Mount(kCrank);
    Take(OwnCopy(kCrank).Owner());
    ASSERT_TRUE(radar->TakenDetail());
    EXPECT_EQ(radar->TakenDetail(), car->Loose(kCrank));
    EXPECT_FALSE(OwnCopy(kCrank).Owner().IsActive());

    InstallAt(OwnCopy(kCrank));
    TakeWrench();
    // The same press as before does something else with the wrench in hand: the first InstallAt
    // put the crank in its place, this one opens the close-up where its bolts can be tapped.
    InstallAt(OwnCopy(kCrank));
    RunSeconds(1);
    for (const Bolt* bolt : OwnCopy(kCrank).allBolts) Tap(bolt->Owner());
    EXPECT_TRUE(car->SubAssembly(kBlock).CheckInstal(OwnCopy(kCrank)));
}

TEST_P(PlayerAtTheBench, InstallsNothingAtAGhostLeftBehindByADroppedPart) {
    TakePart(kTurbine);
    Face(OwnCopy(kTurbine).Owner());
    Press(kDrop);
    // The eyes still rest on the turbine's place, so only the empty hand can keep this press from
    // installing.
    Press(kUse);
    EXPECT_FALSE(OwnCopy(kTurbine).Owner().IsActive());
    EXPECT_TRUE(car->Loose(kTurbine));
}
