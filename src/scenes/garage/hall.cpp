/*
 * Builds the shell of the garage: floor, walls, trussed roof, parapet and roller door. Helpers
 * that return a Shape only describe geometry, and the Build functions place it through Premises.
 * The floor is merged first as a mesh of its own, then the walls, roof and facade as another. The
 * door comes from a separate call, and its slats stay separate objects because they move. The
 * edges in FloorPlan, with kCeiling and kDoorway, keep the parts fitting together.
 */
#include "scenes/garage/hall.h"

#include "platform/audio.h"
#include "platform/physics.h"
#include "scenes/buildings/architecture.h"
#include "scenes/buildings/props.h"
#include "scenes/garage/floor_plan.h"
#include "scenes/sounds.h"
#include "services/constance.h"
#include "workshop/garage_door.h"

using namespace Architecture;
using namespace FloorPlan;
using namespace Palette;
using namespace Shapes;
using Props::Standing;

namespace {

constexpr float kWallThickness = 0.3f;
constexpr Vec2 kInside{kEast - kWest, kNorth - kSouth};
constexpr Vec2 kOutside{kInside.x + 2 * kWallThickness, kInside.y + 2 * kWallThickness};
// The X of 0 takes for granted that kWest is -kEast, as do the trusses and the north and south
// walls.
constexpr Vec3 kMiddle{0, 0, (kSouth + kNorth) / 2};
constexpr float kTrussPitch = kInside.y / 4;

constexpr Surface kDado = Matt(0x35626b);
constexpr Surface kAccent = Matt(0xe5842f);
constexpr Surface kSteelwork = Matt(0x4a545c);
constexpr Surface kLineYellow = Matt(0xe9bb3a);

/// Slabs of slightly uneven shade, with dark joints.
Shape Slabs() {
    constexpr Int2 kCount{6, 5};
    const Vec2 size = kOutside / Vec2(kCount);
    const Shape joint = FloorBorder(size, 0.012f, 0, kConcrete.Shaded(0.72f));
    Shape slabs;
    for (int x = 0; x < kCount.x; ++x) {
        for (int z = 0; z < kCount.y; ++z) {
            // The remainder runs from 0 to 6, so shades go from 0.95 to 1.022. Slab (2, 3) gives
            // 10 + 9 + 6 = 25, remainder 4 and shade 0.998.
            const float shade = 0.95f + 0.012f * static_cast<float>((x * 5 + z * 3 + x * z) % 7);
            const Vec2 at = (Vec2(x, z) + 0.5f) * size - kOutside / 2.f;
            // The patch is smaller by twice the joint's 0.012, so the two meet without overlapping
            // in one plane.
            slabs += (FloorPatch(size - 0.024f, 0, kConcrete.Shaded(shade)) + joint).At(kMiddle + Vec3(at.x, 0, at.y));
        }
    }
    return slabs;
}

// Bends a circle in and out by up to 22 percent along a sine. The phase grows with the radius (12
// for 0.3, 4.4 for 0.11), so stains of different sizes differ in outline. `floor` must be the
// surface beneath, as the stain is a darker shade of it.
Shape OilStain(float radius, const Surface& floor) {
    Contour edge = Circle(radius, 12);
    for (Vec2& point : edge) point *= 1 + 0.22f * std::sin(9 * point.x / radius + 40 * radius);
    return ExtrudePlan(Rounded(edge, radius, 2), 0.008f).With(floor.Shaded(0.86f));
}

// Heights keep the layers apart: slabs at 0, paint at 0.002, the grate's bars at 0.004. Faces at
// equal heights would flicker through each other.
Shape FloorMarkings() {
    constexpr Vec2 kBay{4.8f, 6.4f};
    constexpr Surface kBayPaint = Matt(0x6b7a80);
    Shape markings = FloorPatch(kBay - 0.2f, 0.002f, kBayPaint) + FloorBorder(kBay, 0.1f, 0.002f, kLineYellow);
    markings += FloorPatch({0.1f, 0.45f}, 0.002f, kLineYellow).At({2.35f, 0, 3.75f}).Repeated(4, {0, 0, 0.8f}).Paired();
    markings += FloorPatch({kInside.x - 2.6f, 0.07f}, 0.002f, kLineYellow).At({0, 0, kSouth + 1.35f});
    markings += OilStain(0.3f, kBayPaint).At({0.15f, 0, 1.2f}) + OilStain(0.11f, kBayPaint).At({-0.35f, 0, 1.65f});
    markings += OilStain(0.36f, kConcrete).At({-4.6f, 0, -2.5f}) + OilStain(0.2f, kConcrete).At({3.8f, 0, -3.4f});
    const Shape grate = FloorPatch({0.03f, 0.16f}, 0.004f, kSteelwork).At({-2.15f, 0, 0}).Repeated(62, {0.0705f, 0, 0});
    return markings + (FloorPatch({4.4f, 0.2f}, 0.002f, kCavity) + grate).At({0, 0, kNorth - 0.35f});
}

void BuildFloor(Premises& garage) {
    garage.Add(Slabs() + FloorMarkings());
    // Merged before the walls are added, so that the settings below reach the floor alone.
    MeshView& floor = garage.Merge("Floor");
    floor.castsShadow = false;
    floor.Owner().tag = Constance::Tags::GROUNDTAG;
    // One unit thick and centred half a unit down, which puts its top level with the slabs.
    floor.Owner().Add<ColliderBox>(Vec3(kOutside.x, 1, kOutside.y), kMiddle - 0.5f * kUp);
}

/// Windows high on the wall, one between each two trusses.
std::vector<Opening> Clerestory(std::initializer_list<float> middles) {
    std::vector<Opening> windows;
    for (const float middle : middles) windows.push_back({middle, 2.5f, 2.75f, 4.05f, {4, 2}});
    return windows;
}

// Each band of the style is given by its top edge, from the floor up to kCeiling. The side walls
// are as long as the inside and the other two as long as the outside, so the latter fill the
// corners without overlap.
void BuildWalls(Premises& garage) {
    const WallStyle style{
        .thickness = kWallThickness,
        .outside = {{0.5f, kConcrete.Shaded(0.8f)}, {4.3f, kBrick}, {kCeiling, kPlaster}},
        .inside = {{0.12f, kSteelwork}, {1.45f, kDado}, {1.57f, kAccent}, {kCeiling, kPlaster}},
    };
    constexpr float kHalf = kWallThickness / 2;
    // These middles fall halfway between trusses when the hall is 14.4 long inside, a pitch of
    // 3.6. They do not follow kSouth or kNorth.
    const Fixture side = Wall(kInside.y, style, Clerestory({-5.4f, -1.8f, 1.8f, 5.4f}));
    garage.Add(side, {{kEast + kHalf, 0, kMiddle.z}, 90});
    garage.Add(side, {{kWest - kHalf, 0, kMiddle.z}, 270});
    garage.Add(Wall(kOutside.x, style, Clerestory({-6.6f, 6.6f})), {{0, 0, kSouth - kHalf}, 180});
    const std::vector<Opening> front{
        {-5.8f, 3.2f, 1.7f, 3.6f, {4, 3}}, {0, kDoorway.x, 0, kDoorway.y}, {5.8f, 3.2f, 1.7f, 3.6f, {4, 3}}};
    garage.Add(Wall(kOutside.x, style, front), {{0, 0, kNorth + kHalf}});
}

// In each panel two web members fall from the middle of the top to the lower corners. The upper
// chord's centre is 0.04 below the ceiling, half its height, so it just touches.
Shape Truss() {
    constexpr int kPanels = 8;
    constexpr float kLow = kCeiling - 0.65f, kPanel = kInside.x / kPanels;
    const Shape chord = Box({kInside.x, 0.08f, 0.1f}).At({0, kLow, 0}).Repeated(2, {0, kCeiling - kLow - 0.04f, 0});
    const Shape web = Beam({0, kCeiling - 0.04f, 0}, {kPanel / 2, kLow, 0}, {0.05f, 0.05f}).Paired();
    const Shape columns = Standing({0.1f, kCeiling, 0.2f}, kSteelwork).At({kEast - 0.05f, 0, 0}).Paired();
    return (chord + web.At({kWest + kPanel / 2, 0, 0}).Repeated(kPanels, {kPanel, 0, 0}) + columns).With(kSteelwork);
}

Shape CeilingLamp() {
    constexpr float kHeight = kCeiling - 0.85f;
    return Box({0.3f, 0.06f, 1.7f}).At({0, kHeight + 0.05f, 0}).With(Matt(0xd5d6d2)) +
           Box({0.07f, 0.05f, 1.6f}).At({0.075f, kHeight, 0}).With(Matt(0xfffaf0).Glowing()).Paired() +
           BoxBetween({-0.008f, kHeight, 0.6f}, {0.008f, kCeiling, 0.616f}).With(kSteelwork).Paired(kForward);
}

void BuildRoof(Premises& garage) {
    garage.Add(Standing({kOutside.x, 0.12f, kOutside.y}, Matt(0xd8d3c6)).At(kMiddle + kCeiling * kUp));
    garage.AddSolid(
        Standing({kOutside.x + 0.3f, 0.2f, kOutside.y + 0.3f}, kSteelwork).At(kMiddle + (kCeiling + 0.12f) * kUp));
    garage.Add(Truss().At({0, 0, kSouth + kTrussPitch}).Repeated(3, {0, 0, kTrussPitch}));
    garage.Add(Box({0.06f, 0.1f, kInside.y})
                   .At(kMiddle + Vec3(-7.6f, kCeiling - 0.05f, 0))
                   .Repeated(8, {2.175f, 0, 0})
                   .With(kSteelwork.Shaded(1.5f)));
    garage.Add(
        CeilingLamp().At({-6, 0, kSouth + kTrussPitch / 2}).Repeated(4, {4, 0, 0}).Repeated(4, {0, 0, kTrussPitch}));

    // The box reaches to the middle of the walls and 0.05 past floor and ceiling, so the inner
    // faces lie within it and not on its edge.
    Room& room = garage.AddObject("Light", {kMiddle + kCeiling / 2 * kUp}).Add<Room>();
    room.size = {kInside.x + kWallThickness, kCeiling + 0.1f, kInside.y + kWallThickness};
}

/// A stepped parapet with the name, over the door.
void BuildFacade(Premises& garage) {
    const Spot front{{0, 0, kNorth + kWallThickness}};
    const Contour steps{{-6.5f, 0},   {6.5f, 0},     {6.5f, 1.3f},  {4.6f, 1.3f},
                        {4.6f, 2.1f}, {-4.6f, 2.1f}, {-4.6f, 1.3f}, {-6.5f, 1.3f}};
    garage.Add(Extrude(steps, 0.3f).At({0, 4.5f, 0.08f}).With(kPlaster), front);
    // Z 0.23 is the parapet's face, 0.08 plus half of its 0.3. Y 5.55 is 4.5 plus half of its 2.1.
    garage.Signboard("CAR WORKSHOP", front.Offset({0, 5.55f, 0.23f}), {8, 1.25f}, kDado, kCream.colour);
    garage.Add(Standing({kOutside.x, 0.14f, 0.1f}, kAccent).At({0, 4.23f, 0.05f}), front);
    const Shape jamb = Standing({0.25f, kDoorway.y, 0.1f}, kPlaster).At({kDoorway.x / 2 + 0.125f, 0, 0.05f});
    garage.Add(jamb.Paired() + Standing({kDoorway.x + 0.5f, 0.25f, 0.1f}, kPlaster).At({0, kDoorway.y, 0.05f}), front);
}

/// Plays the speaker of its object once, when the clips there begin to play.
class ClipSound : public Component {
    void OnFrame() override {
        if (!Owner().Get<ClipPlayer>()->IsPlaying()) return;
        Owner().Get<Speaker>()->Play();
        // Without this, Play would be called again in each frame while the door moves.
        SetEnabled(false);
    }
};

Shape DoorSlat(Vec2 size, bool glazed) {
    constexpr Surface kSlat = Satin(0xd9dbd6);
    if (!glazed) return BevelledBox({size, 0.06f}, 0.02f).With(kSlat);
    return WindowFrame(size, {8, 1}, kSlat) + Sheet(size).With(kGlass);
}

}  // namespace

