// The constructor's real scene, checked for everything that would leave a player unable to finish a car and race it.

#include "constructor/car_constructor_core.h"
#include "platform/gui.h"
#include "platform/input.h"
#include "platform/physics.h"
#include "platform/rendering.h"
#include "scenes/playthrough/kit_player.h"
#include "scenes/scenes.h"
#include "support/user.h"
#include "support/world_test.h"

namespace {

using namespace Ostrel;

// Plays the constructor scene as a user would, through simulated clicks, keys and frames, and then
// compares the core's state and the texts on screen with what should follow. A shared fixture
// brings the scene up afresh for each test and finds the core, and tests then choose a car before
// they touch its parts. Two tests run once for each name listed here. The others pick names by
// index, so the order matters: the playthrough expects "Korri" first, with its captions, and
// changes to "Alvar" at the end.
constexpr std::array kCarNames{"Korri", "Alvar"};

class ConstructorScene : public WorldTest {
protected:
    // The launch scene has to bring up the constructor by itself, and only then is there a core to
    // find. The player comes last because it is built around that core. A failed assertion here
    // keeps the test body from running with a null core.
    void SetUp() override {
        world->SetScreenSize({1280, 720});
        AddScenes({.firstScene = "Constructor"});
        world->LoadScene(kLaunchScene);
        ASSERT_TRUE(RunUntil([&] { return world->SceneName() == "Constructor"; }, 60));
        RunFrames(3);
        core = world->FindAll<CarConstructorCore>().front();
        player.emplace(*core);
    }

    // Compares the whole caption, so a longer text that merely contains the words does not count.
    static bool IsShown(std::string_view text) {
        return std::ranges::any_of(The<Gui>().Shown(), [&](const GuiItem& item) { return item.face.text == text; });
    }

    // A fatal assertion in a helper leaves only the helper; the calling test carries on after the
    // failure is recorded.
    void Choose(std::string_view name) {
        ClickGui(name);
        RunSeconds(1);
        ASSERT_EQ(core->ParamsKeeper->CarName, name);
    }

    /// Clicks a point where the picture shows the part, once the camera has settled; fails without one.
    void ClickOn(const Object& part) {
        RunSeconds(2);
        const std::vector<Vec2> points = player->PointsShowing(part);
        // Also guards the call of front() below, which an empty vector does not allow.
        ASSERT_FALSE(points.empty()) << "Nothing of " << part.name << " shows";
        ClickAt(points.front());
        RunFrames();
    }

    /// Drags with the right button held, so that the orbit looks down from high above.
    void LookFromAbove() const { player->TurnCameraTo(core->Owner().Get<CamControl>()->rotX, 70); }

    void ClickModeCell(int mode) const {
        KitPlayer::ChooseClickMode(*core, mode);
        RunFrames();
    }
    /// Of the row of paint colours.
    void ClickColourCell(int cell) const {
        // A cell beyond the row throws from at(), and so does a negative one, which the cast turns
        // into a huge index.
        KitPlayer::ClickPicture(core->BodyColorsIcons.at(static_cast<std::size_t>(cell)));
        RunFrames();
    }

    /// On the car or in the garage.
    Object& PartNamed(std::string_view name) const {
        // The car is searched before the garage, so a part on the car wins over one of the same
        // name in the garage. Hidden parts count too, which lets a test ask for a part it has just
        // removed and find it inactive. An unknown name throws, so callers never get a null to
        // check.
        for (Object* place : {core->Car.Get(), core->GarageGO.Get()}) {
            for (CarPart* part : PartsBelow(place, Search::HiddenToo)) {
                if (part->showedname == name) return part->Owner();
            }
        }
        throw std::out_of_range(std::string(name));
    }
    CamControl::CamType View() const { return core->Owner().Get<CamControl>()->camtype; }

    Vec3 InCar(const Object& part) const { return core->Car->PointToLocal(part.Position()); }
    // Measured against the car, so that a move or turn of the whole car between two readings does
    // not look like a part out of place.
    std::pair<Vec3, Quat> PoseInCar(const Object& part) const {
        return {InCar(part), glm::inverse(core->Car->Rotation()) * part.Rotation()};
    }

