/*
 * Plays the constructor with the mouse alone, so a click counts for whatever the main camera sees
 * under it. The camera therefore has to come to rest before the first aim in a view. What a click
 * does depends on the current view and click mode.
 */
#include "constructor/kit_garage.h"

namespace Kit {
namespace {

class Picking : public KitGarage {
protected:
    /// The orbit glides; this lets it arrive.
    static void LetTheCameraSettle() { RunSeconds(3); }

    // Reads the object's own first material, where the highlight shows as emission.
    static Colour Glow(Object& object) {
        return object.Get<MeshView>()->OwnMaterials()[0]->Property(kEmissionProperty);
    }
    // Angle of the turn that leads from one rotation to the other.
    static float DegreesBetween(Quat a, Quat b) { return glm::degrees(glm::angle(glm::inverse(a) * b)); }
};

TEST_F(Picking, WheelIsChosenInTheBodyViewAndTakenOffInItsOwn) {
    LetTheCameraSettle();
    CarPart& wheel = *corners[1].wheel;
    ClickOn(wheel.Owner());
    EXPECT_EQ(cameraControl->camtype, CamType::WheelFRCam);
    EXPECT_TRUE(IsMounted(wheel)) << "the first click only chooses the view";
    // In the wheel view the body and engine leave the ray's reach, so they cannot catch a click
    // meant for the wheel.
    EXPECT_EQ(hood->Owner().layer, kIgnoreRaysLayer);
    EXPECT_EQ(EnginePartOf(EngineKind::OilPan).Owner().layer, kIgnoreRaysLayer);

    LetTheCameraSettle();
    Hush();
    ClickOn(wheel.Owner());
    EXPECT_FALSE(IsMounted(wheel));
    EXPECT_TRUE(unmountSound->IsPlaying());

    The<Input>().TurnWheel(-1);
    RunFrames(2);
    EXPECT_EQ(cameraControl->camtype, CamType::BodyCam);
    EXPECT_EQ(hood->Owner().layer, kDefaultLayer);
}

TEST_F(Picking, HoodSwingsOpenForASecondAndShutsOnItsRestPose) {
    core->TuneCursor = Finish(Texture(1, 1, Colour{1, 1, 0}));
    LetTheCameraSettle();
    ChooseClickMode(CarConstructorCore::kTuneMode);
    const Quat shut = hood->Owner().LocalRotation();

    ClickOn(hood->Owner());
    EXPECT_EQ(Glow(hood->Owner()), (Colour{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_EQ(The<Input>().cursor, core->TuneCursor);
    // Moves the mouse off the hood, since the highlight would otherwise stay.
    The<Input>().PlaceMouse({5, 5});
    RunFrames();
    EXPECT_EQ(Glow(hood->Owner()), (Colour{0, 0, 0, 1})) << "it lights only under the mouse";
    ASSERT_TRUE(RunUntil([&] { return hood->IsOpen; }, 2));
    EXPECT_NEAR(DegreesBetween(shut, hood->Owner().LocalRotation()), 60, 3) << "a degree a frame for a second";

    ClickOn(hood->Owner());
    ASSERT_TRUE(RunUntil([&] { return !hood->IsOpen; }, 2));
    // Exact equality: closing must end on the stored pose, not merely near it after sixty small
    // steps.
    EXPECT_EQ(hood->Owner().LocalRotation(), shut);
}

}  // namespace
}  // namespace Kit
