/*
 * Builds the room behind the menu, its camera, the turntable and both cars. Everything that stands
 * still is summed into one Shape and shown as a single model, while the cars are children of the
 * turntable and turn with it. Each car's model and its stack of props go into its entry in
 * menu.cars, which must already exist. The first car starts shown and the second hidden, props
 * included.
 */
#include "platform/animation.h"
#include "platform/physics.h"
#include "scenes/cars/car.h"
#include "scenes/menu/menu.h"
#include "scenes/modelling.h"
#include "workshop/details_van_porydok.h"

using namespace Shapes;
using namespace Palette;

namespace {

// The camera looks along +Z at a turntable on the origin.
constexpr float kHalfWidth = 12, kBackWall = 5.5f, kFrontWall = -9, kHeight = 6;
constexpr float kTableRadius = 2.7f, kTableHeight = 0.1f;
constexpr float kSecondsPerTurn = 50;

constexpr Surface kWall = Matt(0x2f3b4a);
constexpr Surface kAmber = Satin(0xf0a52c);

/// Widens the camera's view on a narrow screen, so that the whole car stays beside the buttons.
struct Framing : Component {
    void OnFrame() override {
        constexpr float kViewAngle = 36, kWideScreen = 16.f / 9;
        const Vec2 screen(ScreenSize());
        // At 16:9 or wider the factor is 1 and the angle stays 36. At 4:3 it is 16/9 * 3/4 = 1.33,
        // which gives 48. It is worked out each frame, so a resized window is followed.
        Owner().Get<Camera>()->viewAngle = kViewAngle * std::max(1.f, kWideScreen * screen.y / screen.x);
    }
};

Shape Floor() {
    constexpr float kTile = 1.5f;
    Shape floor;
    // Sixteen tiles of 1.5 reach from -12 to 12, the room's full width. In depth they run from -9,
    // the front wall, to 6, a little past the back wall.
    for (int x = -8; x < 8; ++x) {
        for (int z = -6; z < 4; ++z) {
            // For a negative odd sum the remainder is -1, which still counts as true, so the
            // pattern goes on unbroken across the origin.
            const Surface tile = Satin((x + z) % 2 ? 0x7d838b : 0x8c929a);
            floor += Sheet(Vec2(kTile)).Turned({90, 0, 0}).At(Vec3(x + 0.5f, 0, z + 0.5f) * kTile).With(tile);
        }
    }
    return floor;
}

Shape BackWall() {
    // `depth` is how far a band stands out into the room; the backs of all bands lie in one plane
    // behind the wall.
    const auto band = [](float bottom, float top, float depth, const Surface& surface) {
        return BoxBetween({-kHalfWidth, bottom, kBackWall - depth}, {kHalfWidth, top, kBackWall + 0.2f}).With(surface);
    };
    Shape wall = band(0, 1.05f, 0.06f, kWall.Shaded(0.7f)) + band(1.05f, 1.2f, 0.08f, kAmber) +
                 band(1.2f, 1.26f, 0.07f, kCream) + band(1.26f, kHeight, 0, kWall);
    // The pillars' tops stand clear of the wall's.
    constexpr float kPillar = kHeight - kClear;
    const Shape pillar = BevelledBox({0.5f, kPillar, 0.4f}, 0.03f).With(kWall.Shaded(1.25f)).At({0, kPillar / 2, 0}) +
                         Box({0.07f, 2.3f, 0.06f}).With(Lamp(0xfff0d0)).At({0, 2.75f, -0.22f});
    // Five pillars, at -9.2, -4.8, -0.4, 4 and 8.4.
    return wall + pillar.Repeated(5, {4.4f, 0, 0}).At({-9.2f, 0, kBackWall - 0.1f});
}

Shape Tyre() {
    // Each pair is a radius and a place along the axis: the tyre reaches from 0.17 to 0.3 and is
    // 0.2 wide.
    return Ring({{0.17f, -0.08f}, {0.26f, -0.1f}, {0.3f, -0.07f}, {0.3f, 0.07f}, {0.26f, 0.1f}, {0.17f, 0.08f}}, 20, 60)
        .With(kRubber);
}

Shape ToolChest() {
    // A drawer is 0.15 high and repeats every 0.175, so a strip of 0.025 of the chest shows
    // between two.
    const Shape drawer = BevelledBox({1.18f, 0.15f, 0.04f}, 0.01f).With(kRed.Shaded(1.12f)) +
                         Box({0.8f, 0.025f, 0.03f}).With(kChrome).At({0, 0.03f, -0.035f});
    return BevelledBox({1.3f, 0.95f, 0.55f}, 0.025f).With(kRed).At({0, 0.6f, 0}) +
           BevelledBox({1.36f, 0.04f, 0.6f}, 0.01f).With(kRubber).At({0, 1.09f, 0}) +
           drawer.Repeated(5, {0, 0.175f, 0}).At({0, 0.25f, -0.28f}) +
           Cylinder(0.065f, 0.05f, 10)
               .With(kRubber)
               .Along(kForward)
               .At({0.52f, 0.065f, 0.2f})
               .Paired()
               .Paired(kForward);
}

Shape TyreRack() {
    Shape rack = Box({0.05f, 2.3f, 0.05f}).At({1.05f, 1.15f, 0.2f}).Paired().Paired(kForward);
    rack += Box({2.1f, 0.04f, 0.04f}).At({0, 0.2f, 0.2f}).Paired(kForward).Repeated(3, {0, 0.72f, 0});
    // The tyres rest between the two bars of a shelf: with a radius of 0.3 and the centre at 0.44,
    // they meet the bars near their tops at 0.22. Tyres and bars share the step of 0.72, so change
    // both together.
    return rack.With(kAmber) +
           Tyre().Along(kRight).At({-0.84f, 0.44f, 0}).Repeated(8, {0.24f, 0, 0}).Repeated(3, {0, 0.72f, 0});
}

Shape OilDrum(const Surface& paint) {
    return Cylinder(0.29f, 0.88f, 18, 0.015f).With(paint).At({0, 0.44f, 0}) +
           Cylinder(0.302f, 0.03f, 18).With(paint.Shaded(0.8f)).At({0, 0.29f, 0}).Repeated(2, {0, 0.3f, 0});
}

void BuildRoom() {
    Object& centre = NewObject("Showroom light", nullptr, {0, kHeight / 2, (kBackWall + kFrontWall) / 2});
    // The box reaches 0.1 past the room's limits on every side.
    centre.Add<Room>().size = {2 * kHalfWidth + 0.2f, kHeight + 0.2f, kBackWall - kFrontWall + 0.2f};
    centre.Add<Lighting>().shadowDistance = 16;

    Shape room = Floor() + BackWall();
    room += ToolChest().At({1.1f, 0, kBackWall - 0.5f}) + ToolChest().At({2.55f, 0, kBackWall - 0.5f});
    room += TyreRack().At({-2.6f, 0, kBackWall - 0.5f});
    room += OilDrum(kBlue).At({4.9f, 0, kBackWall - 0.6f}) + OilDrum(kYellow).At({5.5f, 0, kBackWall - 0.8f});
    room += Cylinder(kTableRadius + 0.12f, 0.05f, 64).With(Lamp(0xffb84d)).At({0, 0.025f, 0});
    // The collider is 1 thick with its middle at -0.5, so its top is at height 0, level with the
    // tiles, and the dropped props land there.
    NewModel("Showroom", room).Add<ColliderBox>(Vec3{2 * kHalfWidth, 1, 30}, Vec3{0, -0.5f, 0});

    // Turned by 180 to face the camera, and 0.03 in front of the wall so that the two don't share
    // a plane.
    auto& sign = NewObject("Sign", nullptr, {-2.35f, 2.75f, kBackWall - 0.03f}, {0, 180, 0}).Add<TextView>();
    sign.text = "Built by hand";
    sign.localised = true;
    sign.colour = kCream.colour;
    sign.height = 0.62f;
    sign.maxWidth = 2.9f;
}

/// The soft dark under a car, which a single lamp's shadow does not give.
void AddShade(Object& table) {
    constexpr int kSize = 64;
    Texture shade(kSize, kSize, {});
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // The distance from the middle, 0 there and nearly 1 at the edge: pixel 0 gives |0.5 /
            // 32 - 1| = 0.98.
            const Vec2 out = glm::abs((Vec2(x, y) + 0.5f) * (2.f / kSize) - 1.f);
            // Falls to nothing at each edge, so the sheet's outline can't be seen. It is darkest
            // where `out` is at most 0.45 across and 0.65 along.
            const float depth = glm::smoothstep(0.f, 0.55f, 1 - out.x) * glm::smoothstep(0.f, 0.35f, 1 - out.y);
            shade.At(x, y) = ToPixel({0, 0, 0, 0.75f * depth});
        }
    }
    // Lies 0.004 above the table's top to keep the surfaces from flickering, and turns with the
    // table as its child.
    Show(NewObject("Shade", &table, {0, 0.004f, 0}, {90, 0, 0}), Sheet({2.4f, 4.8f}),
         NewMaterial({.name = "Shade", .shading = Shading::Flat, .texture = Finish(std::move(shade))}));
}

