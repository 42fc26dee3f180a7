/*
 * Turns the solver's touches and the overlaps with triggers into calls on components. Report
 * compares the present state with what it remembers: `touching_` holds the sorted keys of the last
 * touches, and `overlaps_` the pairs whose beginning has been told and whose end has not.
 * ReportGone ends the overlaps of a single shape.
 */
#include "platform/physics/encounters.h"

namespace {

using News = void (Component::*)(Collider&);

bool Overlap(const PlacedShape& a, const PlacedShape& b) {
    const bool watched = (a.trigger || b.trigger) && (a.body || b.body || a.walker || b.walker);
    // Two shapes without any body must not pass for parts of the same one, hence the first test.
    const bool sameBody = a.body && a.body.Get() == b.body.Get();
    return watched && !sameBody && &a != &b && a.IsCloserThan(0, b);
}

/// Tells the collider's object, and its body's. A hidden trigger hears too, or it would miss its last exit.
void Tell(Collider& collider, News news, Collider& other) {
    std::vector<Component*> listeners = collider.Owner().GetAll<Component>();
    // A body on the collider's own object is already among the listeners and would otherwise hear
    // twice.
    if (const RigidBody* body = collider.Body(); body && &body->Owner() != &collider.Owner()) {
        std::ranges::copy(body->Owner().GetAll<Component>(), std::back_inserter(listeners));
    }
    for (Component* listener : listeners) {
        // Asked just before each call, since an earlier listener may have ended a later one.
        if (listener->IsAlive()) (listener->*news)(other);
    }
}

void TellBoth(Collider& first, News news, Collider& second) {
    Tell(first, news, second);
    Tell(second, news, first);
}

}  // namespace

Encounters::Meeting Encounters::MeetingOf(const PlacedShape& a, const PlacedShape& b) {
    // Puts the lower serial first, so that a pair has one key whichever way it is found: 9 and 4
    // give (4, 9). The serials must differ, or the call would never return.
    return a.serial < b.serial ? Meeting{{a.serial, b.serial}, a.collider, b.collider} : MeetingOf(b, a);
}

// Everything is found before anyone is told, since a listener may change the world.
void Encounters::Report(std::vector<Solver::Touch> touches) {
    const std::vector<Meeting> collisions = NewTouches(std::move(touches));
    // TakeChanges also brings the shapes up to date, which EndedOverlaps relies on and does not do
    // itself.
    const std::vector<Meeting> entries = NewOverlaps(colliders_.TakeChanges(PlacedShape::kOverlaps));
    End(EndedOverlaps());

    const auto stillThere = [](const Meeting& meeting) {
        const PlacedShape *first = Colliders::ShapeOf(*meeting.first), *second = Colliders::ShapeOf(*meeting.second);
        // Comparing serials also catches a collider that a listener removed and added again.
        return first && second && Key(first->serial, second->serial) == meeting.key;
    };
    for (const Meeting& entry : entries) {
        // If both shapes changed, their pair is listed twice; emplace accepts only the first.
        if (stillThere(entry) && overlaps_.emplace(entry.key, entry).second) {
            TellBoth(*entry.first, &Component::OnOverlapBegan, *entry.second);
        }
    }
    for (const Meeting& collision : collisions) {
        if (stillThere(collision)) TellBoth(*collision.first, &Component::OnCollisionBegan, *collision.second);
    }
}

void Encounters::ReportGone(std::uint64_t serial) {
    // Collected first, because End erases from the map that is being walked here.
    std::vector<Meeting> ended;
    for (const auto& [key, overlap] : overlaps_) {
        if (key.first == serial || key.second == serial) ended.push_back(overlap);
    }
    End(ended);
}

std::vector<Encounters::Meeting> Encounters::NewTouches(std::vector<Solver::Touch> touches) {
    const auto keyOf = [](const Solver::Touch& touch) { return Key(touch.first->serial, touch.second->serial); };
    std::ranges::sort(touches, {}, keyOf);
    std::vector<Meeting> begun;
    std::vector<Key> touching;
    touching.reserve(touches.size());
    for (const Solver::Touch& touch : touches) {
        // Sorting has put repeated touches of a pair side by side, so a look at the last key is
        // enough. The list stays sorted for the binary search of the next report.
        if (!touching.empty() && touching.back() == keyOf(touch)) continue;
        touching.push_back(keyOf(touch));
        if (!std::ranges::binary_search(touching_, keyOf(touch)))
            begun.push_back(MeetingOf(*touch.first, *touch.second));
    }
    // Pairs that no longer touch are forgotten here, so a later touch counts as new.
    touching_ = std::move(touching);
    return begun;
}

std::vector<Encounters::Meeting> Encounters::EndedOverlaps() const {
    std::vector<Meeting> ended;
    for (const auto& [key, overlap] : overlaps_) {
        // Both shapes are dereferenced, so the overlaps of a removed collider must have been ended
        // through ReportGone before this runs.
        if (!Overlap(*Colliders::ShapeOf(*overlap.first), *Colliders::ShapeOf(*overlap.second)))
            ended.push_back(overlap);
    }
    return ended;
}

std::vector<Encounters::Meeting> Encounters::NewOverlaps(const std::vector<PlacedShape*>& changed) const {
    std::vector<Meeting> begun;
    for (const PlacedShape* shape : changed) {
        if (!shape->geometry) continue;
        // Two solids never count as an overlap, so a solid searches only among triggers.
        const auto kinds = shape->trigger ? Colliders::Kinds::Both : Colliders::Kinds::Triggers;
        for (const PlacedShape* other : colliders_.Within(shape->bounds, kinds)) {
            if (other == shape) continue;
            const Meeting meeting = MeetingOf(*shape, *other);
            if (!overlaps_.contains(meeting.key) && Overlap(*shape, *other)) begun.push_back(meeting);
        }
    }
    return begun;
}

void Encounters::End(const std::vector<Meeting>& overlaps) {
    for (const Meeting& overlap : overlaps) {
        // Erased before anyone is told, and told only if it was still there: a listener may have
        // caused the same overlap to be ended already.
        if (overlaps_.erase(overlap.key)) TellBoth(*overlap.first, &Component::OnOverlapEnded, *overlap.second);
    }
}
