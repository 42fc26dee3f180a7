/*
 * Clicks garage rows and takes parts off, then checks where each part hangs, what the tip says and
 * which sound plays. A part has to pass through Spare or UnMount before Mount can find its row in
 * the garage list. Removal calls the core directly with a frame after it, so these tests do not
 * depend on the camera or the mouse. The fixture's car stands complete at the start of each test,
 * which is why a second part of a taken kind is refused.
 */
#include "constructor/kit_garage.h"

namespace Kit {
namespace {

using Mounting = KitGarage;

// The box grows by 12 per character of the subject, on top of a margin that belongs to the
// message: "Hood" with 336 gives 4 * 12 + 336 = 384. The subject is what gets measured, not the
// whole text, so "FrontLeftWheel" counts 14 characters although the tip shows a space in it.
int TipWidth(std::string_view subject, int margin) { return 12 * static_cast<int>(subject.size()) + margin; }

// Covers a taken corner, a second block, a foreign engine family, a taken body kind and a taken
// name. The last case has the kind Other and shares just its name with the mounted hood, yet it is
// refused with the same words.
TEST_F(Mounting, RefusedPartStaysInTheGarageAndTheTipSaysWhy) {
    struct Case {
        std::function<CarPart&()> spare;
        std::string tip;
        int width;
    };
    // Each part is made by a callable when its turn comes, so the parts of later cases do not
    // exist while an earlier one is checked.
    const Case cases[] = {
        {[&]() -> CarPart& { return SuspensionPart("Spare wheel", SuspensionKind::Wheel, Corner::FrontLeft, nullptr); },
         "FrontLeft Wheel is already mounted on car!", TipWidth("FrontLeftWheel", 348)},
        {[&]() -> CarPart& { return EnginePart("Block B", EngineKind::EngineBlock, nullptr); },
         "EngineBlock is already mounted on car!", TipWidth("EngineBlock", 348)},
        {[&]() -> CarPart& {
             // With the kind Other it clashes with none of the twelve engine parts or the block,
             // so the family mismatch is what the tip reports.
             CarPart& part = EnginePart("Intercooler", EngineKind::Other, nullptr);
             part.EngineType = "Vandal";
             return part;
         },
         "This part doesn't fit this engine!", 250},
        {[&]() -> CarPart& { return BodyPart("Bonnet", BodyKind::Hood, nullptr); }, "Hood is already mounted on car!",
         TipWidth("Hood", 336)},
        {[&]() -> CarPart& { return BodyPart("Hood", BodyKind::Other, nullptr); }, "Hood is already mounted on car!",
         TipWidth("Hood", 336)},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.tip);
        CarPart& part = Spare(each.spare());
        // Silencing comes after the part is made and before the click; otherwise an error sound
        // left from the previous case could satisfy the check below.
        Hush();
        Mount(part);
        ASSERT_TRUE(Tip());
        EXPECT_EQ(Tip()->text, each.tip);
        EXPECT_EQ(Tip()->width, each.width);
        EXPECT_TRUE(errorSound->IsPlaying());
        EXPECT_FALSE(mountSound->IsPlaying());
        // A refused part has to stay a switched-off child of the garage and keep its row, so that
        // the player can try it again later.
        EXPECT_EQ(part.Owner().Parent(), garage.Get());
        EXPECT_FALSE(part.Owner().IsSwitchedOn());
        EXPECT_TRUE(IsInGarageList(part));
    }
    // Refusing the newcomers must not have pushed out the parts that already hold those places.
    EXPECT_TRUE(IsMounted(*corners[0].wheel) && IsMounted(*block) && IsMounted(*hood));
}

// Needs with true asks for every listed part, and without it any one of them will do. The tip
// lists what is still missing, joined by commas in the first case and by "or" in the second.
TEST_F(Mounting, DependantsNameWhatTheyStillMiss) {
    CarPart& a = Spare(BodyPart("Rail A", BodyKind::Other, bodyGroup, {-0.5f, 1.2f, 0}));
    CarPart& b = Spare(BodyPart("Rail B", BodyKind::Other, bodyGroup, {0.5f, 1.2f, 0}));
    CarPart& c = Spare(BodyPart("Rail C", BodyKind::Other, bodyGroup, {0, 1.2f, 1}));
    CarPart& rack = BodyPart("Rack", BodyKind::RoofRack, bodyGroup, {0, 1.3f, 0});
    Needs(rack, {&a, &b, &c}, true);
    CarPart& bar = BodyPart("Bar", BodyKind::Other, bodyGroup, {0, 0.1f, 0});
    Needs(bar, {&a, &b});
    Spare(rack);
    Spare(bar);
    CarPart& badge = BodyPart("Badge", BodyKind::Other, bodyGroup, {0, 0.8f, 2});
    Needs(badge, {&a});
    badge.Dependent = false;
    Spare(badge);
    Mount(badge);
    EXPECT_TRUE(IsMounted(badge)) << "what it lists binds it only when it depends on them";

    // Gives an empty string when no tip is up, so a mount that unexpectedly succeeds fails the
    // comparison instead of reading an empty optional.
    const auto tipAfterMounting = [&](CarPart& part) {
        Mount(part);
        return Tip() ? Tip()->text : "";
    };
    Mount(b);
    EXPECT_EQ(tipAfterMounting(rack), "Mount Rail A, Rail C first!");
    // The subject is the joined list of missing names: 14 characters, so 14 * 12 + 156 = 324.
    EXPECT_EQ(Tip()->width, TipWidth("Rail A, Rail C", 156));
    UnMount(b);
    Mount(c);
    // The text is compared to the letter, including the comma and two spaces that follow Rail B
    // when the last entry, Rail C, is the one on the car.
    EXPECT_EQ(tipAfterMounting(rack), "Mount Rail A, Rail B,  first!");
    EXPECT_EQ(tipAfterMounting(bar), "Mount Rail A or Rail B first!");
    EXPECT_FALSE(IsMounted(rack) || IsMounted(bar));

    Mount(b);
    Mount(bar);
    ASSERT_TRUE(IsMounted(bar));
    // The bar was authored under the body group but hangs from Rail B once mounted, Rail A being
    // absent. Its local position keeps the same numbers under the new parent; it is not converted
    // to hold its old place in the world.
    EXPECT_EQ(bar.Owner().Parent(), &b.Owner()) << "it rests on the one that it found";
    EXPECT_THAT(bar.Owner().LocalPosition(), IsNear({0, 0.1f, 0}));

    Mount(a);
    Mount(rack);
    EXPECT_TRUE(IsMounted(rack));
    // A part that needs all of its list stays in its group rather than hanging from one of the
    // three rails.
    EXPECT_EQ(rack.Owner().Parent(), bodyGroup.Get());
}

// The hub carries the disk, so it is refused, and the tip uses the disk's display name. The wheel
// carries nothing and comes off, landing in the garage list.
TEST_F(Mounting, PartsComeOffOnlyWhenNothingRestsOnThem) {
    CornerParts& front = corners[0];
    Hush();
    UnMount(*front.hub);
    EXPECT_EQ(Tip()->text, "Unmount Disk FrontLeft first!");
    EXPECT_EQ(Tip()->width, TipWidth("Disk FrontLeft", 192));
    EXPECT_TRUE(errorSound->IsPlaying());
    EXPECT_TRUE(IsMounted(*front.hub));

    Hush();
    UnMount(*front.wheel);
    EXPECT_FALSE(IsMounted(*front.wheel));
    EXPECT_TRUE(unmountSound->IsPlaying());
    EXPECT_EQ(front.wheel->Owner().Parent(), garage.Get());
    EXPECT_TRUE(IsInGarageList(*front.wheel));
}

TEST_F(Mounting, EngineBlockComesOffBareAndGoesOnFirst) {
    // Its parent here is the block, so its rest pose is relative to the block and follows it
    // wherever that is mounted.
    CarPart& filter = Spare(EnginePart("Air filter", EngineKind::AirFilter, &block->Owner(), {0, 0.4f, 0}));
    UnMount(*block);
    EXPECT_EQ(Tip()->text, "Unmount Camshaft first!");

    // With the twelve required parts gone, the filter alone must still hold the block. The refusal
    // then changes from naming one part to a general message of fixed width.
    for (const EngineKind kind : kRequiredEngineKinds) UnMount(EnginePartOf(kind));
    Mount(filter);
    ASSERT_TRUE(IsMounted(filter));
    UnMount(*block);
    EXPECT_EQ(Tip()->text, "Unmount all engine parts before unmounting engine block!");
    EXPECT_EQ(Tip()->width, 696);
    EXPECT_TRUE(IsMounted(*block));

    UnMount(filter);
    UnMount(*block);
    ASSERT_FALSE(IsMounted(*block));
    // The car's record has to let go of the block as well; the filter's refusal below follows from
    // the car having none.
    EXPECT_FALSE(record->Engine.EngineBlock);

    Mount(filter);
    EXPECT_EQ(Tip()->text, "Mount EngineBlock first!");
    EXPECT_EQ(Tip()->width, TipWidth("EngineBlock", 156));
    EXPECT_EQ(filter.Owner().Parent(), garage.Get());
    EXPECT_TRUE(IsInGarageList(filter));

    Mount(*block);
    Mount(filter);
    EXPECT_TRUE(IsMounted(filter));
    EXPECT_EQ(filter.Owner().Parent(), &block->Owner());
    EXPECT_THAT(block->Owner().Position(), IsNear(record->Engine.EngineDummy->Position()));
}

TEST_F(Mounting, PartsGoBackToTheirPlaces) {
    const CornerParts& right = corners[1];
    // The local pose is noted before removal and the hood is then carried far away, so a mount
    // that kept its current place would be caught. The comparison is exact because the stored rest
    // pose is expected back, not one recomputed from world coordinates.
    const Vec3 hoodPosition = hood->Owner().LocalPosition();
    const Quat hoodRotation = hood->Owner().LocalRotation();
    UnMount(*hood);
    hood->Owner().SetPosition(Above({10, 0, 10}));
    Mount(*hood);
    EXPECT_EQ(hood->Owner().Parent(), bodyGroup.Get());
    EXPECT_EQ(hood->Owner().LocalPosition(), hoodPosition);
    EXPECT_EQ(hood->Owner().LocalRotation(), hoodRotation);

    EXPECT_EQ(right.wheel->Owner().Parent(), &right.disk->Owner());
    EXPECT_FLOAT_EQ(right.wheel->Owner().LocalPosition().x, right.wheel->WheelColliderOffset);
    CarPart& spacer = SuspensionPart("Spacer FR", SuspensionKind::Wider, Corner::FrontRight, &right.disk->Owner());
    // The offset is in hundredths of a unit: 5 moves the wheel out by 0.05 beyond its collider
    // offset. The wheel stays mounted while the spacer goes on, so its place must be updated by
    // that mount.
    spacer.WiderOffset = 5;
    Needs(spacer, {right.disk});
    Spare(spacer);
    Mount(spacer);
    ASSERT_TRUE(IsMounted(spacer));
    EXPECT_FLOAT_EQ(right.wheel->Owner().LocalPosition().x, right.wheel->WheelColliderOffset + 0.05f);

    EXPECT_EQ(right.hub->Owner().Parent(), suspensionGroup.Get());
    EXPECT_EQ(steeringWheel->Owner().Parent(), record->Body.SteeringWheelDummy.Get());
    EXPECT_THAT(steeringWheel->Owner().Position(), IsNear(record->Body.SteeringWheelDummy->Position()));
}

// Choosing the car again from the list makes the constructor take stock of what hangs on it. Of
// the three switched-on left mirrors the first stays, and the others go to the garage without an
// error or removal sound.
TEST_F(Mounting, ConstructionKeepsTheFirstOfEachKindAndShelvesTheRest) {
    // Authored on the car behind the constructor's back, as a scene might.
    std::vector<Ref<CarPart>> mirrors;
    for (const char* name : {"Mirror 1", "Mirror 2", "Mirror 3"}) {
        mirrors.emplace_back(BodyPart(name, BodyKind::MirrorLeft, bodyGroup, {-0.85f, 1, 0.5f}));
    }
    CarPart& spare = BodyPart("Mirror R", BodyKind::MirrorRight, bodyGroup, {0.85f, 1, 0.5f});
    // A part that is switched off on the car counts as not mounted: it moves to the garage and
    // leaves its kind free.
    spare.Owner().SetSwitchedOn(false);

    Hush();
    ClickGui("Choose another car");
    ClickGui(kCarName);
    EXPECT_TRUE(IsMounted(*mirrors[0]));
    for (const auto& mirror : {mirrors[1], mirrors[2]}) {
        EXPECT_FALSE(IsMounted(*mirror)) << mirror->showedname;
        EXPECT_TRUE(IsInGarageList(*mirror)) << mirror->showedname;
    }
    EXPECT_EQ(spare.Owner().Parent(), garage.Get());
    EXPECT_TRUE(IsInGarageList(spare));
    EXPECT_FALSE(errorSound->IsPlaying() || unmountSound->IsPlaying());

    Mount(spare);
    EXPECT_TRUE(IsMounted(spare)) << "a kind that is free stays free";
}

TEST_F(Mounting, MissingAnchorsAndEntriesAreSkipped) {
    record->Body.SteeringWheelDummy = nullptr;
    // Index 1 is the front right corner, whose view is opened further down; without the hub dummy
    // that view has nothing to look at.
    record->Wheels[1].HubDummy = nullptr;
    UnMount(*steeringWheel);
    Mount(*steeringWheel);
    EXPECT_TRUE(IsMounted(*steeringWheel));
    EXPECT_EQ(steeringWheel->Owner().Parent(), bodyGroup.Get()) << "with no dummy it keeps its rest pose in its group";
    EXPECT_EQ(steeringWheel->Owner().LocalPosition(), steeringWheel->DefLocalPos);

    // An entry that names no part asks for nothing.
    Object& note = NewObject("Note");
    CarPart& lamp = BodyPart("Fog lamp", BodyKind::Other, bodyGroup, {0, 0.4f, 2});
    Needs(lamp, {hood});
    // Both entries go before the hood, one an object without a part and one an empty reference. As
    // the lamp needs its whole list, either would block it if it counted; the hood is on the car,
    // so the lamp can be mounted.
    lamp.DependsOn.insert(lamp.DependsOn.begin(), {Ref<Object>(note), Ref<Object>()});
    lamp.DependsOnAll = true;
    Spare(lamp);
    Mount(lamp);
    EXPECT_TRUE(IsMounted(lamp));

    core->ChangeCamera(CamType::WheelFRCam);
    const Vec3 before = camera->Owner().Position();
    RunFrames(5);
    EXPECT_LT(glm::distance(camera->Owner().Position(), before), 0.5f) << "a view with no target keeps its place";

    // An object with no mesh: painting and highlighting must both get through it, and the spray is
    // still heard.
    Object& bare = NewObject("Bare", bodyGroup);
    Hush();
    core->PaintPart(bare);
    core->Hightlight(bare);
    EXPECT_TRUE(spraySound->IsPlaying());
}

}  // namespace
}  // namespace Kit
