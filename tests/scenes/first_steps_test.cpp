// A new player's first steps in both garages, through the input devices alone: the numbered pin, the advice with its
// arrow, and the ghost of the part in hand.

#include <fmt/ranges.h>

#include "assembly/assembly_car_order.h"
#include "assembly/car_system.h"
#include "assembly/detail_data.h"
#include "assembly/lift.h"
#include "interface/follow_sprite_to_player.h"
#include "platform/rendering.h"
#include "platform/ui.h"
#include "scenes/editions.h"
#include "scenes/playthrough/album.h"
#include "scenes/playthrough/scripted_player.h"
#include "scenes/playthrough/stuck.h"
#include "support/world_test.h"

using namespace Commands;

namespace {

/// The middle of what `object` shows, in the world.
Vec3 MiddleOf(const Object& object) { return object.PointToWorld(object.Get<MeshView>()->mesh->bounds.Centre()); }

std::string NameOf(const Object* thing) { return thing ? thing->name : "nothing"; }

/// The box around the bare shell as it stands.
Bounds ShellBounds() {
    Bounds bounds;
    for (const Collider* box : CarSystem::Instance()->ignoreObj.front()->GetAll<Collider>()) {
        bounds.Include(box->WorldBounds());
    }
    return bounds;
}

class FirstSteps : public WorldTest, public testing::WithParamInterface<Edition> {
protected:
    FirstSteps() {
        world->SetScreenSize(Album::ScreenSize(GetParam().screen));
        player_.emplace(GetParam().scene, GetParam().touch);
    }

    InputScript& Script() { return player_->script; }
    Pedestrian& OnFoot() { return player_->onFoot; }
    Mechanic& AtWork() { return player_->mechanic; }
    PlayerRadar& Radar() { return OnFoot().Radar(); }
    Object& Eye() { return Radar().playerCamera->Owner(); }
    static FollowSpriteToPlayer& Pointer() { return *FindInScene<FollowSpriteToPlayer>(); }
    static Object& Step(int number) { return *Pointer().tutor.at(number - 1); }

    /// The first steps' advice, as it reads now; empty while none is shown.
    static std::string Advice() {
        const Image* arrow = Arrow();
        const auto* group = arrow->Owner().Parent()->Get<WidgetGroup>();
        return group->opacity > 0 ? arrow->Owner().Parent()->GetAllBelow<Label>().front()->text : "";
    }
    static std::string Fit() {
        return GetParam().touch ? "Carry it to the car, aim at its ghost and tap Install"
                                : "Carry it to the car, aim at its ghost and press E";
    }
    static std::string TakeIt() {
        return GetParam().touch ? "Walk to the numbered part, aim at it and tap Take"
                                : "Walk to the numbered part, aim at it and click";
    }

    /// How many degrees to the right of straight ahead the arrow points.
    static float ArrowBearing() { return -SignedDegrees(Arrow()->Owner().LocalAngles().z); }
    float BearingOf(Vec3 point) {
        const Vec3 way = Radar().Owner().PointToLocal(point);
        return glm::degrees(std::atan2(way.x, way.z));
    }

    /// Stands within `distance` of the part, and less than half a metre nearer, as seen from above; and looks at it.
    void StandBefore(const Object& part, float distance) {
        const Vec3 place = part.Position();
        OnFoot().WalkTo(place, distance, [&](Vec3 body) { return LevelDistance(body, place) > distance - 0.5f; });
        OnFoot().TurnTo(place - Eye().Position());
    }

private:
    static Image* Arrow() {
        for (Image* image : World::Current().FindAll<Image>(Search::HiddenToo)) {
            if (image->sprite == Sprite(Icon::ArrowUp) && image->Owner().Parent()->name == "Notice") return image;
        }
        throw Stuck("the advice is not on the display");
    }

