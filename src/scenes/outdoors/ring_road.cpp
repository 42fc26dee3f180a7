/*
 * Turns a rounded loop of fixed corners into evenly spaced points, and answers places, directions
 * and distances from them. The points are worked out once, on the first call of RingRoad, and the
 * other functions read that shared list. An index times kSpacing stands for metres along the road,
 * so these functions agree only while they share that measure.
 */
#include "scenes/outdoors/ring_road.h"

#include <algorithm>

#include "scenes/site.h"

namespace {

constexpr float kSpacing = 4;  // metres between points, roughly
constexpr float kBendReach = 34;

Contour Course() {
    const Site::Plot &west = Site::kDeliveryPlots[1], &north = Site::kDeliveryPlots[2];
    // The middle line lies half a road width past the plot's edge, so the road's side just touches
    // the plot.
    const float westX = west.centre.x + (west.size.x + kRoadWidth) / 2;
    const float northZ = north.centre.z - (north.size.y + kRoadWidth) / 2;
    return Shapes::Rounded({{westX, Site::kStreetZ},
                            {222, Site::kStreetZ},
                            {222, 128},
                            {150, 165},
                            {118, northZ},
                            {-45, northZ},
                            {-100, 262},
                            {westX, 215}},
                           kBendReach, 12);
}

Path EvenlySpaced(const Contour& course) {
    std::vector<float> reached{0};
    const auto corner = [&](std::size_t index) { return course[index % course.size()]; };
    for (std::size_t i = 0; i < course.size(); ++i) {
        reached.push_back(reached.back() + glm::distance(corner(i), corner(i + 1)));
    }
    // Rounding down stretches the gaps a little: a 1001 m course gets 250 points, 4.004 m apart.
    const int count = static_cast<int>(reached.back() / kSpacing);
    Path path;
    for (int i = 0; i < count; ++i) {
        const float distance = reached.back() * i / count;
        // Finds the last corner reached at or before `distance`. Doubled corners are skipped, so
        // the division below never meets a leg of no length.
        const std::size_t leg = std::ranges::upper_bound(reached, distance) - reached.begin() - 1;
        const Vec2 place =
            Blend(corner(leg), corner(leg + 1), (distance - reached[leg]) / (reached[leg + 1] - reached[leg]));
        path.emplace_back(place.x, Site::kGround, place.y);
    }
    const auto onStreet = [](Vec3 point) { return std::abs(point.z - Site::kStreetZ) < 1e-3f; };
    std::rotate(path.begin(), std::find_if(path.begin(), path.end(), onStreet), path.end());
    return path;
}

}  // namespace

const Path& RingRoad() {
    static const Path road = EvenlySpaced(Course());
    return road;
}

float DistanceToRoad(Vec2 place) {
    const Path& road = RingRoad();
    const Vec3 point(place.x, Site::kGround, place.y);
    const auto nearest =
        std::ranges::min_element(road, {}, [&](Vec3 other) { return glm::dot(other - point, other - point); });
    // The nearest point alone would give up to about 2 m for a place right on the middle line.
    const Vec3 ahead = AlongRoad((nearest - road.begin()) * kSpacing).ahead;
    const float past = std::clamp(glm::dot(point - *nearest, ahead), -kSpacing / 2, kSpacing / 2);
    return glm::distance(point, *nearest + ahead * past);
}

float RoadLength() { return RingRoad().size() * kSpacing; }

RoadSpot AlongRoad(float distance) {
    const Path& road = RingRoad();
    const int index = static_cast<int>(distance / kSpacing);
    const float share = distance / kSpacing - index;
    // Wraps at both ends: at index 0, offset -1 gives the last point.
    const auto point = [&](int offset) { return road[(index + offset + road.size()) % road.size()]; };
    const Vec3 ahead = glm::normalize(Blend(point(1) - point(-1), point(2) - point(0), share));
    return {Blend(point(0), point(1), share), ahead, glm::cross(kUp, ahead)};
}
