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

constexpr std::array kCarNames{"Korri", "Alvar"};

class ConstructorScene : public WorldTest {
protected:
    void SetUp() override {
        world->SetScreenSize({1280, 720});
        AddScenes({.firstScene = "Constructor"});
        world->LoadScene(kLaunchScene);
        ASSERT_TRUE(RunUntil([&] { return world->SceneName() == "Constructor"; }, 60));
        RunFrames(3);
        core = world->FindAll<CarConstructorCore>().front();
        player.emplace(*core);
    }

    static bool IsShown(std::string_view text) {
        return std::ranges::any_of(The<Gui>().Shown(), [&](const GuiItem& item) { return item.face.text == text; });
    }

    void Choose(std::string_view name) {
        ClickGui(name);
        RunSeconds(1);
        ASSERT_EQ(core->ParamsKeeper->CarName, name);
    }

    /// The parts of the car that a click takes off.
    Refs<CarPart> RemovableParts() const {
        Refs<CarPart> parts;
        for (CarPart* part : PartsBelow(core->Car)) {
            if (part->unMountable) parts.emplace_back(part);
        }
        return parts;
    }

    /// Whether the mouse reaches a point of the part first from somewhere on the orbit of the view that it comes off
    /// in, 5 to 70 degrees above. Leaves that view chosen.
    bool CanBeClicked(const CarPart& part) {
        using CamType = CamControl::CamType;
        const CamControl& orbit = *core->Owner().Get<CamControl>();
        CamType view = CamType::BodyCam;
        const Object* target = core->Car;
        float distance = orbit.BodyMinDistance;
        if (part.parttype == CarPart::PartType::SuspensionPart) {
            view = CamType(IndexOf(CamType::WheelFLCam) + IndexOf(part.location));
            target = core->ParamsKeeper->WheelAt(part.location)->HubDummy;
            distance = orbit.WheelViewCameraDistance;
        } else if (part.parttype == CarPart::PartType::EnginePart) {
            view = CamType::EngineCam;
            target = core->ParamsKeeper->Engine.EngineDummy;
            distance = orbit.EngineCamDistance;
        }
        core->ChangeCamera(CamType::BodyCam);
        core->ChangeCamera(view);
        RunFrames();  // Its frame step takes the shell out of the mouse's reach again.

        const Mesh& mesh = *part.Owner().Get<MeshView>()->mesh;
        for (const float pitch : {5.f, 20.f, 40.f, 70.f}) {
            for (float yaw = 0; yaw < 360; yaw += 30) {
                const Vec3 eye = target->Position() + FromAngles({pitch, yaw, 0}) * Vec3(0, 0, -distance);
                for (std::size_t index = 0; index < mesh.vertices.size(); index += mesh.vertices.size() / 40 + 1) {
                    const Vec3 point =
                        part.Owner().PointToWorld(Blend(mesh.bounds.Centre(), mesh.vertices[index].position, 0.9f));
                    const auto hit = CastRay({eye, DirectionOf(point - eye)});
                    if (hit && hit->object.Get() == &part.Owner()) return true;
                }
            }
        }
        return false;
    }

    /// Takes off whatever the mouse can reach, again and again, as a player would who tries every part.
    void TakeEverythingOff() {
        for (bool progress = true; progress;) {
            progress = false;
            for (CarPart* part : RemovableParts()) {
                if (!CanBeClicked(*part)) continue;
                core->UnMountPart(*part, true, true);
                progress = progress || !part->Owner().IsActive();
            }
        }
        core->ChangeCamera(CamControl::CamType::BodyCam);
        RunFrames();
    }

    /// Mounts the car's parts from the garage list until none is left that fits.
    void MountEverythingBack() {
        for (bool progress = true; progress;) {
            progress = false;
            for (int index = 0; index < std::ssize(core->InactiveCarParts); ++index) {
                CarPart& part = *core->InactiveCarParts[index];
                if (part.Family() != core->ParamsKeeper->CarName) continue;
                core->MountPart(part, true, index);
                if (part.Owner().IsActive()) {
                    progress = true;
                    break;
                }
            }
        }
        RunFrames();
    }

    /// Clicks a point of the part that the mouse ray reaches first, after the camera has settled; fails without one.
    void ClickOn(const Object& part) {
        RunSeconds(2);
        const Camera& camera = *core->Owner().Get<Camera>();
        const MeshView& view = *part.Get<MeshView>();
        const std::vector<Vertex>& vertices = view.mesh->vertices;
        for (std::size_t index = 0; index < vertices.size(); index += vertices.size() / 200 + 1) {
            const Vec3 aim = part.PointToWorld(Blend(view.mesh->bounds.Centre(), vertices[index].position, 0.9f));
            const Vec2 screen(camera.ToScreen(aim));
            const auto hit = CastRay(camera.RayThrough(screen));
            if (!hit || hit->object.Get() != &part) continue;
            ClickAt(screen);
            RunFrames(2);
            return;
        }
        FAIL() << "Nothing of " << part.name << " can be clicked";
    }

    /// Drags with the right button held, so that the orbit looks down from high above.
    static void LookFromAbove() {
        Input& input = The<Input>();
        input.SetKey(Key::MouseRight, true);
        for (int frame = 0; frame < 20; ++frame) {
            input.MoveMouseBy({0, -20});
            RunFrames();
        }
        input.SetKey(Key::MouseRight, false);
        RunFrames();
    }

    /// Clicks a cell of the mount, tune and paint grid, or of the row of paint colours.
    static void ClickModeCell(int cell) {
        const float middle = The<Gui>().Screen().x / 2.f;
        ClickAt(GuiToScreen({middle - 50 + 50.f * cell, 40}));
        RunFrames();
    }
    void ClickColourCell(int cell) const {
        const float middle = The<Gui>().Screen().x / 2.f, count = static_cast<float>(core->BodyColors.size());
        ClickAt(GuiToScreen({middle - 15 * count + 30.f * cell + 15, 95}));
        RunFrames();
    }