    std::optional<ScriptedPlayer> player_;
};

TEST_P(FirstSteps, AimingAtThePinFromNearOrFarTakesThePinnedPart) {
    // The first is taken, and with it in hand the pin moves on to the second.
    for (const int step : {1, 2}) {
        Object& part = Step(step);
        for (const float distance : {3.2f, 2.2f, 1.5f, 1.1f}) {
            StandBefore(part, distance);
            const Object& number = Pointer().text->Owner();
            OnFoot().TurnTo(number.Position() - Eye().Position());
            Album::Take(fmt::format("pin-{}-at-{}", step, distance));
            EXPECT_EQ(NameOf(Radar().DetectedThing()), part.name) << "pin " << step << " from " << distance << " m";
        }
        if (step > 1) break;
        Script().Press(kTake);
        ASSERT_EQ(Radar().TakenDetail(), part.Get<DetailData>());
    }
}

TEST_P(FirstSteps, TheFirstPartShowsItsGhostBesideTheCarAndTheArrowLeadsThere) {
    constexpr float kStepBack = 1.5f;  // m from the body, as far as a player stands to work on it.
    const Lift& lift = *FindInScene<Lift>();
    Object& part = Step(1);
    const int id = part.Get<DetailData>()->ID;
    for (const float liftState : {lift.State, 1.f}) {
        AtWork().SetLift(liftState);
        OnFoot().Take(part);
        EXPECT_EQ(Advice(), Fit());
        const Bounds shell = ShellBounds();
        const Vec3 middle = shell.Centre() * Vec3(1, 0, 1) + kUp * Radar().Owner().Position().y;
        const Vec2 half(shell.Size().x / 2, shell.Size().z / 2);
        const auto outOfTheBody = [&](Vec3 body) {
            return glm::length(glm::max(glm::abs(Vec2(body.x - middle.x, body.z - middle.z)) - half, Vec2(0)));
        };
        // Both sides, ahead of the posts and behind them, and both ends, in the middle and at a corner; close by and
        // a step back.
        for (const auto& [nearest, farthest] : {std::pair(0.3f, 0.8f), std::pair(kStepBack - 0.35f, kStepBack)}) {
            const Vec2 out = half + (nearest + farthest) / 2.f;
            const auto there = [&](Vec3 body) {
                return outOfTheBody(body) >= nearest && outOfTheBody(body) <= farthest;
            };
            for (const Vec2 spot : {Vec2(-out.x, 0.45f * out.y), Vec2(out.x, -0.45f * out.y), Vec2(0, out.y),
                                    Vec2(0, -out.y), Vec2(half.x, out.y), Vec2(-half.x, -out.y)}) {
                OnFoot().WalkTo(middle + Vec3(spot.x, 0, spot.y), 1.2f, there);
                Script().Wait(0.2f);
                OnFoot().TurnTo(CarSystem::Instance()->Owner().Position() - Eye().Position());
                Album::Take(fmt::format("ghost-{:.1f}-{:.1f}-{:.1f}-{:.1f}", spot.x, spot.y, farthest, liftState));
                const std::string where =
                    fmt::format("at {} from the middle, {:.2f} m out, the lift at {:.1f}",
                                Describe(OnFoot().Position() - middle), outOfTheBody(OnFoot().Position()), lift.State);
                const Object* ghost = CarSystem::Instance()->GetTargetDetail(id);
                ASSERT_TRUE(ghost && ghost->IsActive()) << where;
                EXPECT_EQ(Radar().TargetDetail(), ghost) << where;
                EXPECT_NEAR(ArrowBearing(), BearingOf(MiddleOf(*ghost)), 2) << where;
                EXPECT_EQ(Advice(), Fit()) << where;
            }
        }
        Script().Press(kDrop);
        Script().Wait(1);
    }
}

// The pointer moves past a part as soon as it is in hand, and hides for good once it would come to the fourth.
TEST_P(FirstSteps, TheAdviceLastsWhileAPartOfTheFirstStepsIsCarried) {
    struct Case {
        std::vector<int> done;  ///< Parts on the car before.
        int taken;
    };
    for (const auto& [done, taken] : {Case{{}, 1}, Case{{}, 3}, Case{{1, 2}, 3}}) {
        const std::string what = fmt::format("taking {} after {}", taken, fmt::join(done, ", "));
        // What fitting them through the display would leave.
        for (const int step : done) {
            if (Object* part = Pointer().tutor.at(step - 1)) {
                ASSERT_TRUE(CarSystem::Instance()->InstalDetail(*part->Get<DetailData>(), true));
                AssemblyCarOrder::Instance()->DeleteInInteractDetails(*part->Get<DetailData>());
                part->Destroy();
            }
        }
        Script().Wait(1);
        ASSERT_EQ(Advice(), TakeIt()) << what;
        Object& part = Step(taken);
        OnFoot().Take(part);
        Script().Wait(1);
        EXPECT_EQ(Advice(), Fit()) << what;
        Album::Take(fmt::format("advice-{}-after-{}", taken, done.size()));
        OnFoot().WalkTo(CarSystem::Instance()->Owner().Position(), Radar().checkDistance - 0.5f);
        EXPECT_EQ(Advice(), Fit()) << what << ", by the car";
        Script().Press(kDrop);
        Script().Wait(1);
    }
}

INSTANTIATE_TEST_SUITE_P(, FirstSteps, testing::ValuesIn(kCarEditions), testing::PrintToStringParamName());

}  // namespace
