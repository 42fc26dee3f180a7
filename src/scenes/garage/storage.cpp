#include "scenes/garage/storage.h"

#include <fmt/format.h>

#include <stdexcept>

#include "scenes/buildings/props.h"
#include "scenes/garage/floor_plan.h"

using namespace FloorPlan;
using namespace Palette;
using namespace Props;
using namespace Shapes;

namespace {

constexpr float kBayWidth = 2.4f, kRackDepth = 0.86f, kUpright = 0.06f, kBoard = 0.05f;
/// The boards' tops. The last one is out of reach, and only holds cartons.
constexpr std::array kLevels{0.13f, 0.54f, 0.95f, 1.36f, 2.4f};
/// The order in which a bay is filled. Only the upper level takes tall parts.
constexpr std::array kFillingOrder{2, 1, 3, 0};
constexpr float kGap = 0.1f;        ///< The least room between neighbours.
constexpr float kSmallPart = 0.3f;  ///< What is shorter than this goes in a box.
constexpr float kBoxMargin = 0.12f;
constexpr float kLean = 78;  ///< Degrees from the floor.
constexpr float kPlinthHeight = 0.3f;
constexpr float kEngineBenchHeight = 0.62f;
constexpr int kSouthBays = 7, kWestBays = 2;
constexpr Spot kSouthRack{{0, 0, kSouth}, kOnSouthWall}, kWestRack{{kWest + 0.1f, 0, -3.5f}, kOnWestWall};

/// A stretch of board or stand, and the parts that it has been given so far.
struct Shelf {
    Spot spot;  ///< The middle of its back edge.
    Vec3 room;
    std::vector<LoosePart> parts;
    float taken = 0;  ///< Of its width.
};

bool IsSmall(const LoosePart& part) { return part.size.x < kSmallPart && part.size.y < kSmallPart; }
bool IsPanel(const LoosePart& part) {
    return part.size.x > 0.97f && part.size.z > 0.74f && part.size.y < 0.45f * part.size.z;
}
float WidthOnShelf(const LoosePart& part) { return part.size.x + (IsSmall(part) ? kBoxMargin : 0); }

/// Turned flat on the floor so that what is up on the car points to -Z, and so comes out on top when it leans.
LoosePart RightWayUp(LoosePart part) {
    const Vec3 top = part.lying * kUp;
    if (std::abs(top.y) > 0.7f) return part;
    const bool sideways = std::abs(top.x) > std::abs(top.z);
    const Quat turn = AroundAxis(kUp, sideways ? std::copysign(90.f, top.x) : top.z > 0 ? 180 : 0);
    if (sideways) std::swap(part.size.x, part.size.z);
    part.lying = turn * part.lying;
    part.foot = turn * part.foot;
    return part;
}

/// Gives the part to the first shelf that has room for it.
void Assign(std::vector<Shelf>& shelves, const LoosePart& part) {
    const float width = WidthOnShelf(part) + kGap;
    for (Shelf& shelf : shelves) {
        if (shelf.taken + width > shelf.room.x + kGap || part.size.y > shelf.room.y || part.size.z > shelf.room.z)
            continue;
        shelf.parts.push_back(part);
        shelf.taken += width;
        return;
    }
    throw std::length_error(fmt::format("The garage has no room for \"{}\"", part.object->name));
}

/// Calls `put` with each part of the shelf and the middle of its place on the back edge, evenly from left to right.
void Spread(const Shelf& shelf, const std::function<void(const LoosePart&, const Spot&)>& put) {
    const float slack = (shelf.room.x - shelf.taken) / static_cast<float>(shelf.parts.size());
    float edge = shelf.room.x / 2;
    for (const LoosePart& part : shelf.parts) {
        const float share = WidthOnShelf(part) + kGap + slack;
        put(part, shelf.spot.Offset({edge - share / 2, 0, 0}));
        edge -= share;
    }
}

void LayOnBoard(Premises& garage, const LoosePart& part, const Spot& place) {
    const bool boxed = IsSmall(part);
    const float depth = part.size.z + (boxed ? kBoxMargin : 0);
    const Spot middle = place.Offset({0, 0, std::max(kRackDepth - 0.05f - depth / 2, kRackDepth / 2)});
    if (boxed) garage.Add(OpenBox({WidthOnShelf(part), 0.11f, depth}, kCardboard), middle);
    part.LayAt(garage.Root().PointToWorld(middle.Point({0, boxed ? 0.01f : 0.002f, 0})), middle.yaw);
}

void LeanOnWall(const Premises& garage, const LoosePart& part, const Spot& place) {
    const Quat tilt = AroundAxis(kRight, kLean), turn = AroundAxis(kUp, place.yaw) * tilt;
    const Vec3 room = glm::abs(tilt * Vec3(0, part.size.y, 0)) + glm::abs(tilt * Vec3(0, 0, part.size.z));
    const Vec3 middle = garage.Root().PointToWorld(place.Point(room / 2.f + Vec3(0, 0.002f, 0)));
    part.object->SetPose(middle - turn * (part.foot + part.size.y / 2 * kUp), turn * part.lying);
}

/// One bay, with its back at the origin.
Fixture RackBay() {
    constexpr Surface kFrame = Satin(0x2f5f9e), kBeam = Satin(0xe5842f);
    constexpr float kHeight = kLevels.back() + 0.25f, kSide = (kBayWidth - kUpright) / 2;
    Fixture bay;
    Shape side = Standing({kUpright, kHeight, kUpright}, kFrame)
                     .At({kSide, 0, kUpright / 2})
                     .Repeated(2, {0, 0, kRackDepth - kUpright});
    side += Beam({kSide, kLevels[3], 0.03f}, {kSide, kLevels[4] - kBoard, kRackDepth - 0.03f}, {0.025f, 0.025f})
                .With(kFrame);
    bay.shape = side.Paired();
    for (const float level : kLevels) {
        const Vec3 low{-kBayWidth / 2, level - kBoard, 0}, high{kBayWidth / 2, level, kRackDepth};
        bay.shape += BoxBetween(low + Vec3(0.01f), high - Vec3(0.01f, 0, 0.03f)).With(Matt(0xd9cdb4)) +
                     Box({kBayWidth - 2 * kUpright, kBoard + 0.01f, 0.03f})
                         .At({0, level - 0.029f, kRackDepth - 0.02f})
                         .With(kBeam);
        bay.solids.push_back({low, high});
    }
    return bay;
}

/// Cartons and tins for a board that holds no parts. Each `seed` gives another row.
Shape Stores(int seed, float room) {
    Shape row;
    float edge = -kBayWidth / 2 + 0.14f;
    for (int i = seed * 7; edge < kBayWidth / 2 - 0.75f; ++i) {
        const auto vary = [&](int prime) { return static_cast<float>(i * i * prime % 11) / 10; };
        const Vec3 size{0.36f + 0.26f * vary(3), std::min(0.26f + 0.22f * vary(5), room - 0.05f),
                        0.45f + 0.2f * vary(7)};
        const Shape tins =
            Tin(0.085f, 0.2f, i % 2 ? kGreen : kYellow).At({-0.09f, 0, 0.15f}).Repeated(2, {0.19f, 0, 0});
        row += (i % 5 == 3 ? tins : Carton(size).Turned({0, 10 * vary(2) - 5, 0})).At({edge + size.x / 2, 0, 0.46f});
        edge += size.x + 0.06f + 0.14f * vary(9);
    }
    return row;
}

/// A row of bays, which begins at the left as one faces it, with `parts` on it. The fence before it runs on past its
/// ends by `pastEnds` (along its own -X and +X).
void BuildRack(Premises& garage, const Spot& middle, int bays, const std::vector<LoosePart>& parts, Vec2 pastEnds) {
    const Fixture bay = RackBay();
    const float length = kBayWidth * static_cast<float>(bays);
    garage.AddFence(BeforeBoards(-length / 2, length / 2, kRackDepth, pastEnds), middle);
    std::vector<Shelf> shelves;
    for (int i = 0; i < bays; ++i) {
        const Spot spot = middle.Offset({kBayWidth * (static_cast<float>(bays - 1) / 2 - static_cast<float>(i)), 0, 0});
        garage.Add(bay, spot);
        garage.Add(Stores(i + bays, 1), spot.Offset(kLevels.back() * kUp));
        for (const int level : kFillingOrder) {
            const Vec3 room{kBayWidth - 2 * kUpright - 0.04f, kLevels[level + 1] - kLevels[level] - kBoard - 0.02f,
                            kRackDepth};
            shelves.push_back({spot.Offset(kLevels[level] * kUp), room});
        }
    }
    for (const LoosePart& part : parts) Assign(shelves, part);
    int seed = 0;
    for (const Shelf& shelf : shelves) {
        if (shelf.parts.empty()) garage.Add(Stores(++seed, shelf.room.y), shelf.spot);
        Spread(shelf, [&](const LoosePart& part, const Spot& place) { LayOnBoard(garage, part, place); });
    }
}

/// A plinth and two padded rails on the wall.
Shelf BuildPanelStand(Premises& garage, const Spot& spot, float length) {
    constexpr float kDepth = 0.62f, kRails = 0.12f;
    garage.AddSolid(
        Standing({length, kPlinthHeight, kDepth}, kWood.Shaded(0.9f), 0.012f).At({0, 0, kRails + kDepth / 2}), spot);
    garage.Add(Standing({length, 0.1f, kRails}, kWood).At({0, 0.7f, kRails / 2}).Repeated(2, {0, 0.42f, 0}), spot);
    // The plinth is a step high: the walker would climb it into the rails and the panels leaning on them.
    garage.AddFence({{-length / 2, 0, 0}, {length / 2, kFenceHeight, kRails + kDepth}}, spot);
    return {spot.Offset({0, kPlinthHeight, kRails}), {length - kGap, kDepth, kCeiling}};
}

void BuildPanelStands(Premises& garage, const std::vector<LoosePart>& panels) {
    std::vector stands{BuildPanelStand(garage, {{kEast, 0, -1.75f}, kOnEastWall}, 9.6f)};
    stands.push_back(BuildPanelStand(garage, {{5.65f, 0, kNorth}, kOnNorthWall}, 5.2f));
    for (const LoosePart& panel : panels) Assign(stands, RightWayUp(panel));
    for (const Shelf& stand : stands) {
        Spread(stand, [&](const LoosePart& part, const Spot& place) { LeanOnWall(garage, part, place); });
    }
}

/// Low, and free on all sides, so that every face of the engine can be got at.
void BuildEngineBench(Premises& garage) {
    garage.Add(Table({2.5f, kEngineBenchHeight, 0.9f}, kSteel, kBlue), kEngineBench);
    garage.Add(Standing({2.3f, 0.03f, 0.7f}, kDarkSteel).At({0, 0.12f, 0}), kEngineBench);
    garage.Add(Carton({0.5f, 0.25f, 0.4f}).At({0.6f, 0.15f, 0}) + Tin(0.1f, 0.24f, kRed).At({-0.5f, 0.15f, 0.1f}),
               kEngineBench);
}

}  // namespace

