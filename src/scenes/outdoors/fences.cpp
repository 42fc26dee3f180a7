// The edge of the world: a rail fence, and in it a wall that nothing can climb or jump.

#include "scenes/outdoors/land.h"
#include "scenes/outdoors/scenery.h"

namespace {

using namespace Shapes;

constexpr Surface kTimber = Palette::Matt(0x9a7650);
constexpr float kBay = 4.5f, kWallThickness = 6, kWallHeight = 200;

void BuildSide(Scenery& scenery, Vec2 from, Vec2 to) {
    const float length = glm::distance(from, to);
    // Rounding down stretches the bays to fill the side: 20 metres make four of 5. A side shorter
    // than kBay gets no fence, only the wall.
    const int bays = static_cast<int>(length / kBay);
    const auto footOf = [&](int post) { return Land::Terrain::Get().PointAt(Blend(from, to, float(post) / bays)); };
    // `inward` is right only if the sides are walked in the order that BuildFences uses: along +X
    // it gives +Z.
    const Vec3 along = Vec3(to.x - from.x, 0, to.y - from.y) / length, inward = glm::cross(along, kUp);
    const Shape post = Box({0.16f, 1.8f, 0.16f}).At({0, 0.5f, 0}).With(kTimber.Shaded(0.8f));
    for (int bay = 0; bay < bays; ++bay) {
        const Vec3 start = footOf(bay), end = footOf(bay + 1), board = kUp * 0.16f;
        const Shape rail = FlatQuad({start, end, end + board, start + board}, inward, kTimber).At(kUp * 0.3f);
        // Only the post at the start is added, as the next bay or the next side brings the other.
        scenery.Add(Scenery::Layer::Fixture, post.At(start) + rail.Repeated(3, kUp * 0.4f));
    }
    const Vec2 middle = (from + to) / 2.f;
    // The wall's inner face stands 0.1 inside the fence line. The extra length makes neighbouring
    // walls overlap, so the corners are closed.
    scenery.Block("Boundary wall", Vec3(middle.x, 0, middle.y) - inward * (kWallThickness / 2 - 0.1f),
                  {kWallThickness, kWallHeight, length + 2 * kWallThickness}, ToAngles(Facing(along)).y);
}

}  // namespace

void BuildFences(Scenery& scenery) {
    const Vec2 least(Land::kFenced.x, Land::kFenced.y), most = least + Vec2(Land::kFenced.width, Land::kFenced.height);
    const std::array corners{least, Vec2(most.x, least.y), most, Vec2(least.x, most.y)};
    for (std::size_t i = 0; i < corners.size(); ++i) BuildSide(scenery, corners[i], corners[(i + 1) % corners.size()]);
}
