/*
 * Checks the garage's tools in a bare physics world: dropped things, the jack, the lift and the
 * wrench case. Each test builds the little it needs from plain objects, works the tool through its
 * own methods and lets frames run in between. Drop supplies the falling thing for the first two
 * tests, where a missing RigidBody is the sign that the thing has come to rest.
 */
#include "assembly/detect_object.h"
#include "assembly/jack.h"
#include "assembly/lift.h"
#include "assembly/wrench_clip.h"
#include "assembly/wrench_source.h"
#include "interface/tutorial_panels.h"
#include "platform/animation.h"
#include "platform/physics.h"
#include "support/world_test.h"

class Tools : public WorldTest {
protected:
    /// A thing of that tag, falling onto a slab of another.
    static Object& Drop(std::string tag, std::string onto) {
        // Each call adds two root objects, the slab and the thing, so the next slab lies 6 further
        // along x and the drops do not meet.
        Object& slab = NewObject("Slab", nullptr, {3 * static_cast<float>(World::Current().Roots().size()), 0, 0});
        slab.tag = std::move(onto);
        slab.Add<ColliderBox>(Vec3(2, 0.2f, 2));
        // Slab and thing each reach 0.1 from their centres, so the thing starts 0.1 clear of the
        // slab.
        Object& thing = NewObject("Thing", nullptr, slab.Position() + 0.3f * kUp);
        thing.tag = std::move(tag);
        thing.Add<ColliderBox>(Vec3(0.2f));
        thing.Add<RigidBody>();
        thing.Add<DetectObject>();
        return thing;
    }
};

TEST_F(Tools, DroppedThingsComeToRestByTheirKindAndWhatTheyLandOn) {
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"Detail", "Untagged", true}, {"Wrench", "Untagged", false}, {"Wrench", "Graund", true},
        {"Spray", "Graund", false},   {"Cargo", "Graund", false},    {"Trailer", "Graund", false},
    };
    for (const auto& [tag, onto, rests] : cases) {
        const Object& thing = Drop(tag, onto);
        RunSeconds(1.4f);
        // At 1.4 s each thing still has its body; the ones that rest have lost it by 1.9 s.
        EXPECT_NE(thing.Get<RigidBody>(), nullptr) << tag;
        RunSeconds(0.5f);
        EXPECT_EQ(thing.Get<RigidBody>() == nullptr, rests) << tag << " on " << onto;
    }
}

TEST_F(Tools, JackPumpsBetweenItsStagesAndCanBeMovedAfterComingToRest) {
    Object& object = Drop("Jack", "Graund");
    Jack& jack = object.Add<Jack>();
    jack.lift = NewObject("Ram", &object);
    jack.allRigidbodys = {object.Get<RigidBody>()};
    jack.allColliders = {object.Get<Collider>()};
    const auto pump = [&](void (Jack::*stroke)(), int frames) {
        for (int i = 0; i < frames; ++i) (jack.*stroke)();
        RunFrames();
        return jack.lift->LocalScale().y;
    };
    EXPECT_NEAR(pump(&Jack::JackUp, 50), 1.1f, 1e-4f);
    // More strokes than the way up needs, so this checks that the ram stops exactly at maxStage.
    EXPECT_EQ(pump(&Jack::JackUp, 500), jack.maxStage);
    EXPECT_EQ(pump(&Jack::JackDown, 102), jack.minStage);

    RunSeconds(2);
    ASSERT_EQ(object.Get<RigidBody>(), nullptr);
    jack.TakedSettings(true);
    object.SetPosition(object.Position() + kUp);
    jack.TakedSettings(false);
    RunSeconds(1);
    // The slab's top is at 0.1 and half the box adds 0.1, so the jack has fallen again after it
    // was let go.
    EXPECT_NEAR(object.Position().y, 0.2f, 0.02f);
}

TEST_F(Tools, LiftTravelsWhileItsButtonIsHeldAndStopsAtTheEnds) {
    Lift& lift = NewObject("Lift").Add<Lift>();
    lift.liftingSupports = {NewObject("Arm", &lift.Owner(), {1, 0, 0})};
    lift.maxY = 2;
    LiftButtons& button = lift.Owner().Add<LiftButtons>();
    button.lift = lift;
    const auto hold = [&](LiftButtons::ButtonType type, int seconds) {
        button.buttonType = type;
        for (int i = 0; i < seconds * 60; ++i) {
            button.PressButton();
            RunFrames();
        }
        return lift.liftingSupports[0]->LocalPosition();
    };
    // Five seconds give 0.6, which is 0.12 a second. Twenty more would reach 3, so maxY stops the
    // arm at 2, and five seconds down bring it to 1.4.
    EXPECT_THAT(hold(LiftButtons::ButtonType::UpButton, 5), IsNear({1, 0.6f, 0}, 0.005f));
    EXPECT_THAT(hold(LiftButtons::ButtonType::UpButton, 20), IsNear({1, 2, 0}));
    EXPECT_THAT(hold(LiftButtons::ButtonType::DownButton, 5), IsNear({1, 1.4f, 0}, 0.005f));
}

TEST_F(Tools, CaseOpensWithBothLatchesExplainsItselfOnceAndLendsEachWrenchOnce) {
    Object& panel = NewObject("Panel");
    panel.SetSwitchedOn(false);
    NewObject("Panels").Add<TutorialPanels>().TutorGayki = panel;
    WrenchTools& tools = NewObject("Case").Add<WrenchTools>();
    tools.animator = tools.Owner().Add<Animator>();
    for (int i = 0; i < 2; ++i) tools.wrenchClips.push_back(NewObject("Latch", &tools.Owner()).Add<WrenchClip>());
    WrenchSource& slot = NewObject("Wrench", &tools.Owner()).Add<WrenchSource>();
    slot.WrenchID = 13;
    tools.wrenchInBox = {slot};
    RunFrames();

    const auto flip = [&](int latch) {
        tools.wrenchClips[latch]->SwitchStatus();
        RunSeconds(1);
        return tools.animator->Parameter(kStatusParameter) > 0.5f;
    };
    // The lid changes only when both latches agree: the open latches go 1, 2, 1, 0 and the flips
    // return false, true, true, false.
    EXPECT_FALSE(flip(0));
    EXPECT_TRUE(panel.IsActive());
    panel.SetSwitchedOn(false);
    EXPECT_TRUE(flip(1));
    EXPECT_TRUE(flip(0));
    EXPECT_FALSE(flip(1));
    // The panel was switched off by hand above, and the later flips did not bring it back.
    EXPECT_FALSE(panel.IsActive());

    Object* wrench = slot.TakeWrench();
    ASSERT_NE(wrench, nullptr);
    EXPECT_EQ(wrench->tag, "Wrench");
    EXPECT_FALSE(slot.Owner().IsActive());
    EXPECT_EQ(slot.TakeWrench(), nullptr);
    // The case has no slot for a wrench 8; the one lent out, 13, goes back through its own
    // WrenchSource.
    EXPECT_FALSE(tools.PutWrench(8));
    EXPECT_TRUE(wrench->Get<WrenchSource>()->PutWrench());
    EXPECT_TRUE(slot.Owner().IsActive());
}
