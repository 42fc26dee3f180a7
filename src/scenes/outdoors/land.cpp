/*
 * Shapes the ground from noise and from distances to the lake, the fence, the roads and the plots,
 * and stores it once as a grid of heights and colours. HeightAt settles a corner first, and
 * ColourAt then tints it by that height. Terrain answers from the stored grid, so callers get
 * points on its triangles and not on the smooth curves they were sampled from. Clearance and
 * Woodedness do without the grid, which lets the grid be built from them.
 */
#include "scenes/outdoors/land.h"

#include "platform/noise.h"
#include "scenes/outdoors/ring_road.h"

namespace Land {
namespace {

constexpr Vec2 kLakeRadii{84, 54};
constexpr float kLakeBed = 14.5f;

constexpr Colour kLushGrass = Colour::Hex(0x679a45), kDryGrass = Colour::Hex(0x9db55a),
                 kWoodFloor = Colour::Hex(0x4c7a3c), kSand = Colour::Hex(0xe2d1a0), kSilt = Colour::Hex(0x4a6a60),
                 kWheat = Colour::Hex(0xdcbf62);

/// 0 in the middle of the lake, and 1 where the land starts to fall toward it.
float FromLakeMiddle(Vec2 place) {
    // Dividing by the radii turns the ellipse into a unit circle: 42 m along X from the middle
    // gives 0.5. The noise then bends the shore.
    return glm::length((place - PlaceOf(Site::kLake)) / kLakeRadii) + 0.34f * (Noise(place / 41.f) - 0.5f);
}

float HeightAt(Vec2 place) {
    const float fromLake = FromLakeMiddle(place);
    const float hills = 7.5f * Noise(place / 64.f) * Noise(place / 97.f + 31.f) + 1.1f * Noise(place / 21.f);
    const float rim = 11 * glm::smoothstep(-48.f, 16.f, DistanceToEdge(kFenced, place)) * (0.5f + Noise(place / 55.f));
    // Level for more than a cell's diagonal, so that no triangle rises through the paving.
    const float freedom = glm::smoothstep(1.45f * Terrain::kCell, 42.f, Clearance(place));
    // The basin is 0 from a share of 1 outward, and hills and rim are 0 up to there, so the two
    // meet at kLawn. At 0.35 and nearer the height is kLakeBed. `freedom` does not hold the basin
    // back: ground would fall away under a road or plot set there.
    const float basin = (kLawn - kLakeBed) * (1 - glm::smoothstep(0.35f, 1.f, fromLake));
    return kLawn + (hills + rim) * freedom * glm::smoothstep(1.f, 1.5f, fromLake) - basin;
}

Colour ColourAt(Vec2 place, float height) {
    const float dryness = 0.65f * Noise(place / 38.f + 7.f) + 0.35f * Noise(place / 9.f);
    Colour colour = Blend(kLushGrass, kDryGrass, glm::smoothstep(0.25f, 0.85f, dryness));
    colour = Blend(colour, kWoodFloor, 0.8f * Woodedness(place));
    if (DistanceToEdge(kWheatField, place) < 0) colour = kWheat;
    // Sand sets in at 1.02 and is full at 0.95. Silt is blended after it, so that it covers the
    // sand under water.
    colour = Blend(colour, kSand, (1.02f - FromLakeMiddle(place)) / 0.07f);
    return Blend(colour, kSilt, (kWaterLevel - height) / 2.5f);
}

}  // namespace

float DistanceToEdge(Rect area, Vec2 place) {
    const Vec2 beyond = glm::abs(place - area.Centre()) - Vec2(area.width, area.height) / 2.f;
    // Outside, the first term is the distance and the second is 0; inside, it is the other way
    // round. For a 10 by 4 rectangle, a place 8 and 6 from its centre is (3, 4) beyond, so 5; one
    // 4 and 0 from it is (-1, -2) beyond, so -1.
    return glm::length(glm::max(beyond, 0.f)) + std::min(std::max(beyond.x, beyond.y), 0.f);
}

Rect AreaOf(const Site::Plot& plot) {
    return {plot.centre.x - plot.size.x / 2, plot.centre.z - plot.size.y / 2, plot.size.x, plot.size.y};
}

std::span<const Site::Plot> PavedPlots() {
    using namespace Site;
    // A plot missing from this list is neither paved, nor given level ground, nor drawn on the
    // map.
    static constexpr std::array kPlots{kYard, kShop, kDepot, kDeliveryPlots[0], kDeliveryPlots[1], kDeliveryPlots[2]};
    return kPlots;
}

std::span<const Homestead> Homesteads() {
    static constexpr Homestead kHomesteads[] = {
        {{-104, 59}, 180}, {{-74, 59}, 180},   {{-44, 59}, 180}, {{42, 59}, 180},  {{72, 59}, 180}, {{102, 59}, 180},
        {{146, 59}, 180},  {{176, 59}, 180},   {{-88, 17}, 0},   {{-117, 17}, 0},  {{92, 17}, 0},   {{126, 17}, 0},
        {{-173, 180}, 90}, {{-131, 112}, 270}, {{-2, 259}, 180}, {{76, 259}, 180}, {{14, 217}, 0},  {{201, 88}, 90},
    };
    return kHomesteads;
}

float Clearance(Vec2 place) {
    float least = std::min(DistanceToRoad(place) - kRoadWidth / 2, DistanceToEdge(AreaOf(Site::kGarage), place));
    for (const Site::Plot& plot : PavedPlots()) least = std::min(least, DistanceToEdge(AreaOf(plot), place));
    for (const Homestead& home : Homesteads()) {
        least = std::min(least, glm::distance(place, home.place) - Homestead::kGardenRadius);
    }
    return least;
}

float Woodedness(Vec2 place) {
    const float copses = glm::smoothstep(0.56f, 0.74f, Noise(place / 47.f + 90.f));
    const float border = glm::smoothstep(-34.f, -8.f, DistanceToEdge(kFenced, place));
    return std::max(copses, border) * glm::smoothstep(1.05f, 1.25f, FromLakeMiddle(place));
}

const Terrain& Terrain::Get() {
    // Built on the first call. HeightAt and ColourAt run during it, so nothing they use may call
    // Get.
    static const Terrain terrain;
    return terrain;
}

Terrain::Terrain() {
    for (int z = 0; z <= kCells.y; ++z) {
        for (int x = 0; x <= kCells.x; ++x) {
            const float height = HeightAt(PlaceAt({x, z}));
            corners_.push_back({height, ColourAt(PlaceAt({x, z}), height)});
        }
    }
}

std::size_t Terrain::IndexOf(Int2 corner) {
    // Corners past the edge take the height and colour of the nearest one on it. Rows hold one
    // corner more than cells, 81 for 80, so corner (3, 2) is 2 * 81 + 3 = 165.
    corner = glm::clamp(corner, Int2(0), kCells);
    return corner.y * (kCells.x + 1) + corner.x;
}

Vec3 Terrain::Point(Int2 corner) const {
    const Vec2 place = PlaceAt(corner);
    return {place.x, corners_[IndexOf(corner)].height, place.y};
}

Vec3 Terrain::Normal(Int2 corner) const {
    const auto across = [&](Int2 step) { return Point(corner + step) - Point(corner - step); };
    // The Z step comes first in the cross product so that the normal points up.
    return glm::normalize(glm::cross(across({0, 1}), across({1, 0})));
}

Vec3 Terrain::PointAt(Vec2 place) const {
    const Vec2 onGrid = (place - PlaceAt({0, 0})) / kCell;
    const Int2 cell = glm::floor(onGrid);
    const Vec2 share = onGrid - Vec2(cell);
    const Vec3 first = Point(cell), last = Point(cell + 1);
    // The larger share tells which side of the diagonal the place is on. At shares (0.75, 0.25)
    // the triangle uses corner (1, 0), and the weights are 0.25 for `first`, 0.5 for `between` and
    // 0.25 for `last`. A ground mesh cut along the other diagonal would not match.
    const Vec3 between = Point(cell + (share.x > share.y ? Int2(1, 0) : Int2(0, 1)));
    return first + (between - first) * std::max(share.x, share.y) + (last - between) * std::min(share.x, share.y);
}

}  // namespace Land