/// Answers the object on which the cars stand.
Object& BuildTurntable() {
    // The disc is lowered by half its height, so the object's origin is on its top and whatever
    // stands on the table is placed at height 0.
    Object& table =
        NewModel("Turntable",
                 Cylinder(kTableRadius, kTableHeight, 64, 0.02f).With(Satin(0x565c66)).At({0, -kTableHeight / 2, 0}),
                 nullptr, {0, kTableHeight, 0});
    AddShade(table);
    auto& player = table.Add<ClipPlayer>();
    // From 222 down to -138 is one full turn, so the loop's end meets its start without a jump.
    const Track turn{.target = table, .angles = {{0, {0, 222, 0}}, {kSecondsPerTurn, {0, 222 - 360, 0}}}};
    player.clips["Turn"] = {{turn}, /*loop=*/true};
    player.Play("Turn");
    return table;
}

/// Three of a thing, which drop onto each other whenever their car is chosen.
Refs<Object> DropStack(const Shape& shape, bool shown) {
    const MeshPtr mesh = shape.ToMesh();
    // Leaves 0.15 between neighbours. A parcel is 0.404 high with its tape, so the three start at
    // 0.554, 1.108 and 1.662.
    const float pitch = mesh->bounds.Size().y + 0.15f;
    Refs<Object> stack;
    for (int i = 0; i < 3; ++i) {
        // Each is shifted by 0.03 and turned by 14 degrees against the one below, so they don't
        // land as one straight pile.
        Object& prop = NewObject("Prop", nullptr, {3.0f + 0.03f * i, pitch * (i + 1), 3.1f}, {0, 14.f * i, 0});
        prop.SetSwitchedOn(shown);
        Show(prop, mesh);
        prop.Add<ColliderBox>(mesh->bounds);
        prop.Add<RigidBody>().mass = 8;
        stack.emplace_back(prop);
    }
    return stack;
}

}  // namespace

