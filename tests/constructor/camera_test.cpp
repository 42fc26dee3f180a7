/*
 * Checks the camera control's orbit in the garage and its three views in a race: following, on the
 * body and at the driver's eye. Mouse and keys go in through Input, frames run, and the tests read
 * the control's fields and the camera's place and parent.
 */
#include "constructor/kit_garage.h"

namespace Kit {
namespace {

using Views = KitGarage;

TEST_F(Views, OrbitKeepsItsPitchAndDistanceWithinBounds) {
    The<Input>().SetKey(Key::MouseRight, true);
    // Either mouse move is far larger than the pitch range, so rotY stops at its bounds, 70 and
    // then 5.
    The<Input>().MoveMouseBy({0, -1000});
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(cameraControl->rotY, 70);
    The<Input>().MoveMouseBy({0, 2000});
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(cameraControl->rotY, 5);
    The<Input>().SetKey(Key::MouseRight, false);

    const auto distance = [&] { return glm::distance(camera->Owner().Position(), car->Position()); };
    for (const float notches : {10.f, -10.f}) {
        SCOPED_TRACE(notches);
        The<Input>().TurnWheel(notches);
        // Three seconds give the distance time to settle at its bound, 3 near and 4 far.
        RunSeconds(3);
        EXPECT_NEAR(distance(), notches > 0 ? 3 : 4, 0.05f);
    }
}

TEST_F(Views, RaceCyclesFollowBodyAndDriverWithTheKey) {
    Object& eye = NewObject("Driver's eye", car, {-0.35f, 1.1f, 0});
    record->CameraDriverPosition = eye;
    ClickGui("RACE!");
    RunFrames(2);
    EXPECT_EQ(cameraControl->camtype, CamType::Follow);

    std::vector<CamType> views;
    for (int press = 0; press < 3; ++press) {
        TapKey(Key::C);
        RunFrames(2);
        views.push_back(cameraControl->camtype);
        if (cameraControl->camtype == CamType::Driver) {
            EXPECT_EQ(camera->Owner().Parent(), car.Get());
            EXPECT_THAT(camera->Owner().Position(), IsNear(eye.Position(), 1e-3f));
        }
    }
    EXPECT_THAT(views, testing::ElementsAre(CamType::BodyCam, CamType::Driver, CamType::Follow));
    EXPECT_EQ(camera->Owner().Parent(), nullptr) << "following, it rides on no car";
}

TEST_F(Views, FollowingLetsGoOfTheCarEvenWithNothingToFollow) {
    ClickGui("RACE!");
    RunFrames(2);
    // The camera is put on the car by hand, as the driver's view leaves it.
    camera->Owner().SetParent(car.Get());
    cameraControl->target = nullptr;
    RunSeconds(0.1f);
    EXPECT_FALSE(cameraControl->target);
    EXPECT_EQ(camera->Owner().Parent(), nullptr);
}

TEST_F(Views, FollowingBacksOffAMetreForEveryHundredKmh) {
    ClickGui("RACE!");
    RunSeconds(1);
    const auto behind = [&] {
        const Vec3 gap = camera->Owner().Position() - car->Position();
        return glm::length(Vec2(gap.x, gap.z));
    };
    EXPECT_NEAR(behind(), 4, 0.02f) << "standing";

    The<Input>().SetKey(Key::W, true);
    ASSERT_TRUE(RunUntil([&] { return record->Speed > 50; }, 15));
    // At 50 km/h this asks for 4 + 0.5 = 4.5 m, measured along the ground.
    EXPECT_NEAR(behind(), 4 + 0.01f * record->Speed, 0.05f);
}

}  // namespace
}  // namespace Kit
