/*
 * Checks workshop props that change over several frames: a garage door, a van that reveals its
 * parts, a car door and the curve function. Visitors are boxes carried into or out of an area, and
 * the tests compare the state after set numbers of frames or seconds.
 */
#include "platform/animation.h"
#include "workshop/bezier.h"
#include "workshop/car_door_interractable.h"
#include "workshop/details_van_porydok.h"
#include "workshop/garage_door.h"
#include "workshop/workshop_test.h"

namespace {

using Props = WorkshopTest;

TEST_F(Props, GarageDoorOpensOnlyFromNearbyAndOnlyOnce) {
    Object& area = NewArea(kHere);
    auto& player = area.Add<ClipPlayer>();
    player.clips["Open"] = {};
    auto& door = area.Add<GarageDoor>();
    door.MessageUI = NewObject("prompt");
    Object& visitor = NewBox(kAway);
    RunFrames();
    door.OpenDoor();
    EXPECT_FALSE(player.IsPlaying() || door.MessageUI->IsActive());

    Carry(visitor, kHere);
    EXPECT_TRUE(door.MessageUI->IsActive());
    Object& staying = NewBox(kAway);
    // With two visitors inside, the door must keep track of both: the first to leave may not take
    // the prompt away from the other.
    Carry(staying, kHere);
    Carry(visitor, kAway);
    EXPECT_TRUE(door.MessageUI->IsActive()) << "something is still in the area";
    door.OpenDoor();
    EXPECT_TRUE(player.IsPlaying());
    Carry(staying, kAway);
    // The area has been empty and is entered again, yet an opened door neither prompts nor plays
    // its clip a second time.
    for (const Vec3 position : {kAway, kHere}) Carry(visitor, position);
    door.OpenDoor();
    EXPECT_FALSE(player.IsPlaying() || door.MessageUI->IsActive());
}

TEST_F(Props, VanRevealsItsLastPartFirstAndGoesOnAfterBeingHidden) {
    auto& van = New<DetailsVanPorydok>();
    van.part = {NewObject("roof"), NewObject("door"), NewObject("wheel")};
    RunSeconds(0.3f);
    EXPECT_TRUE(van.part[2]->IsActive());
    EXPECT_FALSE(van.part[1]->IsActive());
    // Off and on again with no frame between; a reveal that didn't resume would leave the roof,
    // first in the list and last to show, hidden.
    van.Owner().SetSwitchedOn(false);
    van.Owner().SetSwitchedOn(true);
    RunSeconds(0.45f);
    EXPECT_TRUE(van.part[0]->IsActive());
}

TEST_F(Props, CarDoorSwingsOneStepAFrameWhateverTheFrameTimeAndTurnsBackFromWhereItIs) {
    auto& door = New<CarDoorInterractable>();
    door.animator = door.Owner().Add<Animator>();
    const auto status = [&] { return door.animator->Parameter(kStatusParameter); };
    door.SwitchStatus();
    // 25 frames give 0.5, so a step is 0.02 in long and short frames alike.
    for (int frame = 0; frame < 25; ++frame) World::Current().Frame(frame % 2 == 0 ? 0.1f : 0.004f);
    EXPECT_NEAR(status(), 0.5f, 1e-5f);

    door.SwitchStatus();
    RunFrames(10);
    // Ten steps back from 0.5, not from fully open.
    EXPECT_NEAR(status(), 0.3f, 1e-5f);
    door.SwitchStatus();
    // 0.3 and 34 steps of 0.02 make 0.98, just short of open.
    RunFrames(34);
    EXPECT_LT(status(), 1);
    RunFrames(20);
    EXPECT_GE(status(), 1);
    EXPECT_LT(status(), 1 + door.speed + 1e-5f) << "it stops within one step beyond open";
}

TEST(BezierCurve, PassesThroughItsEndsAndStopsThere) {
    const auto at = [](float t) { return Bezier::GetPoint(kZero, kUp, kUp + kRight, kRight, t); };
    EXPECT_EQ(at(-1), kZero);
    // Halfway, the four points weigh 1/8, 3/8, 3/8 and 1/8, so x is 3/8 + 1/8 and y is 3/8 + 3/8.
    // A t outside 0 to 1 gives the nearer end.
    EXPECT_THAT(at(0.5f), IsNear({0.5f, 0.75f, 0}));
    EXPECT_EQ(at(2), kRight);
}

}  // namespace
