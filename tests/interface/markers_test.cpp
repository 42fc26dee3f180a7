/*
 * Checks two kinds of on-screen guidance: a marker that the canvas shows over a part whose bolts
 * are still out, and a pointer that leads through tutorial parts step by step. The first fixture
 * gives the part a switched-off template as its prefab, and its tests then judge the outcome by
 * the markers found below the canvas and the parts they target. Switching, hiding, cloning and
 * destroying take effect as frames run, so MarkedParts and ShownStep advance the world before they
 * read. The second fixture builds its scene on demand, because its test restarts the world between
 * two passes.
 */
#include "assembly/bolt.h"
#include "assembly/detail_data.h"
#include "interface/follow_sprite_to_player.h"
#include "interface/following_ui_to_object.h"
#include "interface/target_ui_system.h"
#include "platform/physics.h"
#include "platform/preferences.h"
#include "platform/rendering.h"
#include "platform/ui.h"
#include "support/user.h"
#include "support/world_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class BoltMarker : public WorldTest {
protected:
    // The member initialisers further down have run by now, so the canvas, the camera and the part
    // exist and can be wired together here.
    BoltMarker() {
        world->Author([this] {
            Object& marker = NewWidget("Marker", NewObject("Templates"), Anchoring{});
            // It is the parent that is switched off, not the template itself, so a marker made
            // from the template does not start with its own switch off.
            marker.Parent()->SetSwitchedOn(false);
            marker.Add<Image>();
            auto& following = marker.Add<FollowingUIToObject>();
            following.maxSizeDistance = 2;
            following.visualDistance = 10;
            following.maxSizeMultiplier = 5;

            part.Add<ColliderBox>(Vec3(0.2f));
            data = part.Add<DetailData>();
            data->bolt = true;
            data->allBolts = {NewObject("Bolt", &part).Add<Bolt>()};
            markers = part.Add<TargetUISystem>();
            markers->targetImagePrefab = marker;
            markers->parentTargetImage = canvas;
        });
        // The marker must exist before a test body starts: the distance test asks for Marker()
        // without running a frame first.
        RunFrames();
    }

    // Gives one entry per marker, not per part, so a part that wrongly had two markers would be
    // listed twice and fail the matchers.
    std::vector<Object*> MarkedParts() {
        RunFrames();
        std::vector<Object*> parts;
        for (const auto* marker : canvas.GetAllBelow<FollowingUIToObject>()) parts.push_back(marker->targetObject);
        return parts;
    }

    Object& canvas = NewCanvas("Canvas").Owner();
    Camera& camera = NewObject("Camera").Add<Camera>();
    Object& part = NewObject("Part", nullptr, {0, 0, 2});
    Ref<DetailData> data;
    Ref<TargetUISystem> markers;
};

TEST_F(BoltMarker, StaysUntilTheLastBoltIsInOrThePartIsTakenOff) {
    // The bolt is still out, so this request to hide must leave the marker where it is.
    markers->HideTargetImage();
    EXPECT_THAT(MarkedParts(), ElementsAre(&part));

    // A marker asked for while the part is off must wait, and appear once the part is switched on
    // again.
    part.SetSwitchedOn(false);
    markers->ShowTargetImage();
    EXPECT_THAT(MarkedParts(), IsEmpty());
    part.SetSwitchedOn(true);
    EXPECT_THAT(MarkedParts(), ElementsAre(&part));

    // With its one bolt in, the part has nothing left to mark and the same request to hide now
    // works.
    data->SetBolts(true);
    markers->HideTargetImage();
    EXPECT_THAT(MarkedParts(), IsEmpty());
    part.Destroy();
    RunFrames();
    // Looks at the canvas's children instead of the targets, so a marker left behind without its
    // part would be noticed too.
    EXPECT_THAT(canvas.Children(), IsEmpty());
}

TEST_F(BoltMarker, IsNeitherSharedWithACloneNorDestroyedByOne) {
    Object& twin = part.Clone();
    EXPECT_THAT(MarkedParts(), UnorderedElementsAre(&part, &twin));
    // Three clones end in three ways: destroyed whole, robbed of the TargetUISystem, or no longer
    // marked as a bolt part. None may leave a marker behind or take the original's.
    twin.Destroy();
    part.Clone().Get<TargetUISystem>()->Destroy();
    part.Clone().Get<DetailData>()->bolt = false;
    EXPECT_THAT(MarkedParts(), ElementsAre(&part));
}

