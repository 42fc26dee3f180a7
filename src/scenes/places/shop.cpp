// The walk-in shop.

#include "scenes/buildings/architecture.h"
#include "scenes/buildings/props.h"
#include "scenes/places/places.h"
#include "scenes/site.h"
#include "workshop/trigger_shop.h"

using namespace Architecture;
using namespace Palette;
using namespace Props;
using namespace Shapes;

namespace {

// Puts the walls at x = ±6 and z = ±4. The floor tiles are counted for exactly 12 by 8, so another
// size needs other repeat counts.
constexpr Vec3 kHall{12, 3.8f, 8};  ///< Between the middles of the walls.
constexpr float kFloorLevel = 0.02f;
constexpr Surface kTrim = Matt(0x2f7a55);

void AddShell(Premises& shop) {
    const WallStyle style{.outside = {{0.6f, kTrim}, {kHall.y, kPlaster}},
                          .inside = {{1, Matt(0x8fb59b)}, {kHall.y, Matt(0xf0e9d8)}},
                          .frames = kTrim};
    // Each opening starts with its centre, width, bottom and top. The left window spans -5.5 to
    // -1.7 and the doorway -1 to 1, which leaves 0.7 of wall between them.
    const std::vector<Opening> front{
        {-3.6f, 3.8f, 0.7f, 2.7f, {3, 1}}, {0, 2, 0, 2.7f}, {3.6f, 3.8f, 0.7f, 2.7f, {3, 1}}};
    // The front and back walls run over the corners and the side walls fit between their inner
    // faces, so no two overlap. The turns of 180, 90 and 270 keep the style's outside facing
    // outwards.
    const float width = kHall.x + style.thickness, depth = kHall.z - style.thickness;
    shop.Add(Wall(width, style, front), {{0, 0, kHall.z / 2}});
    shop.Add(Wall(width, style), {{0, 0, -kHall.z / 2}, 180});
    shop.Add(Wall(depth, style, {{0, 3, 1.2f, 2.7f, {2, 1}}}), {{kHall.x / 2, 0, 0}, 90});
    shop.Add(Wall(depth, style), {{-kHall.x / 2, 0, 0}, 270});
    shop.Add(Standing({kHall.x, 0.1f, kHall.z}, kPlaster).At(kHall.y * kUp));
    // The roof starts 0.02 above the underside of the ceiling slab, so that the two faces do not
    // coincide, and reaches 0.4 past the middle of each wall.
    shop.AddSolid(Standing({kHall.x + 0.8f, 0.3f, kHall.z + 0.8f}, kTrim).At((kHall.y + 0.02f) * kUp));
    shop.Add(Awning({kHall.x, 1.5f}, kTrim, Matt(0xf3eee0)).At({0, 3.4f, kHall.z / 2 + 0.15f}));
    shop.Signboard("SHOP", {{0, kHall.y + 1.05f, kHall.z / 2}}, {5, 1.3f}, kTrim, kCream.colour);

    // Two light and two dark tiles make a chequered block of 2 by 2. Six blocks along X and four
    // along Z fill the hall, starting half a tile in from the corner because a patch is placed by
    // its middle.
    const Shape tiles = FloorPatch({1, 1}, kFloorLevel, Matt(0xe8e1d0)).Repeated(2, {1, 0, 1}) +
                        FloorPatch({1, 1}, kFloorLevel, Matt(0x9db8a6)).At({1, 0, 0}).Repeated(2, {-1, 0, 1});
    shop.Add(tiles.At({0.5f - kHall.x / 2, 0, 0.5f - kHall.z / 2}).Repeated(6, {2, 0, 0}).Repeated(4, {0, 0, 2}));
    shop.Add(FloorPatch({0.1f, 5}, kFloorLevel, Matt(0xe9e6dc)).At({-7.5f, 0, 12}).Repeated(6, {3, 0, 0}));
    shop.AddObject("Light", {kHall.y / 2 * kUp}).Add<Room>().size = kHall + 0.1f * kUp;
}

constexpr float kShelfWidth = 2.4f, kShelfDepth = 0.45f;

/// Four boards of tins and packets, with its back at the origin. What stops the walker is its back and its boards.
Fixture GoodsShelf(int seed) {
    constexpr std::array kLabels{kRed, kYellow, kBlue, kGreen, kOrange, kTeal, kCream};
    constexpr float kHeight = 2, kBack = 0.05f, kBoard = 0.04f, kLowest = 0.2f, kPitch = 0.45f;
    Fixture shelf{.shape = Standing({kShelfWidth, kHeight, kBack}, kWhitePlastic),
                  .solids = {{{-kShelfWidth / 2, 0, -kBack / 2}, {kShelfWidth / 2, kHeight, kBack / 2}}}};
    for (int board = 0; board < 4; ++board) {
        const float bottom = kLowest + kPitch * static_cast<float>(board);
        // The shape is moved forward by half its depth to cover the same space as the solid added
        // next, so the two have to change together.
        shelf.shape += Standing({kShelfWidth, kBoard, kShelfDepth}, kWhitePlastic).At({0, bottom, kShelfDepth / 2});
        shelf.solids.push_back({{-kShelfWidth / 2, bottom, 0}, {kShelfWidth / 2, bottom + kBoard, kShelfDepth}});
    }
    // Each pass lays a row of four: i / 2 picks the board and i % 2 the half. For i = 5 that is
    // the third board, with goods at x = 0.18, 0.45, 0.72 and 0.99.
    for (int i = 0; i < 8; ++i) {
        // Steps of 3 through seven labels meet each one before any comes back: seed 0 gives 0, 3,
        // 6, 2, 5, 1, 4 and then 0 again.
        const Surface& label = kLabels[(seed + i * 3) % kLabels.size()];
        const Shape packet =
            Standing({0.18f, 0.3f, 0.12f}, label) + Standing({0.12f, 0.1f, 0.126f}, kWhite).At({0, 0.13f, 0});
        const Shape goods = (seed + i) % 3 ? packet : Tin(0.08f, 0.22f, label);
        const float board = kLowest + kBoard + kPitch * static_cast<float>(i / 2);
        shelf.shape += goods.At({i % 2 ? 0.18f : -1, board, 0.3f}).Repeated(4, {0.27f, 0, 0});
    }
    return shelf;
}

void AddInterior(Premises& shop) {
    const Spot counter{{0, 0, -1.6f}};
    shop.AddSolid(Standing({3.6f, 0.95f, 0.7f}, kTrim) + Standing({3.8f, 0.05f, 0.85f}, kWood, 0.01f).At({0, 0.95f, 0}),
                  counter);
    shop.Add(
        ExtrudeSide({{-0.2f, 0}, {0.2f, 0}, {0.2f, 0.32f}, {0.05f, 0.32f}, {-0.2f, 0.1f}}, 0.42f, 0.015f).With(kBrass),
        counter.Offset({1.1f, 1, 0}));
    shop.AddSolid(Person(Matt(0xf1ede2), kTrim), counter.Offset({0, 0, -0.85f}));
    shop.Signboard("We deliver to your garage", {{0, 2.7f, 0.15f - kHall.z / 2}}, {4.2f, 0.5f}, kTrim, kCream.colour);
    // Twice the floor level keeps the mat above the tiles. It has the place and size of the
    // trigger area added next, so it shows where to stand; move both together.
    shop.Add(FloorPatch({2.4f, 1}, 2 * kFloorLevel, Matt(0x9c4033)), counter.Offset({0, 0, 1}));
    shop.AddArea("Shop counter", counter.Point({0, 0, 1}), {2.4f, 2, 1}).Add<TriggerShop>();

    const auto addShelf = [&](int seed, const Spot& spot) {
        shop.Add(GoodsShelf(seed), spot);
        shop.AddFence(BeforeBoards(-kShelfWidth / 2, kShelfWidth / 2, kShelfDepth), spot);
    };
    // The middles fall at -3.9, -1.3, 1.3 and 3.9, leaving gaps of 0.2. The side shelves carry on
    // with seeds 4 and 5, so no two shelves are filled alike.
    for (int i = 0; i < 4; ++i) addShelf(i, {{2.6f * (static_cast<float>(i) - 1.5f), 0, 0.2f - kHall.z / 2}});
    for (int i = 0; i < 2; ++i) addShelf(4 + i, {{0.2f - kHall.x / 2, 0, 2.6f * static_cast<float>(i) - 0.6f}, 90});
    for (int i = 0; i < 3; ++i) shop.AddSolid(TyreStack(5 - i), {{5.2f, 0, 0.8f * static_cast<float>(i) - 1}});
    shop.AddSolid(OilDrum(kYellow), {{5.2f, 0, 2.9f}});
    shop.Add(Box({1.6f, 0.05f, 0.3f})
                 .At({-3.5f, kHall.y - 0.03f, -1.5f})
                 .Repeated(3, {3.5f, 0, 0})
                 .Repeated(2, {0, 0, 3.5f})
                 .With(Matt(0xfffaf0).Glowing()));
}

}  // namespace

Refs<Object> BuildShop() {
    constexpr float kInteriorDistance = 50;
    Premises shop("Shop", {Site::kShop.centre - 5.f * kForward});
    AddShell(shop);
    // The shell is merged before the interior is added, which keeps the two apart and lets the
    // distance apply to the interior alone.
    shop.Merge("Building");
    AddInterior(shop);
    shop.Merge("Interior", kInteriorDistance);
    return shop.areas;
}
