// Which edge of its input each step of the player's frame acts on, in either scheme, and the order of the steps.

#include "assembly/spray.h"
#include "assembly/wrench_clip.h"
#include "player/control_scheme.h"
#include "player/player_test.h"
#include "scenes/driving/driving.h"
#include "workshop/car_door_interractable.h"
#include "workshop/shop_work.h"
#include "workshop/trailer_script.h"
#include "workshop/vekra_controll.h"
#include "workshop/vekra_truck_trailer.h"

namespace {

// A binding without a key is worked through its on-screen button in the desktop scheme too. By
// touch, painting shares the "Interact" button with taking and installing, so what the press does
// depends on what is held and aimed at.
const Binding kGetInOrOut{"GetCar", Key::N}, kIgnition{"Ignition"}, kDrivingControl{"CarControl"},
    kHitch{"JoinTrail", Key::J}, kPaint{"Interact", Key::P}, kShop{"Shop"};

}  // namespace

// Declared by hand because PLAYER_SUITE makes an empty class, with no room for a helper. The
// instantiation below gives it the same two schemes.
class PlayerControls : public PlayerTest {
protected:
    /// The player holds the trailer's coupling at the car's hitch, past the trailer's lock-out.
    void HoldTrailerAtTheHitch() {
        Ref<Vekra_TruckTrailer> trailer;
        world->Author([&] { trailer = BuildTrailer(kClearing + kForward * 10.f).Get<Vekra_TruckTrailer>(); });
        Object& root = trailer->Owner();
        const Vec3 coupling = root.GetAllBelow<TrailerCoupling>().front()->Owner().Position();
        // Moves the whole trailer by the gap between hitch and coupling. With the root at z = 10,
        // the coupling at 12 and the hitch at 3, the root goes to 1 and the coupling lands on 3.
        root.SetPosition(root.Position() + car->system->trailerPoint->Position() - coupling);
        RunSeconds(1);
        radar->checkDistance = 6;
        // The point that a held thing is drawn to now sits on the hitch itself, so taking the
        // trailer doesn't pull its coupling away from there.
        radar->physicTakePoint->SetParent(car->system->trailerPoint, Keep::LocalPose);
        radar->physicTakePoint->SetLocalPosition(kZero);
        StandAt(root.Position() + Vec3(-1.5f, 0, 1.5f));
        TurnEyesTo(root.Position() + kUp * 0.5f);
        Press(kTake);
        RunSeconds(1);
    }
};
INSTANTIATE_TEST_SUITE_P(, PlayerControls, testing::Values(Scheme::Touch, Scheme::Desktop), SchemeName);