    /// On the car or in the garage.
    Object& PartNamed(std::string_view name) const {
        for (Object* place : {core->Car.Get(), core->GarageGO.Get()}) {
            for (CarPart* part : PartsBelow(place, Search::HiddenToo)) {
                if (part->showedname == name) return part->Owner();
            }
        }
        throw std::out_of_range(std::string(name));
    }
    CamControl::CamType View() const { return core->Owner().Get<CamControl>()->camtype; }

    Vec3 InCar(const Object& part) const { return core->Car->PointToLocal(part.Position()); }

    CarConstructorCore* core = nullptr;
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
    Choose(GetParam());
    const Refs<CarPart> removable = RemovableParts();
    std::map<const CarPart*, Vec3> places;
    for (const CarPart* part : removable) places[part] = InCar(part->Owner());
    ASSERT_GT(removable.size(), 60u);

    TakeEverythingOff();
    for (const CarPart* part : removable) EXPECT_FALSE(part->Owner().IsActive()) << part->showedname;
    EXPECT_TRUE(std::ranges::all_of(PartsBelow(core->Car), [](const CarPart* part) { return !part->unMountable; }));

    MountEverythingBack();
    RunSeconds(1);
    for (const CarPart* part : removable) {
        ASSERT_TRUE(part->Owner().IsActive()) << part->showedname;
        EXPECT_THAT(InCar(part->Owner()), IsNear(places[part], 0.02f)) << part->showedname;
    }
    EXPECT_TRUE(IsShown("Engine: Ready"));
    EXPECT_TRUE(IsShown("Suspension: OK"));
}

TEST_P(EachCar, RacesOnlyWhenCompleteAndThenDrivesOnItsWheels) {
    Choose(GetParam());
    CarPart& steering = *core->ParamsKeeper->Body.SteeringWheel->Get<CarPart>();
    core->UnMountPart(steering, true, true);
    ClickGui("RACE!");
    RunFrames(2);
    EXPECT_EQ(core->TextToShow, "Car needs SteeringWheel!");
    EXPECT_EQ(core->gameMode, CarConstructorCore::GameMode::Garage);
    MountEverythingBack();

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
    EXPECT_GT(core->Car->Up().y, 0.97f);
    for (const aWheel& wheel : car.Wheels) EXPECT_TRUE(wheel.Grounded);

    The<Input>().SetKey(Key::W, false);
    The<Input>().SetKey(Key::S, true);
    EXPECT_TRUE(RunUntil([&] { return car.Speed < 1; }, 6)) << car.Speed;
    The<Input>().SetKey(Key::S, false);

    ClickGui("Back to garage");
    RunSeconds(1);
    EXPECT_EQ(core->gameMode, CarConstructorCore::GameMode::Garage);
    EXPECT_THAT(core->Car->Position(), IsNear(core->GaragePoint->Position(), 0.05f));
}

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
    ClickOn(PartNamed("Front right wheel"));
    ASSERT_EQ(View(), CamType::WheelFRCam);
    ClickOn(PartNamed("Front right wheel"));
    EXPECT_FALSE(PartNamed("Front right wheel").IsActive());
    EXPECT_TRUE(IsShown("Suspension: Wrong"));

    // A spacer from the shop sets the wheel further out.
    ClickGui("SHOP");
    RunFrames(2);
    ClickGui("Suspension");
    RunFrames(2);
    ClickGui("  Front right wheel spacer");
    RunFrames(2);
    EXPECT_EQ(core->Money, 8500 - 120);
    ClickGui("GARAGE");
    RunFrames(2);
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
    EXPECT_TRUE(RunUntil([&] { return controller.LeftReverselight->IsActive(); }, 3));
    RunSeconds(2);
    EXPECT_LT(glm::dot(core->car_rigidbody->Velocity(), core->Car->Forward()), -1);
    input.SetKey(Key::S, false);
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
    const auto frontHalf = [](const Object& part, Vec3 point) {
        return point.z > part.Get<MeshView>()->mesh->bounds.Centre().z;
    };
    const Vec3 frontLeft{-1, 0, 1}, left{-1, 0, 0}, front{0, 0, 1}, right{1, 0, 0};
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
        if (!core->Car || core->ParamsKeeper->CarName != pointing.car) {
            if (core->Car) ClickGui("Choose another car");
            RunFrames(2);
            Choose(pointing.car);
        }
        for (const char* name : pointing.takenOff) {
            if (PartNamed(name).IsActive()) core->UnMountPart(*PartNamed(name).Get<CarPart>(), true, true);
        }
        core->ChangeCamera(CamType::BodyCam);
        core->ChangeCamera(pointing.view);
        CamControl& orbit = *core->Owner().Get<CamControl>();
        orbit.rotX = player->YawFacing(pointing.from);
        orbit.rotY = pointing.pitch;
        RunSeconds(3);

        const Object& part = PartNamed(pointing.part);
        const std::vector<Vec2> points = player->PointsShowing(
            part, [&](Vec3 point) { return pointing.where(part, point); }, 12);
        ASSERT_FALSE(points.empty()) << "the part does not show";
        for (const Vec2 point : points) {
            The<Input>().PlaceMouse(point);
            RunFrames();
            EXPECT_EQ(core->objectHit.Get(), &part) << "at " << point.x << ", " << point.y << " the mouse finds "
                                                    << (core->objectHit ? core->objectHit->name : "nothing");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothCars, EachCar, testing::ValuesIn(kCarNames));

}  // namespace
