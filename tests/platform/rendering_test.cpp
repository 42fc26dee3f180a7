/*
 * Checks what rendering components report, without looking at drawn pixels: which materials a mesh
 * uses, how cameras map between world and screen, how many puffs live, and which addresses reach
 * the browser. The tests build their objects through the WorldTest fixture and read values
 * straight from them. Screen points are in pixels with y growing upwards, and their z is the
 * distance ahead of the camera.
 */
#include "platform/rendering.h"

#include "platform/web.h"
#include "support/world_test.h"

namespace {

using Rendering = WorldTest;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr Colour kRed{1, 0, 0}, kBlue{0, 0, 1};

TEST_F(Rendering, OwnMaterialsAreCopiedOnceAndNeverSharedWithAClone) {
    const MaterialPtr paint = NewMaterial({.name = "Paint", .colour = kRed});
    Object& door = NewObject("Door");
    // Two sections but one material: slot 0 gets paint, and slot 1 falls back to the one named
    // Plain.
    MeshView& view = door.Add<MeshView>(Finish(Mesh{.sections = {{}, {}}}), paint);
    EXPECT_EQ(door.Clone().Get<MeshView>()->MaterialAt(), paint);

    const std::vector<MaterialPtr> own = view.OwnMaterials();
    ASSERT_THAT(own, SizeIs(2));
    EXPECT_EQ(own[0]->name, "Paint (Instance)");
    EXPECT_EQ(own[1]->name, "Plain (Instance)");
    EXPECT_EQ(view.OwnMaterials(), own);
    own[0]->colour = kBlue;
    EXPECT_EQ(paint->colour, kRed);

    // The clone copies the door's own copies, so it starts blue like own[0], yet the name gains no
    // second suffix.
    const MaterialPtr cloned = door.Clone().Get<MeshView>()->OwnMaterials()[0];
    EXPECT_NE(cloned, own[0]);
    EXPECT_EQ(cloned->name, "Paint (Instance)");
    EXPECT_EQ(cloned->colour, kBlue);

    view.SetAllMaterials(paint);
    EXPECT_EQ(view.MaterialAt(1), paint);
    EXPECT_NE(view.OwnMaterials()[0], paint);
}

TEST_F(Rendering, SharedAssetsOutliveScenesButNotTheWorld) {
    world->AddScene("Empty", []() -> SceneBuild { co_return; });
    The<Assets>().Shared({.name = "Shell", .colour = kRed})->colour = kBlue;
    The<Assets>().AddTexture("Colors/0", Finish(Texture(1, 1, kBlue)));
    world->LoadScene(0);
    // Red is the look-up key, not the present colour: blue shows that the same material came back,
    // as a new one would be red.
    EXPECT_EQ(The<Assets>().Shared({.name = "Shell", .colour = kRed})->colour, kBlue);
    EXPECT_TRUE(The<Assets>().TextureAt("Colors/0"));

    Restart();
    EXPECT_EQ(The<Assets>().Shared({.name = "Shell", .colour = kRed})->colour, kRed);
    EXPECT_FALSE(The<Assets>().TextureAt("Colors/0"));
}

TEST_F(Rendering, RaysAndScreenPointsAgreeInAnyViewport) {
    world->SetScreenSize({1000, 500});
    Camera& camera = NewObject("Camera", nullptr, {1, 2, 3}, {0, 90, 0}).Add<Camera>();
    camera.viewAngle = 90;
    EXPECT_THAT(camera.RayThrough({500, 250}).direction, IsNear(kRight));
    // With 90 degrees over 500 pixels, the view reaches 10 units up at 10 units ahead, so a unit
    // is 25 pixels: 10 up gives 250 + 250 = 500.
    EXPECT_THAT(camera.ToScreen({11, 12, 3}), IsNear({500, 500, 10}, 0.01f));
    EXPECT_THAT(camera.ToScreen({11, 2, -17}), IsNear({1000, 250, 10}, 0.01f));
    EXPECT_LT(camera.ToScreen({-5, 2, 3}).z, 0);

    camera.viewport = {0.5f, 0.2f, 0.3f, 0.8f};
    camera.Owner().SetAngles({25, -130, 10});
    EXPECT_EQ(camera.PixelSize(), Int2(300, 400));
    // The centre of the viewport: 1000 * (0.5 + 0.3 / 2) = 650 and 500 * (0.2 + 0.8 / 2) = 300.
    EXPECT_THAT(camera.RayThrough({650, 300}).direction, IsNear(camera.Owner().Forward()));
    EXPECT_LT(glm::distance(Vec2(camera.ToScreen(camera.RayThrough({530, 470}).At(7))), Vec2(530, 470)), 0.01f);
}

TEST_F(Rendering, FrustumTouchesWhatReachesIntoTheView) {
    world->SetScreenSize({500, 500});
    Camera& camera = NewObject("Camera", nullptr, {0, 0, -10}).Add<Camera>();
    camera.viewAngle = 90;
    camera.farLimit = 50;
    // The half-width of the view equals the distance ahead. The cube at 11.5 starts at 10.5,
    // within the 11 reached at its far face; the one at 12.5 starts at 11.5. The far plane lies at
    // -10 + 50 = 40, between the near faces at 39.5 and 41.
    const std::pair<Vec3, bool> cubes[] = {{{0, 0, 0}, true},       {{11.5f, 0, 0}, true}, {{12.5f, 0, 0}, false},
                                           {{0, -12.5f, 0}, false}, {{0, 0, -12}, false},  {{0, 0, 40.5f}, true},
                                           {{0, 0, 42}, false}};
    for (const auto& [centre, seen] : cubes) {
        EXPECT_EQ(camera.ViewFrustum().Touches({centre - 1.f, centre + 1.f}), seen) << testing::PrintToString(centre);
    }
}

TEST_F(Rendering, MainCameraIsWhicheverMainOneRuns) {
    NewObject("Preview").Add<Camera>().main = false;
    EXPECT_EQ(MainCamera(), nullptr);
    Camera &walking = NewObject("Walking").Add<Camera>(), &driving = NewObject("Driving").Add<Camera>();
    EXPECT_EQ(MainCamera(), &walking);
    walking.Owner().SetSwitchedOn(false);
    EXPECT_EQ(MainCamera(), &driving);
    driving.Owner().Destroy();
    RunFrames();
    EXPECT_EQ(MainCamera(), nullptr);
}

TEST_F(Rendering, ResolutionKeepsItsShareOfAResizedScreen) {
    world->SetScreenSize({1920, 1082});
    The<Graphics>().SetResolution({1440, 810});
    EXPECT_EQ(The<Graphics>().Resolution(), Int2(1440, 810));
    world->SetScreenSize({960, 541});
    // Each axis keeps its own share: 541 * 810 / 1082 = 405, where a common 0.75 would give
    // 405.75.
    EXPECT_EQ(The<Graphics>().Resolution(), Int2(720, 405));
}

TEST_F(Rendering, PuffsComeWhilePlayingAndOutliveTheStop) {
    Particles& smoke = NewObject("Smoke").Add<Particles>();
    RunSeconds(0.5f);
    EXPECT_THAT(smoke.Puffs(), IsEmpty());
    smoke.Play();
    RunSeconds(3 * smoke.lifetime);
    // Once births match deaths, about rate * lifetime puffs are alive.
    EXPECT_NEAR(smoke.Puffs().size(), smoke.rate * smoke.lifetime, 2);
    EXPECT_THAT(smoke.Owner().Clone().Get<Particles>()->Puffs(), IsEmpty());
    smoke.Stop();
    RunSeconds(smoke.lifetime / 2);
    EXPECT_NEAR(smoke.Puffs().size(), smoke.rate * smoke.lifetime / 2, 2);
    RunSeconds(smoke.lifetime);
    EXPECT_THAT(smoke.Puffs(), IsEmpty());
}

using Web = WorldTest;

TEST_F(Web, OnlyWebAddressesReachTheSystem) {
    std::vector<std::string> opened;
    The<Browser>().opener = [&](const std::string& address) {
        opened.push_back(address);
        return address.starts_with("https");
    };
    LogCapture log;
    EXPECT_TRUE(OpenWebAddress("https://example.org/?a=1&b=2"));
    for (const char* address :
         {"http://example.org", "", "file:///etc/passwd", "--help", "https://a b", "https://a\nb"}) {
        EXPECT_FALSE(OpenWebAddress(address)) << address;
    }
    // The opener refuses plain http, yet that address did reach it; the other five are turned away
    // earlier, and all six log an error.
    EXPECT_THAT(opened, ElementsAre("https://example.org/?a=1&b=2", "http://example.org"));
    EXPECT_THAT(log.errors, SizeIs(6));
}

}  // namespace