TEST_P(PlayerControls, EachStepActsOnItsOwnEdgeOfTheInput) {
    // Each row names the edge for both schemes, since they may differ: the trailer is hitched as
    // the button goes up, but as the key goes down. `prepare` leaves just the input to be given,
    // and `acted` tells whether it has had its effect.
    struct Row {
        const char* action;
        Binding input;
        Edge touch, desktop;
        std::function<void()> prepare;
        std::function<bool()> acted;
    };
    using enum Edge;
    const auto getIn = [&] {
        Build({kSeat});
        car->system->resolutionGetCar = car->system->resolutionStartEngine = car->system->resolutionControl = true;
    };
    // Stops one press short of the close-up: the player holds the wrench and faces the hub. The
    // row for entering gives that press as its input, and the row for leaving adds it to its
    // preparation.
    const auto enterCloseUp = [&] {
        Build({kAxle, kHub});
        TakeWrench();
        Face(car->Mounted(kHub).Owner());
    };
    // The lambdas look up car, radar and eyes when they are called, not when the table is made.
    // Load replaces these before each row, so a reference taken here would be dead by the time it
    // was used.
    const std::vector<Row> rows{
        {"take", kTake, Pressed, Pressed, [&] { Face(car->Loose(kAxle)->Owner()); },
         [&] { return radar->TakenDetail() != nullptr; }},
        {"take off the car", kTakeOff, Pressed, Pressed, [&] { Build({kAxle}); },
         [&] { return radar->TakenDetail() != nullptr; }},
        {"install", kUse, Pressed, Pressed,
         [&] {
             TakePart(kAxle);
             Face(car->Mounted(kAxle).Owner());
         },
         [&] {
             return car->system->Carries({kAxle, 0});
         }},
        {"drop", kDrop, Pressed, Pressed, [&] { TakeWrench(); }, [&] { return !radar->TakenInstruments(); }},
        {"open a door", kUse, Pressed, Pressed,
         [&] {
             Build({kHood});
             Face(car->Mounted(kHood).Owner());
         },
         [&] { return car->Mounted(kHood).Owner().Get<CarDoorInterractable>()->open; }},
        {"enter the close-up", kUse, Pressed, Pressed, enterCloseUp, [&] { return !radar->playerLook->normal; }},
        {"leave the close-up", kLeave, Released, Released,
         [&] {
             enterCloseUp();
             Press(kUse);
             RunSeconds(1);
         },
         [&] { return radar->playerLook->normal; }},
        {"sit down", kSit, Pressed, Pressed, [] {},
         [&] { return Eye().LocalPosition().y < radar->cameraStay - 0.001f; }},
        {"get in", kGetInOrOut, Released, Released, getIn, [&] { return radar->carCanvas->IsActive(); }},
        {"start the engine", kIgnition, Released, Released,
         [&] {
             getIn();
             // Getting in happens on release, and Press runs a frame after letting go, so the
             // player is in the car when the row's own input comes.
             Press(kGetInOrOut);
         },
         [] { return Vekra_Controll::Instance()->setEngine; }},
        {"take control of the car", kDrivingControl, Released, Released,
         [&] {
             getIn();
             Press(kGetInOrOut);
         },
         [] { return !Vekra_Controll::Instance()->setControl; }},
        {"hitch the trailer", kHitch, Released, Pressed, [&] { HoldTrailerAtTheHitch(); },
         [&] { return car->system->joinTrail; }},
        {"paint", kPaint, Released, Released,
         [&] {
             Build({kAxle});
             Object& can = Thing("Spray", kClearing + kUp);
             can.Add<Spray>().colorID = 3;
             // By touch this is the same button that paints, but the player faces the can during
             // this press. The axle comes into view only afterwards, so it is still unpainted when
             // the row begins.
             Take(can);
             Face(car->Mounted(kAxle).Owner());
         },
         [&] { return car->Mounted(kAxle).colorID == 3; }},
        {"open the shop", kShop, Released, Released,
         [] {
             Object& shop = NewObject("Shop");
             shop.SetSwitchedOn(false);
             ShopWork::_instance = shop.Add<ShopWork>();
         },
         [] { return ShopWork::Instance()->IsUse; }},
        {"flip a latch of the tool case", kUseCase, Released, Released,
         [&] {
             Object& latch = Thing("WrenchToolsClip", kClearing + Vec3(0, 1, 5));
             latch.Add<WrenchClip>();
             Face(latch);
         },
         [] { return FindInScene<WrenchClip>()->open; }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.action);
        Load();
        row.prepare();
        // Without this, a row whose preparation had already brought about the effect would pass
        // whatever the input did.
        ASSERT_FALSE(row.acted()) << "before the input";
        const Edge edge = ByTouch() ? row.touch : row.desktop;
        Set(row.input, true);
        RunFrames();
        EXPECT_EQ(row.acted(), edge == Pressed) << "in the frame that it went down";
        // With the frame before, the input is down for four frames. A toggle that worked in each
        // of them would flip four times and end where it began, which the last check would notice.
        RunFrames(3);
        Set(row.input, false);
        RunFrames();
        EXPECT_TRUE(row.acted()) << "once it has gone up, and only once however long it was held";
    }
}

// A thing taken in a frame is already in the hand when the later steps of that frame run.
TEST_P(PlayerControls, TakesAndDropsInTheSameFrame) {
    DetailData& axle = *car->Loose(kAxle);
    const std::vector<Object*>& loose = car->registry->Owner().Children();
    // If the axle were already last among the loose parts, finding it last at the end would not
    // show that it had been taken at all.
    ASSERT_NE(loose.back(), &axle.Owner());
    Face(axle.Owner());
    Set(kTake, true);
    Set(kDrop, true);
    RunFrames();
    EXPECT_FALSE(radar->TakenDetail());
    EXPECT_EQ(loose.back(), &axle.Owner()) << "taken, and put back as the last of the loose parts";
}

// The ghost is looked for before the install input is read: a part goes on in the very frame in which the player
// turns to its ghost and presses.
TEST_P(PlayerControls, InstallsInTheFrameThatTheGhostComesIntoSight) {
    TakePart(kAxle);
    const Object& ghostOf = car->Mounted(kAxle).Owner();
    Face(ghostOf);
    TurnEyesTo(ghostOf.Position() + kUp * 2.f);
    // Nothing runs until TurnEyesTo does, so the press and the turn arrive in the same frame.
    // TurnEyesTo runs a second frame, but there the input is merely held, and installing acts on
    // its going down. If the input were read before the ghost was looked for, the part would stay
    // in the hand.
    Set(kUse, true);
    TurnEyesTo(ghostOf.Position());
    EXPECT_TRUE(car->system->Carries({kAxle, 0}));
}

// The display is kept in step in the middle of the frame: what the later steps change shows from the next frame.
TEST_P(PlayerControls, OffersWhatTheStepsBeforeTheDisplayLeftAndCatchesUpInTheNextFrame) {
    HoldTrailerAtTheHitch();
    ASSERT_THAT(Offered(), testing::Contains("JoinTrail"));
    Set(kHitch, true);
    RunFrames();
    if (ByTouch()) {  // The button hitches as it goes up, the key as it goes down.
        Set(kHitch, false);
        RunFrames();
    }
    ASSERT_TRUE(car->system->joinTrail);
    // Copied before another frame runs, because the next one brings the display up to date and the
    // old offer would be lost.
    const std::vector<std::string> inTheFrameOfHitching = Offered();
    Set(kHitch, false);
    RunFrames();
    EXPECT_THAT(inTheFrameOfHitching, testing::Contains("JoinTrail"));
    EXPECT_THAT(Offered(), testing::Not(testing::Contains("JoinTrail")));
}