void BuildHall(Premises& garage) {
    BuildFloor(garage);
    BuildWalls(garage);
    BuildRoof(garage);
    BuildFacade(garage);
    garage.Merge("Hall");
}

GarageDoor& BuildRollerDoor(Premises& garage) {
    constexpr int kSlats = 9, kGlazedSlat = 4;
    constexpr float kSeconds = 3, kDepth = 2.6f;
    constexpr Vec2 kSlat{kDoorway.x + 0.1f, kDoorway.y / kSlats};
    // Half a slat above the doorway's top and 0.02 more, so a stowed slat leaves the opening free.
    constexpr float kStowed = kDoorway.y + kSlat.y / 2 + 0.02f;
    Object& door = garage.AddArea("Garage door", {0, 0, kNorth - kDepth / 2}, {kDoorway.x, 2.5f, kDepth});
    const auto inDoorway = [&](float height) { return Vec3(0, height, kDepth / 2 - 0.06f); };

    // The slats rise together, and each stops once it is inside the housing.
    Clip opening;
    for (int i = 0; i < kSlats; ++i) {
        const float height = kSlat.y * (static_cast<float>(i) + 0.5f);
        Object& slat = NewModel("Slat", DoorSlat(kSlat, i == kGlazedSlat), &door, inDoorway(height));
        slat.Add<ColliderBox>(Vec3(kSlat, 0.1f));
        // One speed for all: the doorway's height in kSeconds. The lowest slat has that height
        // plus 0.02 to go and takes just over 3 seconds, the top one a ninth of it plus 0.02, just
        // over a third of a second.
        const float arrival = kSeconds * (kStowed - height) / kDoorway.y;
        opening.tracks.push_back(
            {.target = slat, .positions = {{0, inDoorway(height)}, {arrival, inDoorway(kStowed)}}});
    }
    door.Add<ClipPlayer>().clips["Open"] = opening;
    door.Add<Speaker>().clip = Sounds::RollerDoor();
    door.Add<ClipSound>();

    const Spot inside{{0, 0, kNorth}, kOnNorthWall};
    garage.Add(Standing({kDoorway.x + 0.5f, 0.5f, 0.4f}, kSteelwork, 0.08f).At({0, kDoorway.y, 0.15f}), inside);
    garage.Add(Standing({0.14f, kDoorway.y, 0.16f}, kYellow).At({kDoorway.x / 2 + 0.08f, 0, 0.08f}).Paired(), inside);
    return door.Add<GarageDoor>();
}
