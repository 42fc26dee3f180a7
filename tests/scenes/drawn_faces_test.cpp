// Every model of both garages, the world outside, the kit and the menu's showroom, with every part that the car can
// carry, searched for faces that the depth test cannot tell apart.

#include "assembly/assembly_car_order.h"
#include "assembly/detail_data.h"
#include "assembly/lift.h"
#include "platform/rendering.h"
#include "player/player_radar.h"
#include "scenes/faces_in_one_plane.h"
#include "scenes/modelling.h"
#include "scenes/playthrough/album.h"
#include "scenes/scenes.h"
#include "scenes/site.h"
#include "support/world_test.h"

namespace {

using namespace Shapes;
using Palette::kBlack, Palette::kRed, Palette::kYellow;

/// With a 5 cm near limit and a 24-bit depth buffer, faces 15 m off, across the garage, are told apart 0.3 mm from
/// each other; nearer than half a millimetre they fight.
constexpr PlaneSearch kSearch{.clearance = 0.0005f, .leastArea = 1e-5f};

/// Where faces once lay in one plane, for a person to judge in the album.
struct View {
    const char* name;
    Vec3 eye, target;
};

struct Scene {
    std::string name;
    std::vector<View> views;
};

void PrintTo(const Scene& scene, std::ostream* stream) { *stream << scene.name; }

/// Crouched under the raised car, at the foot of a post of the lift.
const View kPostFoot{"post-foot", {0.9f, 20.65f, -0.1f}, {1.65f, 20.2f, -0.25f}};

const std::vector<Scene> kScenes{
    {"Game",
     {kPostFoot,
      {"other-post-foot", {-0.9f, 20.65f, -0.1f}, {-1.65f, 20.2f, -0.25f}},
      {"diner-sign-back", {170.7f, 25, 14.5f}, {170.7f, 24.4f, 17.2f}},
      {"depot-windows", {41.5f, 22.4f, 26}, {41.2f, 22.2f, 22.5f}},
      {"tool-case", {-3.3f, 21.6f, 1.4f}, {-3.9f, 20.95f, 2.3f}}}},
    {"Game_Vandrel", {kPostFoot, {"back-seat", {-0.5f, 22.4f, 0.6f}, {-0.1f, 21.5f, -0.9f}}}},
    {"Constructor", {{"pegboard", {-6.2f, 21.6f, -0.1f}, {-8.5f, 21.3f, 0.2f}}}},
    {"Menu", {}},
};

class DrawnFaces : public WorldTest, public testing::WithParamInterface<Scene> {
protected:
    void SetUp() override {
        world->SetScreenSize(Album::ScreenSize({1280, 720}));
        AddScenes({.firstScene = GetParam().name});
        world->LoadScene(kLaunchScene);
        ASSERT_TRUE(RunUntil([&] { return world->SceneName() == GetParam().name; }, 60));
        RunFrames(3);
    }

    /// What is shown now, and each mounted copy of the car's parts, which takes turns with the other variants of its
    /// kind.
    static std::vector<ShownMesh> Meshes() {
        std::vector<ShownMesh> meshes;
        std::set<const MeshView*> listed;
        if (const AssemblyCarOrder* registry = AssemblyCarOrder::Instance()) {
            for (const DetailData* copy : registry->GetAllDitail()) {
                const MeshView* view = copy->Owner().Get<MeshView>();
                if (view && view->mesh && listed.insert(view).second) meshes.push_back({view, copy->ID});
            }
        }
        for (const MeshView* view : MeshView::Running()) {
            if (view->mesh && listed.insert(view).second) meshes.push_back({view, -1});
        }
        return meshes;
    }

    /// In the car's scenes, that of the player who crouches on the ground; elsewhere the eye goes anywhere.
    static PlaneSearch Search() {
        PlaneSearch search = kSearch;
        if (const PlayerRadar* radar = FindInScene<PlayerRadar>()) {
            search.lowestEye = Site::kGround + radar->sitHeight / 2 + radar->cameraSit;
        }
        return search;
    }

