/*
 * Lays a grid of 0.1 m cells over the ground around a walker and a goal, and searches it for a
 * walk between them. The constructor starts with room to stand everywhere, and each obstacle can
 * only take room away. The search then runs over the finished grid with A*, and its chain of cells
 * is cut down to the corners. Obstacles that move afterwards are not noticed, so they call for a
 * new map.
 */
#include "scenes/playthrough/floor_map.h"

#include <queue>

#include "scenes/player_rig/player_rig.h"
#include "scenes/site.h"

namespace {

// All in metres.
constexpr float kCell = 0.1f;
constexpr float kMargin = 13;
// Obstacles are widened by this much, so that the search can treat the walker as a point.
constexpr float kClearance = PlayerRig::kRadius + 0.06f;
constexpr float kLowestObstacle = 0.1f, kCrouchedHeight = 0.95f, kStandingHeight = 1.88f;
/// Someone who stands too close to a thing may walk this far through the clearance around it.
constexpr float kEscape = 0.8f;
constexpr int kCellsPerStride = 3;

/// Whether the box around `collider` is a fair picture of it.
bool FillsItsBounds(const Collider& collider, const Bounds& bounds) {
    // An axis within about 2.5 degrees of a world axis passes as square. So does anything less
    // than 0.9 m across, whose box wastes little ground even when askew.
    const Vec3 right = glm::abs(collider.Owner().Right());
    return std::max({right.x, right.y, right.z}) > 0.999f || std::max(bounds.Size().x, bounds.Size().z) < 0.9f;
}

}  // namespace

FloorMap::FloorMap(const Walker& walker, Vec3 goal) : start_(walker.Owner().Position()), goal_(goal) {
    start_.y = Site::kGround;
    // The walker stands in the middle of a cell.
    corner_ = start_ - glm::ceil((start_ - glm::min(start_, goal) + kMargin) / kCell) * kCell;
    // CellAt measures from corner_, which must therefore be set first. The result is one past the
    // last valid cell on each axis.
    size_ = CellAt(glm::max(start_, goal) + kMargin);
    room_.assign(size_.x * size_.y, static_cast<std::uint8_t>(Posture::Standing));

    for (const Collider* collider : World::Current().FindAll<Collider>()) {
        // A mesh that is not convex is taken for the ground itself; its box could block the whole
        // map.
        const auto* mesh = dynamic_cast<const ColliderMesh*>(collider);
        const bool terrain = mesh && !mesh->IsConvex();
        const bool solid = !collider->IsTrigger() || collider->fencesWalkers;
        if (terrain || !solid || !collider->IsRunning()) continue;
        // The walker's own colliders would block the cell it starts from.
        if (!collider->Owner().IsWithin(walker.Owner())) Add(*collider);
    }
}

// Rounds to the nearest cell middle: 0.27 m from the corner is cell 3, whose place is at 0.3 m.
// The world's z becomes the cell's y.
Int2 FloorMap::CellAt(Vec3 place) const { return glm::round(Vec2(place.x - corner_.x, place.z - corner_.z) / kCell); }

Vec3 FloorMap::PlaceOf(Int2 cell) const {
    return {corner_.x + cell.x * kCell, Site::kGround, corner_.z + cell.y * kCell};
}

// One that stands askew is felt out with rays from above.
void FloorMap::Add(const Collider& obstacle) {
    const Bounds bounds = obstacle.WorldBounds();
    if (bounds.max.y < Site::kGround + kLowestObstacle || bounds.min.y > Site::kGround + kStandingHeight) return;
    if (FillsItsBounds(obstacle, bounds)) return Block(bounds);

    // Clipped to the map. For a box wholly outside it, least exceeds most and the loops do not
    // run.
    const Int2 least = glm::max(CellAt(bounds.min), Int2(0)), most = glm::min(CellAt(bounds.max), size_ - 1);
    const auto isIt = [&](const Collider& hit) { return &hit == &obstacle; };
    // A trigger that fences walkers out is found among those on its layer.
    const auto meets = [&](const Ray& ray, float reach) {
        if (!obstacle.IsTrigger()) return CastRayAtSolids(ray, reach, isIt).has_value();
        const auto hit = CastRay(ray, reach, MaskOf(obstacle.Owner().layer));
        return hit && hit->collider.Get() == &obstacle;
    };
    for (int z = least.y; z <= most.y; ++z) {
        for (int x = least.x; x <= most.x; ++x) {
            const Vec3 place = PlaceOf({x, z}), above{place.x, bounds.max.y + kCell, place.z};
            // The ray starts one cell above the top and reaches just down to the underside. A hit
            // blocks the column by the underside of the whole box, even where the obstacle itself
            // is higher up.
            if (meets({above, -kUp}, bounds.Size().y + kCell)) {
                Block({{place.x, bounds.min.y, place.z}, above});
            }
        }
    }
}

