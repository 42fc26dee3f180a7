// The terrain within the map, and the hills and mountains beyond it.

#include "platform/noise.h"
#include "scenes/outdoors/land.h"
#include "scenes/outdoors/scenery.h"

namespace {

using Land::Terrain;

constexpr int kTileCells = 10;

Shape Tile(Int2 firstCorner) {
    const Terrain& terrain = Terrain::Get();
    Shape tile;
    for (int z = 0; z <= kTileCells; ++z) {
        for (int x = 0; x <= kTileCells; ++x) {
            const Int2 corner = firstCorner + Int2(x, z);
            const std::uint32_t last =
                tile.AddVertex(terrain.Point(corner), terrain.Normal(corner), {terrain.Ground(corner), 0});
            // Rows are 11 vertices long, so `last` - 11 is the corner one row back. The first row
            // and column have no cell behind them yet.
            if (x > 0 && z > 0) tile.AddQuad(last - kTileCells - 2, last - 1, last, last - kTileCells - 1);
        }
    }
    return tile;
}

/// One ring of the skyline.
struct Ridge {
    float beyondMap;        ///< Metres.
    float least, greatest;  ///< Metres above the lawn.
    std::uint32_t colour;
};
// From the inside out. The first ring starts 4 metres within the map and a metre below the lawn,
// so the skyline's inner edge is tucked under the ground.
constexpr std::array<Ridge, 7> kRidges{{
    {-4, -1, -1, 0x4c7a3c},
    {14, 9, 17, 0x4c7a3c},
    {60, 12, 40, 0x5c8c44},
    {120, 14, 58, 0x4a7c46},
    {190, 20, 60, 0x3f6c4c},
    {270, 45, 125, 0x587870},
    {360, 50, 215, 0x8a93a0},
}};
constexpr int kSkylineSteps = 96, kSkylineSectors = 8;

Vec3 RidgePoint(int step, int ring) {
    // Step 96 becomes step 0 before anything is derived from it, so the last sector ends exactly
    // where the first begins.
    step %= kSkylineSteps;
    const Ridge& ridge = kRidges[ring];
    // Odd rings are shifted by half a step, so their points fall between those of their
    // neighbours.
    const float angle = 2 * kPi * (step + 0.5f * (ring % 2)) / kSkylineSteps;
    // `square` stretches the direction to the edge of a square, so the rings follow the map's
    // outline: at 45 degrees it is (1, 1), the corner. Sine and cosine are never both zero, so the
    // division holds.
    const Vec2 round(std::cos(angle), std::sin(angle)), square = round / std::max(std::abs(round.x), std::abs(round.y));
    const Vec2 place =
        kMapArea.Centre() + square * Vec2(kMapArea.width, kMapArea.height) / 2.f + round * ridge.beyondMap;
    const float share = 0.78f * Noise(place / 120.f + 13.f * ring) + 0.22f * Scramble({step, ring});
    return {place.x, Land::kLawn + Blend(ridge.least, ridge.greatest, share), place.y};
}

Shape SkylineSector(int sector) {
    constexpr int kSteps = kSkylineSteps / kSkylineSectors, kRings = kRidges.size();
    Shape hills;
    for (int step = 0; step <= kSteps; ++step) {
        for (int ring = 0; ring < kRings; ++ring) {
            const std::uint32_t last =
                hills.AddVertex(RidgePoint(sector * kSteps + step, ring), kUp, Palette::Matt(kRidges[ring].colour));
            // Vertices are stored step by step here, so the same ring one step back is kRings
            // earlier.
            if (step > 0 && ring > 0) hills.AddQuad(last - kRings - 1, last - 1, last, last - kRings);
        }
    }
    return hills.Faceted();
}

}  // namespace

void BuildGround(Scenery& scenery) {
    Shape whole;
    // Tile always covers ten full cells, so kCells has to be a multiple of ten both ways for the
    // tiles to end at the map's edge.
    for (int z = 0; z < Terrain::kCells.y; z += kTileCells) {
        for (int x = 0; x < Terrain::kCells.x; x += kTileCells) {
            const Shape tile = Tile({x, z});
            scenery.Add(Scenery::Layer::Ground, tile);
            whole += tile;
        }
    }
    scenery.Tread(whole);

    for (int sector = 0; sector < kSkylineSectors; ++sector) {
        Show(NewObject("Skyline", &scenery.Root()), SkylineSector(sector)).castsShadow = false;
    }
}
