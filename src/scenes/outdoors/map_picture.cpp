/*
 * Draws the map from the same terrain, trees, houses, plots and road that the scene is built from,
 * once, on the first request. DrawMap colours every pixel by the height of the ground and then
 * paints the features over it, so the order of its calls decides what covers what. Rectangles,
 * spots and the road all end up in Paint, which measures each pixel's distance to a rectangle.
 */
#include "scenes/outdoors/land.h"
#include "scenes/outdoors/plants.h"
#include "scenes/outdoors/ring_road.h"

namespace {

constexpr float kPixelsPerMetre = 2;

constexpr Colour kLowland = Colour::Hex(0xb9d494), kUpland = Colour::Hex(0x8db877), kBeach = Colour::Hex(0xeadfb8),
                 kShallows = Colour::Hex(0x9fd3e0), kDeeps = Colour::Hex(0x5fa4d0), kField = Colour::Hex(0xe6d48c),
                 kTree = Colour::Hex(0x5e9660, 0.75f), kKerb = Colour::Hex(0x7d8078), kRoad = Colour::Hex(0xfbf8ee),
                 kPaving = Colour::Hex(0xd9d6cc), kHouse = Colour::Hex(0xbf8a70), kGarageRoof = Colour::Hex(0x56636e);

Vec2 PlaceOfPixel(int x, int y) {
    // Takes the pixel's centre, and turns Y over because rows run down while Z runs up the
    // picture: pixel (0, 0) is at (-259.75, 329.75).
    return {kMapArea.x + (x + 0.5f) / kPixelsPerMetre, kMapArea.y + kMapArea.height - (y + 0.5f) / kPixelsPerMetre};
}

Colour LandColour(float height) {
    // The millimetre of slack keeps level lawn from being taken for shore when interpolation
    // rounds it down.
    if (height >= Land::kLawn - 0.001f) return Blend(kLowland, kUpland, (height - Land::kLawn) / 12);
    const Colour shore = Blend(kLowland, kBeach, (Land::kLawn - height) * 12);
    const float depth = Land::kWaterLevel - height;
    return Blend(shore, Blend(kShallows, kDeeps, depth / 4), depth * 12);
}

/// Paints, with smooth edges, all that is within `radius` metres of a rectangle.
void Paint(Texture& map, Rect area, float radius, Colour colour) {
    const float reach = radius + 1;
    const Vec2 topLeft(area.x - reach - kMapArea.x, kMapArea.y + kMapArea.height - (area.y + area.height + reach));
    // Clamping both ends keeps the loops on the picture; an area wholly off it leaves them nothing
    // to do.
    const Int2 first = glm::max(Int2(topLeft * kPixelsPerMetre), 0);
    const Int2 limit = glm::min(Int2((topLeft + Vec2(area.width, area.height) + 2 * reach) * kPixelsPerMetre),
                                {map.width, map.height});
    const Vec4 ink = ToPixel(colour.WithOpacity(1));
    for (int y = first.y; y < limit.y; ++y) {
        for (int x = first.x; x < limit.x; ++x) {
            // Cover is a half right on the outline and runs from 0 to 1 across one pixel: a centre
            // 0.1 m inside gets 0.1 * 2 + 0.5 = 0.7.
            const float cover =
                ClampShare((radius - Land::DistanceToEdge(area, PlaceOfPixel(x, y))) * kPixelsPerMetre + 0.5f);
            map.At(x, y) = glm::round(Blend(Vec4(map.At(x, y)), ink, cover * colour.a));
        }
    }
}

void PaintSpot(Texture& map, Vec3 point, float radius, Colour colour) {
    // A rectangle without size is a point, so Paint draws a disc.
    Paint(map, {point.x, point.z}, radius, colour);
}

void PaintRoad(Texture& map, float radius, Colour colour) {
    // The discs overlap into a band. Keep the step short against the radius, or the edges turn
    // scalloped.
    for (float distance = 0; distance < RoadLength(); distance += 1.5f)
        PaintSpot(map, AlongRoad(distance).middle, radius, colour);
}

Texture DrawMap() {
    Texture map(int(kMapArea.width * kPixelsPerMetre), int(kMapArea.height * kPixelsPerMetre), {});
    const Land::Terrain& terrain = Land::Terrain::Get();
    for (int y = 0; y < map.height; ++y) {
        for (int x = 0; x < map.width; ++x) map.At(x, y) = ToPixel(LandColour(terrain.PointAt(PlaceOfPixel(x, y)).y));
    }
    Paint(map, Land::kWheatField, 1, kField);
    for (const Tree& tree : Trees()) PaintSpot(map, tree.foot, 2.4f * tree.scale, kTree);
    for (const Land::Homestead& home : Land::Homesteads())
        Paint(map, {home.place.x - 4, home.place.y - 4, 8, 8}, 0.6f, kHouse);
    for (const Site::Plot& plot : Land::PavedPlots()) {
        // The paving then covers all but the outer 0.8 m, which stays as the kerb.
        Paint(map, Land::AreaOf(plot), 0.8f, kKerb);
        Paint(map, Land::AreaOf(plot), 0, kPaving);
    }
    Paint(map, Land::AreaOf(Site::kGarage), 0.8f, kGarageRoof);
    // The whole kerb goes down before any road surface; painted together, each kerb disc would
    // cover the surface before it.
    PaintRoad(map, kRoadWidth / 2, kKerb);
    PaintRoad(map, kRoadWidth / 2 - 0.9f, kRoad);
    return map;
}

}  // namespace

TexturePtr MapPicture() {
    static const TexturePtr picture = Finish(DrawMap());
    return picture;
}