void BuildStorage(Premises& garage, const std::vector<LoosePart>& parts) {
    std::vector<LoosePart> shelved, panels, engineParts;
    for (const LoosePart& part : parts) {
        if (part.use == LoosePart::Use::OnBench) {
            engineParts.push_back(part);
        } else if (part.use == LoosePart::Use::OnCar) {
            (IsPanel(part) ? panels : shelved).push_back(part);
        } else {
            const float along = part.use == LoosePart::Use::BenchBase ? -0.55f : 0.75f;
            part.LayAt(garage.Root().PointToWorld(kEngineBench.Point({along, kEngineBenchHeight, 0})),
                       kEngineBench.yaw);
        }
    }
    // The south rack ends nearer the walls than anyone can squeeze by, so its fence runs on to them; the west rack's
    // meets the south rack's, leaving no narrow corner between them.
    constexpr float kToTheWalls = kEast - kBayWidth * kSouthBays / 2;
    constexpr float kToTheSouthRack =
        kWestRack.position.z - kBayWidth * kWestBays / 2 - (kSouth + kRackDepth + kBoardsStandOff);
    BuildRack(garage, kSouthRack, kSouthBays, shelved, Vec2(kToTheWalls));
    BuildRack(garage, kWestRack, kWestBays, engineParts, {kBoardsStandOff, kToTheSouthRack});
    BuildPanelStands(garage, panels);
    BuildEngineBench(garage);
}