void FloorMap::Block(const Bounds& bounds) {
    // A thing whose underside is 1 m up leaves room to crouch; one that starts at 0.9 m leaves
    // none.
    const std::uint8_t room = bounds.min.y > Site::kGround + kCrouchedHeight ? std::uint8_t(Posture::Crouched) : 0;
    const Int2 least = glm::max(CellAt(bounds.min - kClearance), Int2(0));
    const Int2 most = glm::min(CellAt(bounds.max + kClearance), size_ - 1);
    for (int z = least.y; z <= most.y; ++z) {
        for (int x = least.x; x <= most.x; ++x) {
            const Vec3 place = PlaceOf({x, z});
            // The loops cover a widened rectangle; this rounds off its corners, where the walker
            // still fits.
            if (LevelDistance(place, bounds) >= kClearance) continue;
            // The least room wins, so the order in which obstacles are added does not matter.
            room_[IndexOf({x, z})] = std::min(room_[IndexOf({x, z})], room);
        }
    }
}

bool FloorMap::Fits(Int2 cell, Posture posture) const {
    const bool onMap = cell.x >= 0 && cell.y >= 0 && cell.x < size_.x && cell.y < size_.y;
    // The map check comes first, as room_ has no entry for a cell outside. A taller posture's
    // number is greater, so room to stand is also room to crouch.
    return onMap && room_[IndexOf(cell)] >= static_cast<std::uint8_t>(posture);
}

bool FloorMap::IsPassable(Int2 cell, Posture posture) const {
    // The escape applies only if the start itself does not fit. Its cells lie within 0.8 m of the
    // start and the map reaches at least 13 m beyond it, so they are valid indices.
    return Fits(cell, posture) || (!Fits(start_, posture) && LevelDistance(PlaceOf(cell), start_) < kEscape);
}

// A*, toward the circle of `range` around the goal.
std::optional<std::vector<Vec3>> FloorMap::FindWay(Posture posture, float range,
                                                   const std::function<bool(Vec3)>& accepts) const {
    // A place that is accepted may be narrower than a stride, as in a corner between two fences.
    for (const int stride : {kCellsPerStride, 1}) {
        if (auto way = FindWay(posture, range, accepts, stride)) return way;
    }
    return std::nullopt;
}

std::optional<std::vector<Vec3>> FloorMap::FindWay(Posture posture, float range,
                                                   const std::function<bool(Vec3)>& accepts, int stride) const {
    constexpr float kSqueezing = 20;  // How much longer a step through an obstacle's clearance counts.
    struct Step {
        float estimate, walked;
        Int2 cell;
        int from;
        // Turned round, because priority_queue hands out the greatest element and the search needs
        // the smallest estimate.
        bool operator<(const Step& other) const { return estimate > other.estimate; }
    };
    const Int2 first = CellAt(start_);
    std::vector<int> cameFrom(room_.size(), -1);
    std::vector<float> shortest(room_.size(), std::numeric_limits<float>::infinity());
    std::priority_queue<Step> open;
    open.push({0, 0, first, IndexOf(first)});
    while (!open.empty()) {
        const Step step = open.top();
        open.pop();
        const int index = IndexOf(step.cell);
        // A cell may be queued several times as shorter walks to it turn up; the first to come out
        // settles it.
        if (cameFrom[index] >= 0) continue;
        cameFrom[index] = step.from;

        const Vec3 place = PlaceOf(step.cell);
        const bool offered = (step.cell - first) % stride == Int2(0) && LevelDistance(place, goal_) <= range;
        // The first cell is offered even if it does not fit, as the walker is already there.
        // Accepting it gives an empty way, which is a success, unlike nullopt.
        if (offered && (step.cell == first || Fits(step.cell, posture)) && accepts(place)) {
            std::vector<Vec3> way;
            for (int at = index; at != IndexOf(first); at = cameFrom[at]) {
                way.push_back(PlaceOf({at % size_.x, at / size_.x}));
            }
            std::ranges::reverse(way);
            return Straightened(way, posture);
        }
        for (const Int2 move : {Int2{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}}) {
            const Int2 next = step.cell + move;
            if (!IsPassable(next, posture)) continue;
            // A straight step costs 0.1 m, but 2 m through a clearance, so the walk leaves the
            // clearance soon.
            const float walked = step.walked + glm::length(Vec2(move)) * kCell * (Fits(next, posture) ? 1 : kSqueezing);
            if (walked >= shortest[IndexOf(next)]) continue;
            shortest[IndexOf(next)] = walked;
            // The level distance to the circle never exceeds what is left to walk, which A* needs
            // to find the cheapest way.
            open.push({walked + std::max(LevelDistance(PlaceOf(next), goal_) - range, 0.f), walked, next, index});
        }
    }
    return std::nullopt;
}

bool FloorMap::IsStraightWalk(Vec3 from, Vec3 to, Posture posture) const {
    // Two samples to a cell: a walk of 1 m is tested every 5 cm. The ends are not tested.
    const int samples = static_cast<int>(2 * LevelDistance(from, to) / kCell);
    for (int i = 1; i < samples; ++i) {
        if (!Fits(Blend(from, to, float(i) / samples), posture)) return false;
    }
    return true;
}

std::vector<Vec3> FloorMap::Straightened(const std::vector<Vec3>& way, Posture posture) const {
    std::vector<Vec3> corners;
    for (std::size_t i = 0; i < way.size(); ++i) {
        const Vec3 last = corners.empty() ? start_ : corners.back();
        // A cell becomes a corner when the one after it is out of straight reach from the last
        // corner. The final cell is always kept.
        if (i + 1 == way.size() || !IsStraightWalk(last, way[i + 1], posture)) corners.push_back(way[i]);
    }
    return corners;
}
