#pragma once

#include <map>

#include "platform/physics/solver.h"

/// Tells components when colliders begin to touch, and when they enter and leave triggers.
class Encounters {
public:
    explicit Encounters(Colliders& colliders) : colliders_(colliders) {}

    /// After each step.
    void Report(std::vector<Solver::Touch> touches);
    /// Ends the overlaps of a collider that has just been taken out of the world.
    void ReportGone(std::uint64_t serial);

private:
    /// Two shapes' serials, the lower first.
    using Key = std::pair<std::uint64_t, std::uint64_t>;
    struct Meeting {
        Key key;
        Ref<Collider> first, second;
    };

    static Meeting MeetingOf(const PlacedShape& a, const PlacedShape& b);
    std::vector<Meeting> NewTouches(std::vector<Solver::Touch> touches);
    std::vector<Meeting> EndedOverlaps() const;
    std::vector<Meeting> NewOverlaps(const std::vector<PlacedShape*>& changed) const;
    void End(const std::vector<Meeting>& overlaps);

    Colliders& colliders_;
    std::vector<Key> touching_;  ///< Sorted.
    std::map<Key, Meeting> overlaps_;
};