void BuildShowroom(GarageMenu& menu) {
    BuildRoom();
    Object& eye = NewObject("Camera", nullptr, {-0.9f, 1.6f, -6.9f});
    // Aims to the side of the table's middle, which moves the car away from the screen's centre.
    eye.Face({-1.2f, 0.72f, 0});
    eye.Add<Camera>();
    eye.Add<Framing>();

    Object& table = BuildTurntable();
    menu.cars[0].objectsForSpawn.push_back(BuildDisplayCar(CarDesign::Z19, &table).root);
    menu.cars[0].objectsForDrop = DropStack(Tyre(), true);

    const DisplayCar van = BuildDisplayCar(CarDesign::Vandrel, &table);
    van.root->SetSwitchedOn(false);
    // Hands the van's parts to the component on its root.
    van.root->Add<DetailsVanPorydok>().part = van.parts;
    menu.cars[1].objectsForSpawn.push_back(van.root);
    // The tape is 0.004 higher and deeper than the carton, so it stands out by 0.002 on each of
    // those faces.
    const Shape parcel =
        BevelledBox({0.6f, 0.4f, 0.5f}, 0.01f).With(kCardboard) + Box({0.08f, 0.404f, 0.504f}).With(kCream);
    menu.cars[1].objectsForDrop = DropStack(parcel, false);
}
