/*
 * Gathers the frame's lighting and drawable meshes, and answers which of them a camera can make
 * out. The Stage constructor turns each running view with a usable mesh into a Prop, noting its
 * world bounds and room. Prop::IsInSightOf later tests those stored bounds against a camera. Props
 * point to views and rooms without owning them, so both must outlive the Stage.
 */
#include "platform/drawing/stage.h"

#include "platform/drawing/quality.h"

namespace Drawing {

namespace {

// Strict on each axis, so boxes that merely touch don't overlap: 0 to 4 and 4 to 8 share a face
// but no space.
bool Overlap(const Bounds& a, const Bounds& b) {
    return glm::all(glm::lessThan(a.min, b.max)) && glm::all(glm::lessThan(b.min, a.max));
}

bool Encloses(const Bounds& outer, const Bounds& inner) {
    return glm::all(glm::lessThanEqual(outer.min, inner.min)) && glm::all(glm::lessThanEqual(inner.max, outer.max));
}

// Where several rooms overlap the bounds, the last one replaces the earlier. Both fields are set
// together, so `indoors` speaks of the room that is kept.
Prop PropOf(const MeshView& view) {
    Prop prop{&view, view.WorldBounds()};
    for (const Ref<Room>& room : Room::Running()) {
        if (!Overlap(room->Box(), prop.bounds)) continue;
        prop.room = room;
        prop.indoors = Encloses(room->Box(), prop.bounds);
    }
    return prop;
}

}  // namespace

// Clamping gives the nearest point of the box: for bounds from 0 to 2, the point (5, 1, 1) is
// clamped to (2, 1, 1), 3 away.
float DistanceTo(const Bounds& bounds, Vec3 point) {
    return glm::distance(point, glm::clamp(point, bounds.min, bounds.max));
}

// Two limits apply, both loosened or tightened by the quality level: the distance, where a
// drawDistance of 40 with a reach of .5 ends at 20, and the share of the view that the box's
// diagonal takes up.
bool Prop::IsInSightOf(const Camera& camera) const {
    if (!camera.Shows(view->Owner())) return false;
    const QualityLevel& quality = CurrentQuality();
    const float distance = DistanceTo(bounds, camera.Owner().Position());
    return distance <= view->drawDistance * quality.reach &&
           camera.ShareOfView(glm::length(bounds.Size()), distance) >= quality.leastShare;
}

// The lighting is a copy of the first one running, or a default one if there is none.
Stage::Stage() : lighting(Lighting::Running().empty() ? Lighting() : *Lighting::Running().front()) {
    for (const Ref<MeshView>& view : MeshView::Running()) {
        if (view->mesh && !view->mesh->bounds.IsEmpty()) props.push_back(PropOf(*view));
    }
}

}  // namespace Drawing
