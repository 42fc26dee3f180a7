// The village's houses in their gardens, and its water tower.

#include "scenes/outdoors/land.h"
#include "scenes/outdoors/scenery.h"

namespace {

using namespace Shapes;
using Layer = Scenery::Layer;
using Palette::Matt;

constexpr Surface kTrim = Matt(0xf4f1e8), kPane = Matt(0x47657c), kPlinth = Matt(0x8d8880), kHedge = Matt(0x47803c);
constexpr float kStorey = 2.8f, kPlinthHeight = 0.4f;

struct Design {
    float width, depth;  ///< Metres.
    int storeys;
    bool gableToRoad;
    std::uint32_t walls, roof, joinery;

    // The walls' height, plinth included: 3.2 for one storey and 6 for two.
    float Eaves() const { return kPlinthHeight + storeys * kStorey; }
};

constexpr std::array<Design, 7> kDesigns{{
    {10, 7.5f, 1, false, 0xf0dfb8, 0xb5523a, 0x3f7358},
    {8, 9, 2, true, 0xdfe6ea, 0x4f5a68, 0x2f5f96},
    {11, 8, 2, false, 0xe8b878, 0x7a4636, 0x6b3f2a},
    {8, 9.5f, 1, true, 0xb5493c, 0x55504e, 0xf4f1e8},
    {10.5f, 8, 1, false, 0xa9c7cf, 0x96473a, 0x35566b},
    {8.5f, 9, 2, true, 0xf2ead8, 0xc0643c, 0x9a3a30},
    {10, 8, 1, false, 0xbfcc9c, 0x6a4a3c, 0x7a4a2c},
}};

/// An upright rectangle on a wall that faces +Z.
Shape Panel(Vec2 size, Vec3 centre, const Surface& surface) {
    return Sheet(size).Turned({0, 180, 0}).At(centre).With(surface);
}

Shape WindowFrame(const Surface& shutters) {
    // The panes lie 0.05 in front of the white panel, and the gap of 0.08 between them lets it
    // show as the middle bar.
    return Panel({1.3f, 1.45f}, {0, 0, 0.05f}, kTrim) + Panel({0.5f, 1.23f}, {0.29f, 0, 0.1f}, kPane).Paired() +
           Panel({0.42f, 1.45f}, {0.88f, 0, 0.05f}, shutters).Paired();
}

Shape Porch(const Design& design) {
    // The door starts at 0.4, level with the plinth's top, and the tilted canopy slopes down away
    // from the wall.
    return Panel({1.35f, 2.25f}, {0, 1.5f, 0.05f}, kTrim) +
           Panel({1.05f, 2.1f}, {0, 1.45f, 0.1f}, Matt(design.joinery)) +
           Box({2.2f, 0.3f, 1.2f}).At({0, 0.13f, 0.6f}).With(kPlinth) +
           Box({2.3f, 0.1f, 1.3f}).Turned({16, 0, 0}).At({0, 2.85f, 0.6f}).With(Matt(design.roof));
}

/// The openings of a wall that lies `offset` along +Z.
Shape Facade(const Design& design, float width, float offset, bool front) {
    const Shape window = WindowFrame(Matt(design.joinery));
    // The front has three bays at any width because the middle one downstairs is the door's; other
    // walls need 10 metres for a third.
    const int bays = front || width >= 10 ? 3 : 2;
    Shape facade = front ? Porch(design) : Shape{};
    for (int storey = 0; storey < design.storeys; ++storey) {
        for (int bay = 0; bay < bays; ++bay) {
            if (front && storey == 0 && bay == 1) continue;
            // Windows sit in the middle of equal bays: a 9 metre wall with three has them at -3, 0
            // and 3.
            facade += window.At({width * ((bay + 0.5f) / bays - 0.5f), kPlinthHeight + 1.55f + storey * kStorey, 0});
        }
    }
    return facade.At(kForward * offset);
}

/// Walls, gables and roof, with the ridge along Z.
Shape Shell(const Design& design, float span, float length) {
    const float half = span / 2, eaves = design.Eaves(), ridge = eaves + half * 0.75f;
    // The roof falls 0.75 for each metre out, so 0.6 beyond the wall it is 0.45 below the eaves.
    // Change one number without the other and the roof no longer lies along the gable.
    const float tip = half + 0.6f, tipHeight = eaves - 0.45f;
    Shape shell =
        Extrude({{-half, 0}, {half, 0}, {half, eaves}, {0, ridge}, {-half, eaves}}, length).With(Matt(design.walls));
    const auto roof = [&](float lift, float thickness, float overhang) {
        const Contour section{{-tip, tipHeight},      {0, ridge},
                              {tip, tipHeight},       {tip, tipHeight + thickness},
                              {0, ridge + thickness}, {-tip, tipHeight + thickness}};
        return Extrude(section, length + overhang).At(kUp * lift);
    };
    // The coloured layer is lifted by the thickness of the white one, so it rests on top, and it
    // stands out 0.1 further at each gable.
    shell += roof(0, 0.18f, 0.9f).With(kTrim) + roof(0.18f, 0.12f, 1.1f).With(Matt(design.roof));
    // The chimney starts 1.2 below the ridge, which is under the roof's slope at that distance
    // from the middle for these designs, so its foot stays hidden.
    shell += Box({0.7f, 2, 0.7f}).At({half * 0.35f, ridge - 0.2f, -length * 0.2f}).With(Palette::kBrick);
    shell += Panel({0.8f, 0.8f}, {0, eaves + 1.1f, length / 2 + 0.05f}, kPane).Paired(kForward);
    return shell + Box({span + 0.12f, kPlinthHeight, length + 0.12f}).At(kUp * kPlinthHeight / 2.f).With(kPlinth);
}

Shape House(const Design& design) {
    // Shell runs its ridge along Z, which puts a gable on the road side. For the other designs
    // width and depth trade places and a quarter turn lays the ridge along X.
    Shape house = design.gableToRoad ? Shell(design, design.width, design.depth)
                                     : Shell(design, design.depth, design.width).Turned({0, 90, 0});
    house += Facade(design, design.width, design.depth / 2, true);
    house += Facade(design, design.width, design.depth / 2, false).Turned({0, 180, 0});
    // The side wall is as wide as the house is deep and lies half its width out. Turned to +X, it
    // is paired to serve the -X side as well.
    return house + Facade(design, design.depth, design.width / 2, false).Turned({0, 90, 0}).Paired();
}

constexpr float kGateZ = 11, kGateHalfWidth = 1, kFrontLength = 10.5f, kToRoad = 15.2f;

/// From the gate along +X.
Shape PicketFence() {
    constexpr float kPitch = 0.42f;
    // The pickets stand on both faces of the rails, 0.02 from the middle, where the rails reach
    // only 0.015.
    const Shape picket = Panel({0.17f, 1}, {0.1f, 0.5f, 0.02f}, kTrim).Paired(kForward);
    const Shape rail = Box({kFrontLength, 0.08f, 0.03f}).At({kFrontLength / 2, 0.28f, 0}).With(kTrim);
    return picket.Repeated(int(kFrontLength / kPitch) + 1, kRight * kPitch) + rail.Repeated(2, kUp * 0.48f);
}

void BuildGarden(Scenery& scenery, Vec3 foot, float yaw, bool hedged) {
    // The hedge starts 0.2 below the ground, so uneven land doesn't show a gap under it.
    const Shape hedge = BevelledBox({kFrontLength, 1.3f, 0.9f}, 0.22f).At({kFrontLength / 2, 0.45f, 0}).With(kHedge);
    scenery.Place(Layer::Fixture, (hedged ? hedge : PicketFence()).At({kGateHalfWidth, 0, kGateZ}).Paired(), foot, yaw);
    for (const float side : {-1.f, 1.f}) {
        // The last picket stands out beyond the rails.
        constexpr float kLength = kFrontLength + 0.3f;
        const Vec3 middle(side * (kGateHalfWidth + kLength / 2), 0, kGateZ);
        // Place takes a shape in the house's own space, but a block's position is in the world, so
        // the yaw is applied by hand here.
        scenery.Block(hedged ? "Hedge" : "Picket fence", foot + AroundAxis(kUp, yaw) * middle,
                      {kLength, 1.05f, hedged ? 0.8f : 0.2f}, yaw);
    }
    const Shape path =
        FlatQuad({{{-0.7f, 0, 0}, {0.7f, 0, 0}, {0.7f, 0, kToRoad}, {-0.7f, 0, kToRoad}}}, kUp, Matt(0xc2b9a2));
    // Lifted slightly, so the path isn't lost in the ground it lies on. It begins under the house
    // and passes through the gate.
    scenery.Place(Layer::Ground, path, foot + kUp * 0.015f, yaw);
}

void BuildWaterTower(Scenery& scenery) {
    const Vec3 foot = Land::Terrain::Get().PointAt({128, 104});
    // The shaft begins 2 metres below the ground, which hides its foot on a slope.
    Shape tower = Lathe({{2.6f, -2}, {2, 14}, {3.6f, 16}}, 10).With(Palette::kBrick);
    // The tank's bottom is at 15.95, a little below the top of the shaft, so the two overlap.
    tower += Cylinder(3.7f, 4.5f, 10).At({0, 18.2f, 0}).With(Matt(0xece4d0));
    tower += Cone(4.3f, 0.05f, 3.2f, 10).At({0, 22, 0}).With(Matt(0x4e7d6c));
    tower += Panel({0.8f, 1.4f}, {0, 18.4f, 3.72f}, kPane).Around(kUp, 5);
    scenery.Place(Layer::Landmark, tower.Faceted(), foot);
    // Round the foot of the tower, which is widest below the ground.
    scenery.Block("Water tower", foot - kUp * 2.f, {5.3f, 16, 5.3f});
}

}  // namespace

void BuildHouses(Scenery& scenery) {
    std::vector<Shape> houses;
    houses.reserve(kDesigns.size());
    // One shape is built for each design and placed as often as it is needed.
    for (const Design& design : kDesigns) houses.push_back(House(design));
    std::size_t count = 0;
    for (const Land::Homestead& home : Land::Homesteads()) {
        // Homes take the designs in turn. The count has gone up by the time the garden is built,
        // so the third, sixth and ninth homes have hedges. As 7 and 3 share no factor, house and
        // garden only repeat together after 21 homes.
        const std::size_t kind = count++ % kDesigns.size();
        const Vec3 foot = Land::Terrain::Get().PointAt(home.place);
        scenery.Place(Layer::Landmark, houses[kind], foot, home.yaw);
        // With the panes and shutters, which stand out from the walls.
        const Design& design = kDesigns[kind];
        scenery.Block("House", foot, {design.width + 0.25f, design.Eaves(), design.depth + 0.25f}, home.yaw);
        BuildGarden(scenery, foot, home.yaw, count % 3 == 0);
    }
    BuildWaterTower(scenery);
}
