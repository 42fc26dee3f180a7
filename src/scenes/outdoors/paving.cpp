// The road with its markings, and the paved plots.

#include "platform/noise.h"
#include "scenes/outdoors/land.h"
#include "scenes/outdoors/ring_road.h"
#include "scenes/outdoors/scenery.h"
#include "services/constance.h"

namespace {

using Layer = Scenery::Layer;

constexpr Surface kTarmac = Palette::Matt(0x5a5b60), kGravel = Palette::Matt(0xa89f88),
                  kMarking = Palette::Matt(0xf4f2e8), kSlab = Palette::Matt(0xaeaba3), kJoint = Palette::Matt(0x85827b);

constexpr float kHalfWidth = kRoadWidth / 2;
// Small offsets in height keep overlapping flat faces from flickering through one another.
constexpr float kMarkingLift = 0.008f, kVergeDrop = -0.01f;
constexpr float kCrossingX = -31;

/// The stretch of road between two spots, from `left` to `right` metres off its middle.
Shape Strip(const RoadSpot& from, const RoadSpot& to, float left, float right, float lift, const Surface& surface) {
    const auto at = [&](const RoadSpot& spot, float offset) { return spot.middle + spot.right * offset + kUp * lift; };
    return FlatQuad({at(from, left), at(from, right), at(to, right), at(to, left)}, kUp, surface);
}

Shape Patch(Rect area, float lift, const Surface& surface) {
    const auto at = [&](float x, float z) { return Vec3(area.x + x, Site::kGround + lift, area.y + z); };
    return FlatQuad({at(0, 0), at(area.width, 0), at(area.width, area.height), at(0, area.height)}, kUp, surface);
}

// Leaves out the middle line where the stripes of the crossing lie.
bool IsAtCrossing(Vec3 point) { return glm::distance(Land::PlaceOf(point), {kCrossingX, Site::kStreetZ}) < 5; }

void BuildRoad(Scenery& scenery) {
    const int count = static_cast<int>(RingRoad().size());
    // Dividing the real length by the count makes the pieces close the ring exactly, with no short
    // one at the end.
    const float step = RoadLength() / count;
    Shape whole;
    for (int i = 0; i < count; ++i) {
        const RoadSpot from = AlongRoad(i * step), to = AlongRoad((i + 1) * step);
        Shape piece = Strip(from, to, -kHalfWidth, kHalfWidth, 0, kTarmac);
        // Taken before the verges join `piece`, so that Tread gets the tarmac alone.
        whole += piece;
        Shape markings;
        for (const float side : {-1.f, 1.f}) {
            piece += Strip(from, to, side * kHalfWidth, side * (kHalfWidth + 0.9f), kVergeDrop, kGravel);
            markings +=
                Strip(from, to, side * (kHalfWidth - 0.55f), side * (kHalfWidth - 0.38f), kMarkingLift, kMarking);
        }
        // Every second piece has a dash. The count should be even, or the last dash would run into
        // the first.
        if (i % 2 == 0 && !IsAtCrossing((from.middle + to.middle) / 2.f)) {
            markings += Strip(from, to, -0.09f, 0.09f, kMarkingLift, kMarking);
        }
        scenery.Add(Layer::Ground, markings + piece);
    }
    scenery.Tread(whole);

    // Seven stripes 1.2 m apart, each 0.6 m wide, reach from -3.9 to -3.9 + 7.2 + 0.6 = 3.9 m,
    // evenly about the middle of the street.
    const Shape stripe = Patch({kCrossingX - 1.7f, Site::kStreetZ - 3.9f, 3.4f, 0.6f}, kMarkingLift, kMarking);
    scenery.Add(Layer::Ground, stripe.Repeated(7, kForward * 1.2f));
}

/// Concrete slabs, each of its own shade, on a slab of ground too thick for anything to fall through.
void BuildPlot(Scenery& scenery, const Site::Plot& plot) {
    constexpr float kSlabSize = 4, kHalfJoint = 0.025f, kThickness = 1;
    const Rect area = Land::AreaOf(plot);
    // The slabs stretch or shrink to fill the plot: a 17 m side gets 4 slabs of 4.25 m. A side
    // must be longer than 2 m, or its count rounds to 0 and leaves nothing to divide by.
    const Int2 count = glm::round(plot.size / kSlabSize);
    const Vec2 size = plot.size / Vec2(count);
    Shape slabs;
    for (int z = 0; z < count.y; ++z) {
        for (int x = 0; x < count.x; ++x) {
            const Vec2 corner = Vec2(area.x, area.y) + Vec2(x, z) * size + kHalfJoint;
            // The shade, from 0.96 to 1.03, hangs on the slab's place, so it is the same each
            // time.
            const Surface surface = kSlab.Shaded(0.96f + 0.07f * Scramble(corner));
            slabs += Patch({corner.x, corner.y, size.x - 2 * kHalfJoint, size.y - 2 * kHalfJoint}, 0, surface);
        }
    }
    // The joint colour lies 5 mm below the slabs and shows through the 5 cm gaps between them.
    scenery.Add(Layer::Ground, slabs + Patch(area, kVergeDrop / 2, kJoint));
    // The block is lowered by its own thickness, to lie under the slabs.
    scenery.Block("Paving", plot.centre - kUp * kThickness, {plot.size.x, kThickness, plot.size.y}).tag =
        Constance::Tags::GROUNDTAG;
}

}  // namespace

void BuildPaving(Scenery& scenery) {
    BuildRoad(scenery);
    for (const Site::Plot& plot : Land::PavedPlots()) BuildPlot(scenery, plot);
}
