// Trees, and the bushes, stones, grass and flowers that are seen from the road.

#include "scenes/outdoors/plants.h"

#include "platform/noise.h"
#include "scenes/outdoors/land.h"
#include "scenes/outdoors/ring_road.h"
#include "scenes/outdoors/scenery.h"

namespace {

using namespace Shapes;
using Land::Terrain;
using Layer = Scenery::Layer;
using Palette::Matt;

/// Kept open, so that the water is seen from the yard.
constexpr Rect kLakeView{-26, Site::kStreetZ, 52, 70};

constexpr int kShades = 4;
// Each list needs kShades entries: one left out would count as 0, which is black.
constexpr std::array<std::uint32_t, kShades> kNeedles{0x2f6444, 0x38714a, 0x2b5c42, 0x437a48},
    kOakLeaves{0x4f8f3c, 0x649e3e, 0x47843f, 0x7aa63c}, kBirchLeaves{0x8db94c, 0x7cb04c, 0xa5bf4a, 0xd0ae42};

/// A repeatable stream of numbers in 0..1.
struct Dice {
    int seed = 0, thrown = 0;

    // Each throw hashes the seed with a running count. Adding or leaving out a throw therefore
    // changes all the later ones from the same dice.
    float operator()() { return Scramble({seed, thrown++}); }
    float Between(float least, float most) { return Blend(least, most, (*this)()); }
};

/// An uneven ball of twenty faces.
Shape Lump(Vec3 radii, Vec3 centre, const Surface& surface) {
    constexpr float kBeltHeight = 0.45f, kBeltRadius = 0.9f;
    // Seeded by size and height, so a lump comes out the same each time it is built.
    Dice dice{static_cast<int>(radii.x * 100 + centre.y * 10)};
    Shape lump;
    for (int i = 0; i < 12; ++i) {
        // Vertices 0 to 9 zigzag round the belt in steps of 36 degrees, even ones high and odd
        // ones low. Vertex 10 is the top and 11 the bottom.
        const float angle = i * kPi / 5, sign = i % 2 == 0 ? 1 : -1;
        const Vec3 outward =
            i >= 10 ? kUp * sign
                    : Vec3(std::cos(angle) * kBeltRadius, sign * kBeltHeight, std::sin(angle) * kBeltRadius);
        lump.AddVertex(centre + outward * radii * dice.Between(0.88f, 1.1f), outward,
                       surface.Shaded(0.97f + 0.13f * outward.y));
    }
    for (int i = 0; i < 10; ++i) {
        // This triangle fills the belt, and the next one joins two neighbours of the same height
        // to their pole. For i = 9 they are (9, 0, 1) and (9, 1, 11).
        lump.AddTriangle(i, (i + 1) % 10, (i + 2) % 10);
        lump.AddTriangle(i, (i + 2) % 10, 10 + i % 2);
    }
    return lump.Faceted();
}

/// A cone without a base, lighter toward its tip.
Shape Spike(float radius, float bottom, float top, int sides, const Surface& surface) {
    Shape spike;
    // The tip must be added first: the triangles below count on it being vertex 0, with the rim
    // from 1 on.
    const std::uint32_t tip = spike.AddVertex(kUp * top, kUp, surface.Shaded(1.18f));
    for (const Vec2 point : Circle(radius, sides)) {
        spike.AddVertex({point.x, bottom, point.y}, {point.x, 0, point.y}, surface.Shaded(0.9f));
    }
    for (int i = 0; i < sides; ++i) spike.AddTriangle(tip, 1 + i, 1 + (i + 1) % sides);
    return spike;
}

Shape Trunk(Tree::Kind kind) {
    // Trunks start 0.6 below the foot, so that no gap opens under them on a slope.
    if (kind == Tree::Kind::Fir) return Spike(0.32f, -0.6f, 6, 4, Matt(0x5e4430));
    if (kind == Tree::Kind::Oak) return Spike(0.42f, -0.6f, 7, 5, Matt(0x6c4e34));
    return Spike(0.24f, -0.6f, 8, 4, Matt(0xe0dccf));
}

/// The boughs or the leaves.
Shape Crown(Tree::Kind kind, int shade) {
    if (kind == Tree::Kind::Fir) {
        const Surface needles = Matt(kNeedles[shade]);
        // Each cone starts below the tip of the one beneath, 3.7 under 6 and 6.3 under 8.2, so the
        // fir has no bare stretch between them.
        return (Spike(2.7f, 1.1f, 6, 7, needles) + Spike(2.1f, 3.7f, 8.2f, 6, needles) +
                Spike(1.4f, 6.3f, 10.6f, 5, needles))
            .Faceted();
    }
    if (kind == Tree::Kind::Oak) {
        const Surface leaves = Matt(kOakLeaves[shade]);
        return Lump({2.9f, 2.5f, 2.9f}, {0, 5.6f, 0}, leaves) +
               Lump({2, 1.6f, 2}, {1.9f, 4, 0.5f}, leaves.Shaded(0.93f)) +
               Lump({1.9f, 1.6f, 1.9f}, {-1.7f, 4.2f, -0.8f}, leaves.Shaded(1.05f));
    }
    const Surface leaves = Matt(kBirchLeaves[shade]);
    return Lump({1.9f, 2.3f, 1.9f}, {0, 4.8f, 0}, leaves) +
           Lump({1.35f, 1.9f, 1.35f}, {0.3f, 7, 0.2f}, leaves.Shaded(1.05f));
}

const char* NameOf(Tree::Kind kind) {
    return kind == Tree::Kind::Fir ? "Fir" : kind == Tree::Kind::Oak ? "Oak" : "Birch";
}

bool IsOpenGround(Vec3 point, float clearance) {
    const Vec2 place = Land::PlaceOf(point);
    // Ground lower than the lawn belongs to the lake's basin, so the height test keeps plants off
    // the shore and out of the water.
    return point.y > Land::kLawn - 0.01f && !Land::kWheatField.Contains(place) && Land::Clearance(place) > clearance;
}

std::vector<Tree> PlantTrees() {
    constexpr float kSpacing = 8.5f, kLoneTreeChance = 0.05f, kWoodChance = 0.62f, kClearance = 5;
    std::vector<Tree> trees;
    Dice dice{1};
    for (float z = kMapArea.y; z + kSpacing < kMapArea.y + kMapArea.height; z += kSpacing) {
        for (float x = kMapArea.x; x + kSpacing < kMapArea.x + kMapArea.width; x += kSpacing) {
            // The shift is at most 6.8 m of the 8.5 m spacing, which leaves 1.7 m or more between
            // trees of neighbouring squares. Braces fix the order of the two throws; parentheses
            // would not.
            const Vec2 place = Vec2(x, z) + Vec2{dice(), dice()} * kSpacing * 0.8f;
            const float woodedness = Land::Woodedness(place);
            const Vec3 foot = Terrain::Get().PointAt(place);
            // The chance runs from 0.05 in the open to 0.62 in full wood, and is 0.335 halfway.
            // The throw comes first, so it is spent whether or not the ground is open.
            if (dice() > Blend(kLoneTreeChance, kWoodChance, woodedness) || !IsOpenGround(foot, kClearance)) continue;
            if (kLakeView.Contains(place)) continue;
            // Firs belong to the woods: 85 in 100 trees at full woodedness, and none where it is
            // 0.
            const bool fir = dice() < 0.85f * woodedness;
            const Tree::Kind kind = fir ? Tree::Kind::Fir : dice() < 0.55f ? Tree::Kind::Oak : Tree::Kind::Birch;
            trees.push_back({foot, kind, dice.Between(0.85f, 1.4f), dice()});
        }
    }
    for (const Land::Homestead& home : Land::Homesteads()) {
        // Beside the house, in its own directions. The farthest spot is 9 across and 7 back, 11.4
        // m away and so within the 13 m garden. IsOpenGround is not asked, since it refuses
        // gardens.
        const Vec3 inGarden = AroundAxis(kUp, home.yaw) * Vec3(dice() < 0.5f ? -9 : 9, 0, dice.Between(-7, 5));
        const Vec3 foot = Terrain::Get().PointAt(home.place + Land::PlaceOf(inGarden));
        trees.push_back({foot, dice() < 0.5f ? Tree::Kind::Oak : Tree::Kind::Birch, dice.Between(0.7f, 0.95f), dice()});
    }
    for (const Vec2 byGarage : {Vec2(-17, 0), Vec2(18, -2), Vec2(-30, 14), Vec2(30, 11), Vec2(-21, 53), Vec2(20, 56)}) {
        trees.push_back({Terrain::Get().PointAt(byGarage), Tree::Kind::Oak, dice.Between(1, 1.2f), dice()});
    }
    return trees;
}

void BuildTrees(Scenery& scenery) {
    /// Boughs or leaves lower than this above the ground stand in the walker's way.
    constexpr float kHeadroom = 2;
    std::map<std::pair<Tree::Kind, int>, std::pair<Shape, Bounds>> models;  // with the crown's extent
    for (const Tree& tree : Trees()) {
        // Needs a chance below 1: 0.99 gives shade 3, but 1 would give 4, past the end of the
        // palettes.
        const int shade = static_cast<int>(tree.chance * kShades);
        // A new key yields an empty model, which is then filled in. Trees of the same kind and
        // shade share it, so there are at most 12.
        auto& [model, crown] = models[{tree.kind, shade}];
        if (model.IsEmpty()) {
            const Shape leaves = Crown(tree.kind, shade);
            crown = leaves.Extent();
            model = Trunk(tree.kind) + leaves;
        }
        // Ten turns over the range of `chance`. With a single turn, trees of one shade would all
        // face within the same quarter.
        const float yaw = tree.chance * 3600;
        scenery.Place(Layer::Landmark, model, tree.foot, yaw, tree.scale);
        // Those just outside the boundary reach in over it.
        const Vec3 far = glm::max(glm::abs(crown.min), glm::abs(crown.max)) * tree.scale;
        // Measured to the farthest corner of the crown's extent, so it holds for any yaw.
        const float reach = glm::length(Vec2(far.x, far.z));
        // Inside the fence the distance is negative and the test always fails, so only trees whose
        // crowns stay beyond it are skipped. They are still seen, but have nothing to bump into.
        if (Land::DistanceToEdge(Land::kFenced, Land::PlaceOf(tree.foot)) > reach) continue;
        scenery.Block(NameOf(tree.kind), tree.foot - kUp, Vec3(0.5f, 5, 0.5f) * tree.scale);
        // A car brushes past the boughs, but the walker would stand among them: on a slope, coming down to them.
        float ground = tree.foot.y;
        // Takes the highest ground at eight points under the crown's rim, and at the foot.
        for (const Vec2 point : Circle(reach, 8)) {
            ground = std::max(ground, Terrain::Get().PointAt(Land::PlaceOf(tree.foot) + point).y);
        }
        // Firs are always fenced: their boughs start 1.1 m up, which is 1.54 m even at the largest
        // scale of 1.4.
        if (tree.foot.y + crown.min.y * tree.scale - ground < kHeadroom) {
            scenery.Fence("Crown", model, tree.foot, yaw, tree.scale);
        }
    }
}

/// Blades that are lit like the ground they grow from, and seen from both sides.
Shape Tuft(const Surface& root, const Surface& tip, float height) {
    Shape tuft;
    for (int blade = 0; blade < 3; ++blade) {
        // Turns of 125 degrees and falling heights, 0.3, 0.255 and 0.21 for grass, keep the blades
        // from looking regular.
        const Quat turn = AroundAxis(kUp, blade * 125.f);
        const std::uint32_t a = tuft.AddVertex(turn * Vec3(-0.045f, 0, 0.04f), kUp, root);
        const std::uint32_t b = tuft.AddVertex(turn * Vec3(0.045f, 0, 0.04f), kUp, root);
        const std::uint32_t c = tuft.AddVertex(turn * Vec3(0.03f, height * (1 - 0.15f * blade), 0.16f), kUp, tip);
        // The same corners wound both ways give a face to each side, while both keep the upward
        // normal.
        tuft.AddWoundTriangle(a, b, c);
        tuft.AddWoundTriangle(a, c, b);
    }
    return tuft;
}

Shape Flower(std::uint32_t colour) {
    // The blossom sits on the tip of the first blade, at (0.03, 0.3, 0.16), so move the two
    // together.
    return Tuft(Matt(0x4f8538), Matt(0x6fa348), 0.3f) +
           Spike(0.06f, 0.27f, 0.33f, 5, Matt(colour)).At({0.03f, 0, 0.15f});
}

void BuildUndergrowth(Scenery& scenery) {
    const Shape grass = Tuft(Matt(0x588c3c), Matt(0x9cc05c), 0.3f);
    // Grass is listed three times so that half the picks are grass and each flower gets a sixth.
    const std::array small{grass, grass, grass, Flower(0xf7f4e6), Flower(0xf5cf3a), Flower(0xd9503c)};
    const Shape bush = Lump({1, 0.8f, 1}, {0, 0.45f, 0}, Matt(0x4a8a40)) +
                       Lump({0.7f, 0.55f, 0.7f}, {0.9f, 0.3f, 0.3f}, Matt(0x62993f));
    const Shape stone = Lump({0.55f, 0.3f, 0.4f}, {0, 0.05f, 0}, Matt(0x9a988f));

    Dice dice{2};
    for (float distance = 0; distance < RoadLength(); distance += 1.3f) {
        const RoadSpot spot = AlongRoad(distance);
        const float side = dice() < 0.5f ? -1 : 1, far = dice();
        // Squaring the throw gathers plants near the road: 0.5 gives 13.5 m from its middle, where
        // an even spread would give 20.
        const Vec2 place = Land::PlaceOf(spot.middle + spot.right * side * (7 + 26 * far * far));
        const Vec3 foot = Terrain::Get().PointAt(place);
        if (!IsOpenGround(foot, 1.5f)) continue;
        // Below 0.15 is a bush and below 0.2 a stone. Without 4 m of clearance, such a pick falls
        // through to small plants.
        if (const float pick = dice(); pick < 0.2f && IsOpenGround(foot, 4)) {
            const Shape& model = pick < 0.15f ? bush : stone;
            const float yaw = dice() * 360, scale = dice.Between(0.7f, 1.5f);
            scenery.Place(Layer::Fixture, model, foot, yaw, scale);
            // A car drives through a bush, or over a stone; a fence lower than a step is stepped over.
            scenery.Fence(pick < 0.15f ? "Bush" : "Stone", model, foot, yaw, scale);
            continue;
        }
        const Shape& plant = small[static_cast<int>(dice() * small.size())];
        for (int i = 0; i < 4; ++i) {
            // At most 1.27 m from `place`, diagonally, which is within the 1.5 m of clearance
            // tested above.
            const Vec2 beside = place + Vec2{dice.Between(-0.9f, 0.9f), dice.Between(-0.9f, 0.9f)};
            scenery.Place(Layer::Detail, plant, Terrain::Get().PointAt(beside), dice() * 360, dice.Between(0.8f, 1.5f));
        }
    }
}

void BuildHayBales(Scenery& scenery) {
    // The middle is 0.78 up for a radius of 0.85, so the bale sinks 7 cm and shows no gap on
    // uneven ground.
    const Shape bale = Cylinder(0.85f, 1.4f, 10).Along(kRight).At({0, 0.78f, 0}).With(Matt(0xd0a648));
    const Rect field = Land::kWheatField;
    Dice dice{3};
    for (int i = 0; i < 14; ++i) {
        // Bales are 62 / 15 = 4.13 m apart along Z and about 2.2 m across at their widest, so they
        // cannot overlap however they are turned.
        const Vec2 place{field.x + field.width * dice.Between(0.1f, 0.9f), field.y + field.height * (i + 1) / 15};
        const float yaw = dice() * 180;
        scenery.Place(Layer::Fixture, bale, Terrain::Get().PointAt(place), yaw);
        scenery.Block("Hay bale", Terrain::Get().PointAt(place), {1.4f, 1.65f, 1.7f}, yaw);
    }
}

}  // namespace

const std::vector<Tree>& Trees() {
    // Planted once and kept, so the map and the scene show the same trees whichever asks first.
    static const std::vector<Tree> trees = PlantTrees();
    return trees;
}

void BuildPlants(Scenery& scenery) {
    BuildTrees(scenery);
    BuildUndergrowth(scenery);
    BuildHayBales(scenery);
}
