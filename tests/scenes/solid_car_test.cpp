// Walking at the car from every side, at both heights of the lift, upright and crouched, through the move axes alone.

#include "assembly/assembly_car_order.h"
#include "assembly/car_system.h"
#include "assembly/lift.h"
#include "platform/physics.h"
#include "platform/rendering.h"
#include "scenes/editions.h"
#include "scenes/playthrough/album.h"
#include "scenes/playthrough/floor_map.h"
#include "scenes/playthrough/scripted_player.h"
#include "scenes/playthrough/stuck.h"
#include "support/world_test.h"
#include "workshop/car_door_interractable.h"

namespace {

constexpr float kWorkingHeight = 0.45f, kDown = 0;  ///< States of the lift.

class SolidCar : public WorldTest, public testing::WithParamInterface<Edition> {
protected:
    void SetUp() override { player_.emplace(GetParam().scene, GetParam().touch); }

    Pedestrian& OnFoot() { return player_->onFoot; }
    InputScript& Script() { return player_->script; }
    float Feet() { return OnFoot().Position().y - OnFoot().Radar().Owner().Get<Walker>()->Height() / 2; }
    Vec3 Eye() const { return player_->onFoot.Radar().playerCamera->Owner().Position(); }

    /// The car's model that the eye has gone into, by more than a hair.
    static std::string ModelAround(Vec3 eye) {
        constexpr float kHair = 0.1f;
        for (const MeshView* view : CarSystem::Instance()->Owner().GetAllBelow<MeshView>()) {
            if (DeepIn(view->WorldBounds(), eye, kHair)) return view->Owner().name;
        }
        return {};
    }

    /// As seen from above, to the nearest of the car's models.
    static float LevelDistanceToCar(Vec3 place) {
        float nearest = std::numeric_limits<float>::infinity();
        for (const MeshView* view : CarSystem::Instance()->Owner().GetAllBelow<MeshView>()) {
            nearest = std::min(nearest, LevelDistance(place, view->WorldBounds()));
        }
        return nearest;
    }

    /// How far the player stands clear of the body's flank, by the doors where it runs straight: infinite at its ends,
    /// and while the player is not as high as the body's middle, passing over or under it.
    float ClearanceOfTheFlank() {
        constexpr float kEnds = 0.6f;  // m of nose and tail that curve in
        Object& car = CarSystem::Instance()->Owner();
        Bounds body;
        for (const MeshView* view : car.GetAllBelow<MeshView>()) {
            const Bounds box = view->WorldBounds();
            if (box.Size().x * box.Size().z > body.Size().x * body.Size().z) body = box;
        }
        const Vec3 ends[]{car.PointToLocal(body.min), car.PointToLocal(body.max)};
        const Bounds local{glm::min(ends[0], ends[1]), glm::max(ends[0], ends[1])};
        const Vec3 at = car.PointToLocal(OnFoot().Position());
        const float halfHeight = OnFoot().Radar().Owner().Get<Walker>()->Height() / 2;
        if (std::abs(at.y - local.Centre().y) > halfHeight) return INFINITY;
        if (at.z < local.min.z + kEnds || at.z > local.max.z - kEnds) return INFINITY;
        return std::abs(at.x) - local.max.x;
    }

    /// Runs a frame, and fails if the eye is then inside the car, or the player has gone into its side.
    void FrameWithTheEyeOutside(const std::string& walk) {
        constexpr float kHair = 0.1f;
        Script().Frame();
        ASSERT_EQ(ModelAround(Eye()), "") << walk << ": the eye is at " << Describe(Eye());
        ASSERT_GT(ClearanceOfTheFlank(), OnFoot().Radar().Owner().Get<Walker>()->Radius() - kHair)
            << walk << ": the player is in the side of the body, at " << Describe(OnFoot().Position());
    }

    void WatchEye(float seconds, const std::string& walk) {
        for (float time = 0; time < seconds; time += InputScript::kFrameTime) {
            ASSERT_NO_FATAL_FAILURE(FrameWithTheEyeOutside(walk));
        }
    }

    /// Holds forward until the player is stopped or has passed `aim`, on the car's centre line, watching the eye, and
    /// fails unless the walk came right up to the car. Tells how long it lasted.
    void WalkOnUntilStopped(Vec3 aim, Vec3 heading, const std::string& walk, float& time) {
        constexpr float kLongest = 4, kStill = 0.3f, kGain = 0.02f;  // s, s, m: long enough to cross the whole car
        const auto progress = [&] { return glm::dot(OnFoot().Position() - aim, heading); };
        float mark = progress(), closest = LevelDistanceToCar(OnFoot().Position()), still = 0;
        time = 0;
        Script().Move({0, 1});
        for (; still < kStill && progress() < 0; time += InputScript::kFrameTime, still += InputScript::kFrameTime) {
            ASSERT_LT(time, kLongest) << walk << ": the walk neither stopped nor crossed the car";
            ASSERT_NO_FATAL_FAILURE(FrameWithTheEyeOutside(walk));
            closest = std::min(closest, LevelDistanceToCar(OnFoot().Position()));
            if (progress() > mark + kGain) std::tie(mark, still) = std::pair(progress(), 0.f);
        }
        Script().LetGo();
        ASSERT_LT(closest, 0.5f) << walk << ": the car is not reached";
    }

