// The water, and a jetty with a boat on the shore across the street from the garage.

#include "platform/noise.h"
#include "scenes/outdoors/land.h"
#include "scenes/outdoors/scenery.h"
#include "services/constance.h"

namespace {

using namespace Shapes;
using Land::kWaterLevel;
using Land::Terrain;

constexpr Colour kShallows = Colour::Hex(0x6cc4bc, 0.3f), kDeeps = Colour::Hex(0x1f6496, 0.97f);
constexpr Surface kPlank = Palette::Matt(0xb08a5c), kPile = Palette::Matt(0x6c5238);

// The ripple tilts the normal by up to 0.035 along X and Z while the surface stays flat. It comes
// from the corner's grid position, so cells that meet at a corner agree on the normal there
// without sharing a vertex.
std::uint32_t AddWaterCorner(Shape& water, Int2 corner) {
    const Vec3 bed = Terrain::Get().Point(corner);
    const Vec3 ripple = Vec3(Scramble(corner) - 0.5f, 0, Scramble(-corner) - 0.5f) * 0.07f;
    // The share of kDeeps is 0 where the bed lies 0.2 above the water and 1 where it lies 2 below.
    // With the bed 0.9 down it is 1.1 / 2.2, a half.
    const Surface surface{Blend(kShallows, kDeeps, (kWaterLevel - bed.y + 0.2f) / 2.2f), 0.88f};
    return water.AddVertex({bed.x, kWaterLevel, bed.z}, kUp + ripple, surface);
}

Shape Water() {
    Shape water;
    for (int z = 0; z < Terrain::kCells.y; ++z) {
        for (int x = 0; x < Terrain::kCells.x; ++x) {
            const std::array<Int2, 4> corners{{{x, z}, {x + 1, z}, {x + 1, z + 1}, {x, z + 1}}};
            // One wet corner is enough for a quad, so the flat water runs on under the bank and
            // the rising ground draws the shoreline.
            if (std::ranges::none_of(corners, [](Int2 at) { return Terrain::Get().Point(at).y < kWaterLevel; }))
                continue;
            std::uint32_t last = 0;
            // Each call adds one vertex and returns its index, so the quad's corners are the last
            // four, in order round the cell.
            for (const Int2 corner : corners) last = AddWaterCorner(water, corner);
            water.AddQuad(last - 3, last - 2, last - 1, last);
        }
    }
    return water;
}

/// Floats at the origin, bow to +Z.
Shape SailingBoat() {
    const Contour deck{{0, 2.6f}, {0.7f, 1.3f}, {0.9f, -0.2f}, {0.7f, -2}, {-0.7f, -2}, {-0.9f, -0.2f}, {-0.7f, 1.3f}};
    Shape boat = Loft({LevelSection(Inset(deck, 0.3f), {0, -0.2f, 0}), LevelSection(deck, {0, 0.5f, 0})})
                     .With(Palette::Matt(0xc8423a));
    boat += ExtrudePlan(Inset(deck, 0.08f), 0.06f).At({0, 0.52f, 0}).With(kPlank);
    boat += Rod({0, 0.5f, 0.7f}, {0, 6, 0.7f}, 0.05f, 5).With(kPile);
    const Shape sails = ExtrudeSide({{0.62f, 1.1f}, {0.62f, 5.9f}, {-1.9f, 1.2f}}, 0.03f) +
                        ExtrudeSide({{0.85f, 1}, {0.8f, 5.2f}, {2.5f, 0.8f}}, 0.03f);
    return boat + sails.With(Palette::Matt(0xf6f3ea));
}

void BuildJetty(Scenery& scenery) {
    constexpr float kWidth = 2.4f, kLength = 18, kPlankPitch = 0.5f, kDeck = Land::kLawn + 0.04f;
    // Walks from the street toward +Z in steps of a metre, until the ground a metre ahead is 5 cm
    // or more below the lawn. Nothing else ends the search, so the lake must lie that way.
    Vec2 start(-8, Site::kStreetZ);
    while (Terrain::Get().PointAt(start + Vec2(0, 1)).y > Land::kLawn - 0.05f) start.y += 1;

    const Vec3 foot(start.x, kDeck, start.y);
    const Shape planks = Box({kWidth, 0.08f, kPlankPitch - 0.04f}).At({0, -0.04f, kPlankPitch / 2}).With(kPlank);
    // The pairs stand 5.5, 9.5, 13.5 and 17.5 m along the 18 m deck. The fences below repeat this
    // count and step, so change them together.
    const Shape piles = Cylinder(0.11f, 5, 6).At({kWidth / 2, -2, 5.5f}).Paired().With(kPile);
    scenery.Place(
        Scenery::Layer::Fixture,
        planks.Repeated(int(kLength / kPlankPitch), kForward * kPlankPitch) + piles.Repeated(4, kForward * 4.f), foot);
    // Their heads stand out of the deck at its edges.
    for (int pile = 0; pile < 4; ++pile) scenery.Fence("Piles", piles, foot + kForward * (pile * 4.f));
    // One block carries the walker across the gaps between the planks, and its tag marks it as
    // ground to stand on.
    scenery.Block("Jetty", foot + Vec3(0, -0.3f, kLength / 2), {kWidth, 0.3f, kLength}).tag =
        Constance::Tags::GROUNDTAG;

    const Shape boat = SailingBoat();
    for (const auto [position, yaw, scale] :
         {std::tuple(Vec3(foot.x + 3, kWaterLevel, foot.z + kLength - 2), 20.f, 1.f),
          std::tuple(Vec3(Site::kLake.x + 30, kWaterLevel, Site::kLake.z + 8), 110.f, 1.3f)}) {
        scenery.Place(Scenery::Layer::Landmark, boat, position, yaw, scale);
        scenery.Fence("Boat", boat, position, yaw, scale);
    }
}

}  // namespace

void BuildLake(Scenery& scenery) {
    NewModel("Lake", Water(), &scenery.Root());
    BuildJetty(scenery);
}