    CarConstructorCore* core = nullptr;
    // Optional because a KitPlayer needs the core, which exists only once SetUp has loaded the
    // scene.
    std::optional<KitPlayer> player;
};

class EachCar : public ConstructorScene, public testing::WithParamInterface<const char*> {};

TEST_F(ConstructorScene, OffersBothCarsAndShowsTheGarageOfTheChosenOne) {
    EXPECT_TRUE(IsShown("Choose car"));
    for (const char* name : kCarNames) EXPECT_TRUE(IsShown(name)) << name;

    Choose(kCarNames[1]);
    EXPECT_TRUE(IsShown("RACE!"));
    EXPECT_TRUE(IsShown("Engine: Ready"));
    EXPECT_TRUE(IsShown("Suspension: OK"));
    ClickGui("Choose another car");
    RunFrames(2);
    Choose(kCarNames[0]);
    EXPECT_TRUE(IsShown("Engine: Ready"));
}

TEST_P(EachCar, EveryRemovablePartCanBeClickedOffAndGoesBackWhereItWas) {
    using Group = CarPart::PartType;
    Choose(GetParam());
    // Taken before anything comes off, and used again after the rebuild. The poses are keyed by
    // pointer, so the very same part objects have to come back, not copies of them.
    const Refs<CarPart> removable = player->RemovableOnCar();
    std::map<const CarPart*, std::pair<Vec3, Quat>> poses;
    for (const CarPart* part : removable) poses[part] = PoseInCar(part->Owner());
    // Without this, an empty list would let the loops below pass with nothing checked.
    ASSERT_GT(removable.size(), 60u);

    // The body first; then, with the shell out of sight, the engine; and last the corners.
    player->StripGroup(Group::BodyPart);
    player->ShowGroup(Group::BodyPart, false);
    player->StripGroup(Group::EnginePart);
    player->StripGroup(Group::SuspensionPart);
    EXPECT_TRUE(std::ranges::all_of(PartsBelow(core->Car), [](const CarPart* part) { return !part->unMountable; }));

    player->Rebuild();
    RunSeconds(1);
    for (const CarPart* part : removable) {
        ASSERT_TRUE(part->Owner().IsActive()) << part->showedname;
        const auto [position, rotation] = PoseInCar(part->Owner());
        EXPECT_THAT(position, IsNear(poses[part].first, 0.01f)) << part->showedname;
        // The inverse of the old rotation times the new one is the turn between them: no turn for
        // a part exactly as before, and up to half a degree is let through.
        EXPECT_LT(glm::degrees(glm::angle(glm::inverse(poses[part].second) * rotation)), 0.5f) << part->showedname;
    }
    EXPECT_TRUE(IsShown("Engine: Ready"));
    EXPECT_TRUE(IsShown("Suspension: OK"));
}

TEST_P(EachCar, RacesOnlyWhenCompleteAndThenDrivesOnItsWheels) {
    Choose(GetParam());
    // The steering wheel comes off through the door's opening.
    player->TurnCameraTo(player->YawFacing({-1, 0, 0.3f}), 20);
    ClickOn(PartNamed("Left door"));
    ClickOn(*core->ParamsKeeper->Body.SteeringWheel);
    // Taking the wheel off empties this reference, so the line above can follow it only while the
    // wheel is still mounted.
    ASSERT_FALSE(core->ParamsKeeper->Body.SteeringWheel);
    ClickGui("RACE!");
    RunFrames(2);
    EXPECT_EQ(core->TextToShow, "Car needs SteeringWheel!");
    EXPECT_EQ(core->gameMode, CarConstructorCore::GameMode::Garage);
    // Puts the steering wheel back; the same click that was refused above now has to start the
    // race.
    player->Rebuild();

    ClickGui("RACE!");
    RunSeconds(1);
    ASSERT_EQ(core->gameMode, CarConstructorCore::GameMode::Driving);
    const Vec3 start = core->Car->Position();
    The<Input>().SetKey(Key::W, true);
    RunSeconds(10);
    const ParametersKeeper& car = *core->ParamsKeeper;
    EXPECT_GT(car.Speed, 65);
    EXPECT_GE(core->Car->Get<CarController>()->CurrentGear, 3);
    EXPECT_GT(glm::distance(core->Car->Position(), start), 90);
    // The height of the car's up vector is the cosine of its tilt, so 0.97 allows about 14
    // degrees.
    EXPECT_GT(core->Car->Up().y, 0.97f);
    for (const aWheel& wheel : car.Wheels) EXPECT_TRUE(wheel.Grounded);

    // Keys stay down until they are set to false, so the throttle has to be let go before the
    // brake is pressed.
    The<Input>().SetKey(Key::W, false);
    The<Input>().SetKey(Key::S, true);
    // Stops at the first moment the speed is below 1, and the key is released straight after: held
    // on at a standstill, S goes on into reverse, as the playthrough below relies on.
    EXPECT_TRUE(RunUntil([&] { return car.Speed < 1; }, 6)) << car.Speed;
    The<Input>().SetKey(Key::S, false);

    ClickGui("Back to garage");
    RunSeconds(1);
    EXPECT_EQ(core->gameMode, CarConstructorCore::GameMode::Garage);
    EXPECT_THAT(core->Car->Position(), IsNear(core->GaragePoint->Position(), 0.05f));
}

// One long session in which each stage builds on the one before: the money, the mounted spacer and
// the camera's view all carry over, so a step moved or removed changes what later ones find.
TEST_F(ConstructorScene, PlaythroughWithMouseAndKeys) {
    using CamType = CamControl::CamType;
    Input& input = The<Input>();
    Choose(kCarNames[0]);

    // Open a door and the hood.
    ClickModeCell(CarConstructorCore::kTuneMode);
    ClickOn(PartNamed("Right door"));
    RunSeconds(1.5f);
    EXPECT_TRUE(PartNamed("Right door").Get<CarPart>()->IsOpen);
    ClickOn(PartNamed("Hood"));
    RunSeconds(1.5f);
    ASSERT_TRUE(PartNamed("Hood").Get<CarPart>()->IsOpen);

    // A click on the engine moves to its view, where the valve cover comes off, and the race is refused.
    ClickModeCell(CarConstructorCore::kMountMode);
    ClickOn(PartNamed("Air filter"));
    // This click changed only the view. Parts of the engine come off by clicks made once the
    // camera is there.
    ASSERT_EQ(View(), CamType::EngineCam);
    LookFromAbove();
    ClickOn(PartNamed("Valve cover"));
    EXPECT_FALSE(PartNamed("Valve cover").IsActive());
    ClickGui("RACE!");
    RunFrames(2);
    EXPECT_TRUE(IsShown("The engine needs CylinderHeadCover to be installed!"));
    EXPECT_EQ(core->gameMode, CarConstructorCore::GameMode::Garage);
    ClickGui("Korri Valve cover");
    EXPECT_TRUE(PartNamed("Valve cover").IsActive());

    // Scrolling back leaves the close-up; a click on a wheel moves to its corner, and the next takes it off.
    input.TurnWheel(-1);
    RunFrames(2);
    ASSERT_EQ(View(), CamType::BodyCam);
    player->TurnCameraTo(player->YawFacing({1, 0, 1}), 15);
    ClickOn(PartNamed("Front right wheel"));
    ASSERT_EQ(View(), CamType::WheelFRCam);
    // The same click as before, with another result, because the view is now that of this wheel's
    // corner.
    ClickOn(PartNamed("Front right wheel"));
    EXPECT_FALSE(PartNamed("Front right wheel").IsActive());
    EXPECT_TRUE(IsShown("Suspension: Wrong"));

    // A spacer from the shop sets the wheel further out.
    ClickGui("SHOP");
    RunFrames(2);
    ClickGui("Suspension");
    RunFrames(2);
    // The two leading spaces are part of the caption of a part's row in the shop.
    ClickGui("  Front right wheel spacer");
    RunFrames(2);
    // Only the spacer has cost anything: 8500 - 120 leaves 8380, so taking parts off and putting
    // them back must be free.
    EXPECT_EQ(core->Money, 8500 - 120);
    ClickGui("GARAGE");
    RunFrames(2);
    // The spacer goes on before the wheel, whose local x is then checked to be 0.06 further along.
    ClickGui("Korri Front right wheel spacer");
    ClickGui("Korri Front right wheel");
    EXPECT_TRUE(IsShown("Suspension: OK"));
    EXPECT_NEAR(PartNamed("Front right wheel").LocalPosition().x, 0.06f, 1e-4f);

    // Paint the shell blue, and lay flames on it.
    input.TurnWheel(-1);
    RunFrames(2);
    ClickModeCell(CarConstructorCore::kPaintMode);
    ClickColourCell(2);
    ClickOn(PartNamed("Body shell"));
    // Cell 2 of the row, counted from zero, stands for the colour at the same index in BodyColors.
    EXPECT_EQ(PartNamed("Body shell").Get<MeshView>()->MaterialAt()->colour, core->BodyColors[2]);
    ClickGui("Flames");
    EXPECT_EQ(PartNamed("Body shell").Get<MeshView>()->MaterialAt()->texture, core->ParamsKeeper->vinyls[1].texture);

    // The race: up through three gears, brake, reverse, and every camera.
    ClickGui("RACE!");
    RunSeconds(1);
    ASSERT_EQ(core->gameMode, CarConstructorCore::GameMode::Driving);
    const CarController& controller = *core->Car->Get<CarController>();
    input.SetKey(Key::W, true);
    EXPECT_TRUE(RunUntil([&] { return controller.CurrentGear == 3; }, 20));
    input.SetKey(Key::W, false);
    input.SetKey(Key::S, true);
    EXPECT_TRUE(RunUntil([&] { return controller.LeftStoplight->IsActive(); }, 1));
    EXPECT_TRUE(RunUntil([&] { return core->ParamsKeeper->Speed < 1; }, 10));
    // S has been held since the braking began; once the car has stopped, the same key selects
    // reverse.
    EXPECT_TRUE(RunUntil([&] { return controller.LeftReverselight->IsActive(); }, 3));
    RunSeconds(2);
    // The velocity along the car's forward direction, with its sign: below -1 means that it really
    // rolls backwards.
    EXPECT_LT(glm::dot(core->car_rigidbody->Velocity(), core->Car->Forward()), -1);
    input.SetKey(Key::S, false);
    // Each press of C moves one view on, so the order of this list is the order of the cycle.
    for (const CamType view : {CamType::BodyCam, CamType::Driver, CamType::Follow}) {
        TapKey(Key::C);
        EXPECT_EQ(View(), view);
    }

    // Back in the garage, change cars.
    ClickGui("Back to garage");
    RunSeconds(1);
    EXPECT_EQ(core->gameMode, CarConstructorCore::GameMode::Garage);
    ClickGui("Choose another car");
    RunFrames(2);
    Choose(kCarNames[1]);
    EXPECT_TRUE(IsShown("Engine: Ready"));
}

/// A part as the player points at it: from which side, in which view, and which of its triangles.
struct Pointing {
    const char* car;
    // Matched against the part's showedname, as are the names in takenOff.
    const char* part;
    CamControl::CamType view;
    Vec3 from;  ///< In the car's space, level.
    float pitch;
    std::function<bool(const Object&, Vec3)> where;  ///< Takes the part and a point of it in its own space.
    std::vector<const char*> takenOff;               ///< First, so that the part can be seen.
};

TEST_F(ConstructorScene, ThePartUnderTheMouseIsThePartThatShowsThere) {
    using CamType = CamControl::CamType;
    const auto anywhere = [](const Object&, Vec3) { return true; };
    // Forward is +z, so this keeps the points ahead of the middle of the mesh: with bounds from
    // -0.5 to 0.5 in z, a point at 0.2 passes and one at -0.2 does not.
    const auto frontHalf = [](const Object& part, Vec3 point) {
        return point.z > part.Get<MeshView>()->mesh->bounds.Centre().z;
    };
    const Vec3 frontLeft{-1, 0, 1}, left{-1, 0, 0}, front{0, 0, 1}, right{1, 0, 0};
    // The order matters. Parts taken off for one case are not put back for the next, so the cases
    // that need the hood in place come before those that remove it, and the cases of one car stand
    // together to save changing cars.
    const std::vector<Pointing> cases{
        {"Korri", "Grille", CamType::BodyCam, front, 15, anywhere, {}},
        {"Korri", "Grille", CamType::BodyCam, frontLeft, 20, anywhere, {}},
        {"Korri", "Left door", CamType::BodyCam, left, 15, frontHalf, {}},
        {"Korri", "Left wing", CamType::BodyCam, frontLeft, 25, anywhere, {}},
        {"Korri", "Left headlamp", CamType::BodyCam, frontLeft, 10, anywhere, {}},
        {"Korri", "Camshaft bearing bridge", CamType::EngineCam, right, 20, anywhere, {"Hood", "Valve cover"}},
        {"Korri", "Camshaft", CamType::EngineCam, right, 20, anywhere, {"Hood", "Valve cover"}},
        {"Alvar", "Grille", CamType::BodyCam, front, 15, anywhere, {}},
        {"Alvar", "Left door", CamType::BodyCam, left, 15, frontHalf, {}},
        {"Alvar", "Camshaft bearing bridge", CamType::EngineCam, right, 25, anywhere, {"Hood", "Valve cover"}},
        {"Alvar", "Front left brake disk", CamType::WheelFLCam, frontLeft, 15, anywhere, {"Front left wheel"}},
    };
    for (const Pointing& pointing : cases) {
        SCOPED_TRACE(fmt::format("{} {}", pointing.car, pointing.part));
        // At the first case no car is chosen yet, so there is no button to go back with, and the
        // null check comes before the name is read. The next six cases keep Korri, and the eighth
        // goes back and chooses Alvar.
        if (!core->Car || core->ParamsKeeper->CarName != pointing.car) {
            if (core->Car) ClickGui("Choose another car");
            RunFrames(2);
            Choose(pointing.car);
        }
        for (const char* name : pointing.takenOff) {
            // The second camshaft case finds its hood and valve cover already off and skips them.
            if (PartNamed(name).IsActive()) core->UnMountPart(*PartNamed(name).Get<CarPart>(), true, true);
        }
        // Passing through the body view makes a case enter its close-up anew, even when the case
        // before it ended in the same one.
        core->ChangeCamera(CamType::BodyCam);
        core->ChangeCamera(pointing.view);
        CamControl& orbit = *core->Owner().Get<CamControl>();
        orbit.rotX = player->YawFacing(pointing.from);
        orbit.rotY = pointing.pitch;
        RunSeconds(3);

        const Object& part = PartNamed(pointing.part);
        const std::vector<Vec2> points = player->PointsShowing(
            part, [&](Vec3 point) { return pointing.where(part, point); }, 12);
        // No points would mean no comparisons and a false pass. Being fatal, it also ends the
        // remaining cases.
        ASSERT_FALSE(points.empty()) << "the part does not show";
        for (const Vec2 point : points) {
            The<Input>().PlaceMouse(point);
            RunFrames();
            // Compares the object itself and not its name, and carries on after a mismatch, so
            // that every point that goes wrong is reported.
            EXPECT_EQ(core->objectHit.Get(), &part) << "at " << point.x << ", " << point.y << " the mouse finds "
                                                    << (core->objectHit ? core->objectHit->name : "nothing");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothCars, EachCar, testing::ValuesIn(kCarNames));

}  // namespace