    static void TakeAtEveryShadowSetting(const std::string& moment, Vec3 eye, Vec3 target) {
        for (const Shadows shadows : {Shadows::Off, Shadows::Low, Shadows::Medium}) {
            The<Graphics>().shadows = shadows;
            Album::TakeFrom(fmt::format("{}-shadows-{}", moment, static_cast<int>(shadows)), eye, target);
        }
    }
};

TEST_P(DrawnFaces, NeverLieInOnePlaneOverOneAnother) {
    std::vector<FacesInOnePlane> found = FindFacesInOnePlane(Meshes(), Search());
    EXPECT_THAT(found, testing::IsEmpty()) << Describe(found);
    // The lift's arms and carriage ride along its posts, down into the floor and up under the roof.
    if (Lift* lift = FindInScene<Lift>()) {
        for (const float state : {0.f, 0.5f, 1.f}) {
            // As its buttons move it, a little each frame, so that the car rides on it and settles.
            while (lift->State != state) {
                lift->State =
                    state > lift->State ? std::min(state, lift->State + 0.01f) : std::max(state, lift->State - 0.01f);
                lift->MoveLiftingSuports();
                RunFrames();
            }
            RunSeconds(1);
            const std::vector<FacesInOnePlane> moved = FindFacesInOnePlane(Meshes(), Search());
            EXPECT_THAT(moved, testing::IsEmpty()) << "with the lift at " << state << "\n" << Describe(moved);
            if (state == 0) TakeAtEveryShadowSetting("lift-down-carriage", {2.5f, 20.6f, 0.7f}, {1.55f, 20.1f, -0.25f});
            found.insert(found.end(), moved.begin(), moved.end());
        }
    }

    constexpr std::size_t kPictured = 12;
    for (std::size_t i = 0; i < std::min(found.size(), kPictured); ++i) {
        const float distance = 0.4f + 3 * std::sqrt(found[i].area);
        const Vec3 eye = found[i].where + (found[i].facing + Vec3(0.1f, 0.15f, 0.07f)) * distance;
        TakeAtEveryShadowSetting(fmt::format("found-{}", i + 1), eye, found[i].where);
    }
    for (const View& view : GetParam().views) TakeAtEveryShadowSetting(view.name, view.eye, view.target);
}

/// A yellow box of 10 cm, as a post's band, and something else shown with it.
struct Neighbour {
    const char* what;
    Shape shape;
    bool fights;
    float lowestEye = -1;  ///< Metres; the band's middle is at 0.
};

void PrintTo(const Neighbour& neighbour, std::ostream* stream) { *stream << neighbour.what; }

/// A black slot whose face lies on the band's, at x = 5 cm, moved by `off` out of it.
Shape Slot(float off = 0, Vec3 size = {0.04f, 0.02f, 0.06f}) {
    return Box(size).With(kBlack).At({0.05f - size.x / 2 + off, 0, 0});
}

/// A plate whose back lies on a sheet that faces the band from 20 cm off, shown from one side only.
Shape PlateOnASheet(float thickness, float side, const Surface& surface) {
    constexpr float kSheet = 0.2f;
    return Sheet({0.2f, 0.2f}).Turned({0, -90, 0}).With(kRed).At({kSheet, 0, 0}) +
           Box({thickness, side, side}).With(surface).At({kSheet + thickness / 2, 0, 0});
}

class FacesInOnePlaneTest : public WorldTest, public testing::WithParamInterface<Neighbour> {};

TEST_P(FacesInOnePlaneTest, AreFoundWhereAnEyeSeesThemFight) {
    std::vector<ShownMesh> meshes;
    for (const Shape& shape : {Box(Vec3(0.1f)).With(kYellow), GetParam().shape}) {
        meshes.push_back({&Show(NewObject("Model"), shape)});
    }
    PlaneSearch search = kSearch;
    search.lowestEye = GetParam().lowestEye;
    const std::vector<FacesInOnePlane> found = FindFacesInOnePlane(meshes, search);
    EXPECT_EQ(!found.empty(), GetParam().fights) << Describe(found);
}

INSTANTIATE_TEST_SUITE_P(
    , FacesInOnePlaneTest,
    testing::Values(Neighbour{"a slot laid on its face", Slot(), true},
                    Neighbour{"a slot a fifth of a millimetre out", Slot(0.0002f), true},
                    Neighbour{"a slot turned by half a degree", Slot().Turned({0, 0.5f, 0}), true},
                    Neighbour{"a slot that stands clear", Slot(kClear), false},
                    Neighbour{"a slot of its own look", Slot().With(kYellow), false},
                    Neighbour{"a slot too small to show", Slot(0, Vec3(0.002f)), false},
                    Neighbour{"a block that it stands on", Box({0.3f, 0.1f, 0.3f}).With(kBlack).At({0, -0.1f, 0}),
                              false},
                    Neighbour{"a slot laid on its face within a solid", Slot() + Box(Vec3(0.3f)).With(kRed), false},
                    Neighbour{"a slot on its underside, seen from below", Slot().Turned({0, 0, -90}), true},
                    Neighbour{"a slot on its underside, above every eye", Slot().Turned({0, 0, -90}), false, 0},
                    Neighbour{"two plates with their backs on a sheet",
                              PlateOnASheet(0.002f, 0.06f, kYellow) + PlateOnASheet(0.004f, 0.04f, kBlack), false},
                    Neighbour{"two plates with their fronts on a sheet",
                              PlateOnASheet(-0.002f, 0.06f, kYellow) + PlateOnASheet(-0.004f, 0.04f, kBlack), true}),
    [](const auto& info) {
        std::string name = info.param.what;
        std::ranges::replace_if(
            name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
        return name;
    });

INSTANTIATE_TEST_SUITE_P(, DrawnFaces, testing::ValuesIn(kScenes), [](const auto& info) { return info.param.name; });

}  // namespace