    /// A few steps out from `aim`, further where an open door or the jack stands in the way.
    void StepBack(Vec3 aim, Vec3 away) {
        constexpr std::array kDistances{3.f, 3.6f, 4.2f};
        for (const float distance : kDistances) {
            try {
                return OnFoot().WalkTo(aim + away * distance, 0.3f);
            } catch (const Stuck&) {
                if (distance == kDistances.back()) throw;
            }
        }
    }

    bool IsUpright() { return OnFoot().Radar().Owner().Get<Walker>()->Height() > 1.7f; }

    /// From a few steps away, heads for a line beside the lift's posts that crosses the car, and walks on as far as
    /// the middle of the car. Crouched, the player then tries to stand up; and at last backs away as far.
    void WalkAtTheCar(float lift, bool crouched) {
        player_->mechanic.SetLift(lift);
        const Object& car = CarSystem::Instance()->Owner();
        const Vec3 aim = car.PointToWorld({0, 0, 0.5f}) * Vec3(1, 0, 1) + kUp * OnFoot().Position().y;
        for (int side = 0; side < 8; ++side) {
            const std::string walk =
                fmt::format("lift at {}, {}{}, from {} degrees", lift, crouched ? "crouched" : "upright",
                            OnFoot().Radar().TakenDetail() ? " with a part" : "", side * 45);
            const Vec3 away = AroundAxis(kUp, side * 45.f) * kForward;
            ASSERT_NO_THROW(StepBack(aim, away)) << walk;
            OnFoot().TurnTo(-away);
            ASSERT_TRUE(IsUpright()) << walk;
            if (crouched) {
                Script().Press(Commands::kCrouch);
                Script().Wait(1);
            }

            float walked = 0;
            ASSERT_NO_FATAL_FAILURE(WalkOnUntilStopped(aim, -away, walk, walked));
            Album::Take(walk);
            if (crouched) {
                Script().Press(Commands::kCrouch);
                ASSERT_NO_FATAL_FAILURE(WatchEye(1.5f, walk + ", standing up"));
            }

            Script().Move({0, -1});
            ASSERT_NO_FATAL_FAILURE(WatchEye(std::max(walked, 0.6f), walk + ", backing away"));
            Script().LetGo();
            ASSERT_TRUE(Script().WaitUntil([&] { return IsUpright(); }, 2)) << walk << ": there is no standing up";
        }
    }

    std::optional<ScriptedPlayer> player_;
};

TEST_P(SolidCar, StopsThePlayerFromEverySideWithTheEyeOutside) {
    for (const float lift : {kWorkingHeight, kDown}) {
        for (const bool crouched : {false, true}) ASSERT_NO_FATAL_FAILURE(WalkAtTheCar(lift, crouched));
    }
}

TEST_P(SolidCar, StopsThePlayerWhoCarriesAPart) {
    OnFoot().Take(AssemblyCarOrder::Instance()->interactDetail.front()->Owner());
    for (const float lift : {kWorkingHeight, kDown}) ASSERT_NO_FATAL_FAILURE(WalkAtTheCar(lift, false));
}

TEST_P(SolidCar, StopsThePlayerAtEveryPartOfTheFinishedCarWithItsDoorsOpen) {
    player_->mechanic.FinishCar();
    for (const CarDoorInterractable* door : CarSystem::Instance()->Owner().GetAllBelow<CarDoorInterractable>()) {
        if (!door->open && OnFoot().TryToAimAt(door->Owner())) Script().Press(Commands::kUse);
    }
    Script().Wait(2);
    for (const float lift : {kWorkingHeight, kDown}) {
        for (const bool crouched : {false, true}) ASSERT_NO_FATAL_FAILURE(WalkAtTheCar(lift, crouched));
    }
}

TEST_P(SolidCar, LiftStopsShortOfThePlayerUnderTheCarWhoThenWalksOut) {
    const Lift& lift = *FindInScene<Lift>();
    const Object& car = CarSystem::Instance()->Owner();
    const auto underTheCar = [&](Vec3 body) {
        const Vec3 local = car.PointToLocal(body);
        return std::abs(local.x) < 0.5f && std::abs(local.z) < 0.8f;
    };
    for (const LiftButtons* button : World::Current().FindAll<LiftButtons>()) {
        if (button->buttonType == LiftButtons::ButtonType::DownButton) OnFoot().AimAt(button->Owner(), underTheCar);
    }
    ASSERT_TRUE(underTheCar(OnFoot().Position()));
    const float feet = Feet();

    Script().Hold(Commands::kUse, true);
    ASSERT_NO_FATAL_FAILURE(WatchEye(4, "under the car"));
    Script().Hold(Commands::kUse, false);
    EXPECT_GT(lift.State, 0.2f);

    // Out past the nose, crouched still, between the arms.
    for (int frame = 0; frame < 45; ++frame) OnFoot().Sidestep(car.Forward());
    EXPECT_GT(LevelDistanceToCar(OnFoot().Position()), 0.2f);
    EXPECT_NEAR(Feet(), feet, 0.02f);
    player_->mechanic.SetLift(kDown);
}

INSTANTIATE_TEST_SUITE_P(, SolidCar, testing::ValuesIn(kCarEditions), [](const auto& info) { return info.param.name; });

}  // namespace
