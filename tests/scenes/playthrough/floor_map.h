#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/physics.h"

/// Where on the level ground a walker fits, read from the solid colliders as they stand at one moment.
class FloorMap {
public:
    enum class Posture : std::uint8_t { Crouched = 1, Standing = 2 };

    /// Covers the walker's position, `goal`, and the ground well around both.
    FloorMap(const Walker& walker, Vec3 goal);

    bool Fits(Vec3 place, Posture posture) const { return Fits(CellAt(place), posture); }
    /// The corners of a short walk to a place that `accepts` takes, or none if there is no such place. The places are
    /// offered a stride apart, and only within `range` metres of the goal.
    std::optional<std::vector<Vec3>> FindWay(Posture posture, float range,
                                             const std::function<bool(Vec3)>& accepts) const;

private:
    Int2 CellAt(Vec3 place) const;
    Vec3 PlaceOf(Int2 cell) const;
    int IndexOf(Int2 cell) const { return cell.y * size_.x + cell.x; }
    bool Fits(Int2 cell, Posture posture) const;
    /// Offering places `stride` cells apart.
    std::optional<std::vector<Vec3>> FindWay(Posture posture, float range, const std::function<bool(Vec3)>& accepts,
                                             int stride) const;
    bool IsPassable(Int2 cell, Posture posture) const;
    bool IsStraightWalk(Vec3 from, Vec3 to, Posture posture) const;
    std::vector<Vec3> Straightened(const std::vector<Vec3>& way, Posture posture) const;

    void Add(const Collider& obstacle);
    void Block(const Bounds& bounds);

    Vec3 start_, goal_;
    Vec3 corner_;  ///< The place of cell (0, 0).
    Int2 size_;
    /// For each cell, the tallest Posture that fits there, or 0.
    std::vector<std::uint8_t> room_;
};

/// The distance as seen from above.
inline float LevelDistance(Vec3 a, Vec3 b) { return glm::length(Vec2(a.x - b.x, a.z - b.z)); }
/// As seen from above, how far `place` lies outside the box: 0 over or under it.
inline float LevelDistance(Vec3 place, const Bounds& box) {
    return LevelDistance(place, glm::clamp(place, box.min, box.max));
}
/// Whether the point is in the box by more than `margin` on every side.
inline bool DeepIn(const Bounds& box, Vec3 point, float margin) {
    return glm::all(glm::greaterThan(point, box.min + margin)) && glm::all(glm::lessThan(point, box.max - margin));
}
