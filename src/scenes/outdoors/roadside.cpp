// Street lamps, marker posts and the signs that show the way.

#include "scenes/outdoors/land.h"
#include "scenes/outdoors/ring_road.h"
#include "scenes/outdoors/scenery.h"

namespace {

using namespace Shapes;
using Layer = Scenery::Layer;
using Palette::Matt;

constexpr Surface kPole = Matt(0x4b5459), kWhite = Matt(0xf4f2e8), kSignBlue = Matt(0x1f5aa6).Glowing(0.35f);
constexpr float kVerge = kRoadWidth / 2 + 2;  // from the middle of the road

/// It reaches out toward -Z.
Shape StreetLamp() {
    const Shape pole = Tube(Bent({{0, 0, 0}, {0, 6.6f, 0}, {0, 7, -1.9f}}, 0.7f, 2), 0.07f, 5) +
                       Cone(0.14f, 0.1f, 1.1f, 6).At({0, 0.55f, 0});
    return (pole + Box({0.34f, 0.14f, 0.85f}).At({0, 7, -2.2f})).With(kPole) +
           Box({0.26f, 0.05f, 0.6f}).At({0, 6.91f, -2.25f}).With(Matt(0xfff3d0).Glowing(0.7f));
}

void BuildStreetLamps(Scenery& scenery) {
    const Shape lamp = StreetLamp();
    for (float x = -112; x < 190; x += 32.5f) {
        const Vec3 foot(x, Land::kLawn, Site::kStreetZ + kVerge);
        scenery.Place(Layer::Fixture, lamp, foot);
        scenery.Block("Street lamp", foot, {0.24f, 6, 0.24f});
    }
}

/// They line the road outside the village, and give way to a car.
void BuildMarkerPosts(Scenery& scenery) {
    const Shape post = Box({0.13f, 0.95f, 0.08f}).At({0, 0.47f, 0}).With(kWhite) +
                       Box({0.14f, 0.16f, 0.09f}).At({0, 0.74f, 0}).With(Matt(0xd5402f));
    for (float distance = 0; distance < RoadLength(); distance += 16) {
        const RoadSpot spot = AlongRoad(distance);
        if (spot.middle.z < Site::kStreetZ + 1) continue;
        for (const float side : {-1.f, 1.f}) {
            const Vec3 foot = spot.middle + spot.right * side * (kRoadWidth / 2 + 1.3f);
            if (Land::Clearance(Land::PlaceOf(foot)) <= 1) continue;
            scenery.Place(Layer::Fixture, post, foot, ToAngles(Facing(spot.ahead)).y);
            scenery.Fence("Marker post", post, foot, ToAngles(Facing(spot.ahead)).y);
        }
    }
}

/// As the reader sees it; also the angle, in degrees, by which its arrow is turned from upright.
enum Way { kAhead = 0, kLeft = -90, kRightward = 90 };

struct Direction {
    const char* term;
    Way way;
};

/// A board that is read from the side `yaw` faces.
void BuildSign(Scenery& scenery, Vec2 place, float yaw, const std::vector<Direction>& directions) {
    constexpr float kWidth = 3.9f, kRow = 0.68f, kBottom = 1.9f, kFace = 0.1f, kPostX = 1.4f;
    const float height = kRow * directions.size();
    const Vec3 foot = Land::Terrain::Get().PointAt(place);
    const Shape arrow =
        Extrude({{0, 0.24f}, {0.2f, 0}, {0.07f, 0}, {0.07f, -0.22f}, {-0.07f, -0.22f}, {-0.07f, 0}, {-0.2f, 0}}, 0.02f)
            .With(kWhite.Glowing(0.6f));
    Shape sign = Cylinder(0.05f, kBottom + height, 6).At({kPostX, (kBottom + height) / 2, 0}).Paired().With(kPole);
    sign += Box({kWidth + 0.1f, height + 0.05f, 0.04f}).At({0, kBottom + height / 2, 0.06f}).With(kWhite);

    Object& board = NewObject("Sign", &scenery.Root(), foot, {0, yaw, 0});
    float y = kBottom + height - kRow / 2;
    for (const Direction& direction : directions) {
        const float arrowSide = direction.way == kRightward ? -1 : 1;  // the reader's left is +X
        sign += Box({kWidth, kRow - 0.05f, 0.02f}).At({0, y, kFace - 0.01f}).With(kSignBlue);
        sign += arrow.Turned({0, 0, direction.way}).At({arrowSide * (kWidth / 2 - 0.36f), y, kFace + 0.01f});
        TextView& name = NewObject(direction.term, &board, {-arrowSide * 0.3f, y, kFace + 0.03f}).Add<TextView>();
        name.text = direction.term;
        name.localised = true;
        name.height = 0.56f;
        name.maxWidth = kWidth - 0.9f;
        y -= kRow;
    }
    scenery.Place(Layer::Fixture, sign, foot, yaw);
    for (const float x : {-kPostX, kPostX})
        scenery.Block("Sign post", board.PointToWorld({x, 0, 0}), {0.12f, kBottom + height, 0.12f});
}

void BuildSigns(Scenery& scenery) {
    const auto [first, second, third] = Site::kDeliveryNames;
    constexpr float kOff = kVerge + 1.5f, kNorth = Site::kStreetZ + kOff, kSouth = Site::kStreetZ - kOff;
    // Opposite the ways out of the yard and the depot.
    BuildSign(scenery, {4, kNorth}, 180, {{"Shop", kLeft}, {"Depot", kRightward}, {"Lake", kAhead}});
    BuildSign(scenery, {Site::kDepot.centre.x + 5, kNorth}, 180,
              {{first, kRightward}, {third, kRightward}, {second, kLeft}});
    // For those who set out east, and so round.
    BuildSign(scenery, {140, kSouth}, 270, {{first, kRightward}, {third, kAhead}});
    BuildSign(scenery, {222 + kOff, 82}, 180, {{third, kAhead}, {second, kAhead}});
    BuildSign(scenery, {62, 238 + kOff}, 90, {{third, kRightward}, {second, kAhead}});
    BuildSign(scenery, {-152 - kOff, 196}, 0, {{second, kRightward}, {"Shop", kAhead}, {"Garage", kAhead}});
    // For those who set out west.
    BuildSign(scenery, {-90, kNorth}, 90, {{second, kAhead}, {third, kAhead}});
    BuildSign(scenery, {-152 + kOff, 130}, 180, {{second, kLeft}, {third, kAhead}});
    BuildSign(scenery, {-6, 238 - kOff}, 270, {{third, kLeft}, {"Depot", kAhead}, {"Garage", kAhead}});
}

}  // namespace

void BuildRoadside(Scenery& scenery) {
    BuildStreetLamps(scenery);
    BuildMarkerPosts(scenery);
    BuildSigns(scenery);
}