TEST_F(BoltMarker, FollowsItsPartAndShrinksAndClearsWithDistance) {
    world->SetScreenSize({2340, 1080});
    const Object& marker = markers->Marker()->Owner();
    struct Case {
        Vec3 position;
        float size, opacity;
    };
    // Full size 100 holds up to distance 2, then shrinks as 100 * 2 / distance: 33.3 at 6 and 20
    // at 10. The floor is 100 / 5 = 20. Beyond 10, or far off to the side as at {5, 0, 1}, the
    // opacity is 0.
    for (const Case& each : {Case{{0.5f, 0.3f, 1}, 100, 1}, Case{{0, 0, 6}, 100 / 3.f, 1}, Case{{0, 0, 10}, 20, 1},
                             Case{{0, 0, 10.1f}, 20, 0}, Case{{5, 0, 1}, 20, 0}, Case{{0, 0, 2}, 100, 1}}) {
        part.SetPosition(each.position);
        RunFrames();
        EXPECT_FLOAT_EQ(marker.Get<Widget>()->place.size.x, each.size);
        EXPECT_EQ(marker.Get<Image>()->colour.a, each.opacity);
        EXPECT_LT(glm::distance(ScreenCentreOf(marker), Vec2(camera.ToScreen(each.position))), 0.01f);
    }

    camera.Owner().SetSwitchedOn(false);
    RunFrames();
    EXPECT_EQ(marker.Get<Image>()->colour.a, 0) << "without a camera";
}

class TutorialPointer : public WorldTest {
protected:
    void Build() {
        // The camera is as high as the pointer hovers over a part, 0.15, so a pointer that faces
        // it looks level along -z.
        NewObject("Camera", nullptr, {0, 0.15f, -5}).Add<Camera>();
        pointer = NewObject("Pointer").Add<FollowSpriteToPlayer>();
        pointer->text = NewObject("Number").Add<TextView>();
        pointer->tutorUI = NewObject("Panel");
        pointer->tutorUI->SetSwitchedOn(false);
        for (int i = 0; i < 5; ++i) pointer->tutor.push_back(NewObject("Part", nullptr, {i, 0, 0}));
    }
    // An empty string stands for a pointer that is not running, whatever its text last said.
    std::string ShownStep() {
        RunSeconds(0.35f);
        return pointer->IsRunning() ? pointer->text->text : "";
    }

    Ref<FollowSpriteToPlayer> pointer;
};

TEST_F(TutorialPointer, LeadsThroughThreeStepsAndThenShowsThePanelOnceForGood) {
    // The second pass follows another restart and expects the panel to stay off, so the finished
    // tutorial has to be remembered across restarts.
    for (const bool firstRun : {true, false}) {
        Restart();
        Build();
        EXPECT_EQ(ShownStep(), "1");
        EXPECT_THAT(pointer->Owner().Forward(), IsNear(-kForward));
        // Destroyed and moved under "TakenDetail" both count as done, so the number jumps from 1
        // to 3 and the pointer goes to the third part, at x = 2.
        pointer->tutor[0]->Destroy();
        pointer->tutor[1]->SetParent(&NewObject("TakenDetail"));
        EXPECT_EQ(ShownStep(), "3");
        EXPECT_THAT(pointer->Owner().Position(), IsNear({2, 0.15f, 0}));
        EXPECT_FALSE(pointer->tutorUI->IsActive());

        pointer->tutor[2]->SetSwitchedOn(false);
        EXPECT_EQ(ShownStep(), "");
        EXPECT_EQ(pointer->tutorUI->IsActive(), firstRun);

        // The fourth step is shown only while rewardTutor is set, and the pointer's object has to
        // be switched on again first.
        pointer->rewardTutor = true;
        pointer->Owner().SetSwitchedOn(true);
        EXPECT_EQ(ShownStep(), "4");
        pointer->rewardTutor = false;
        EXPECT_EQ(ShownStep(), "");
    }
}

}  // namespace
