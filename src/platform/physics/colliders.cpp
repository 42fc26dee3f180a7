/*
 * Keeps one PlacedShape for each running collider, in a bounding-box tree of solids or one of
 * triggers, and answers region and ray searches from them. A change only queues the shape for its
 * readers. CatchUp empties the queue for searches, classifies outdated shapes anew and puts them
 * in their place; Within, Cast, Crossing and TakeChanges call it first. Ties and result lists are
 * ordered by serial, since the order of leaves in a tree depends on its history.
 */
#include "platform/physics/colliders.h"

#include "platform/physics/walker.h"

namespace {

constexpr float kLongestRay = 1e4f;  ///< m
constexpr float kLeeway = 0.1f;      ///< Metres that a shape may move before it is sorted into its tree anew.

/// Re-parenting rounds scales a little.
bool IsSameScale(Vec3 a, Vec3 b) { return glm::all(glm::lessThan(glm::abs(a - b), Vec3(1e-5f))); }

// Lets a lambda receive the leaves that Bullet finds; each leaf's data is the PlacedShape that
// Place put there. The using-declaration keeps the base's other Process overloads from being
// hidden.
template <class Visit>
struct LeafVisitor : btDbvt::ICollide {
    explicit LeafVisitor(Visit visitor) : visit(visitor) {}
    using btDbvt::ICollide::Process;
    void Process(const btDbvtNode* leaf) override { visit(*static_cast<PlacedShape*>(leaf->data)); }
    Visit visit;
};

btDbvtVolume VolumeOf(const Bounds& bounds) { return btDbvtVolume::FromMM(ToBullet(bounds.min), ToBullet(bounds.max)); }

}  // namespace

bool PlacedShape::IsCloserThan(float distance, const PlacedShape& other) const {
    // A negative distance must not shrink the boxes, so the rough test uses zero and only the test
    // of the pieces asks for the depth.
    const float reach = std::max(distance, 0.f);
    if (!geometry || !other.geometry || !Intersect(Grown(bounds, reach), other.bounds)) return false;
    bool closer = false;
    VisitPieces(Grown(other.bounds, reach), [&](const btConvexShape& own, const btTransform& ownPose) {
        other.VisitPieces(Grown(bounds, reach), [&](const btConvexShape& piece, const btTransform& piecePose) {
            // The visits cannot be cut short, but once one pair is close enough the costly test is
            // skipped for the rest.
            closer = closer || ::IsCloserThan(distance, own, ownPose, piece, piecePose);
        });
    });
    return closer;
}

void PlacedShape::VisitPieces(const Bounds& region,
                              const std::function<void(const btConvexShape&, const btTransform&)>& visit) const {
    // The region becomes a box around itself in the shape's own space. Turning can only enlarge
    // it, so it may let in extra pieces but misses none.
    geometry->VisitPieces(Moved(region, pose.inverse()), [&](const btConvexShape& piece, const btVector3& offset) {
        visit(piece, pose * Shift(offset));
    });
}

void Colliders::Add(Collider& collider) {
    // An unordered_map does not move its elements, so this address holds for `placed_` and the
    // tree leaf until Remove.
    PlacedShape& shape = shapes_[&collider];
    shape.collider = &collider;
    // Serials are not reused: a collider that is removed and added again counts as a new shape.
    shape.serial = nextSerial_++;
    collider.placed_.value = &shape;
    NoteChanged(shape);
}

void Colliders::Remove(Collider& collider) {
    // The collider must be placed, as its shape is dereferenced here. The leaf points to the shape
    // and has to go before it.
    Unlist(*std::exchange(collider.placed_.value, nullptr));
    shapes_.erase(&collider);
}

void Colliders::NoteMoved(PlacedShape& shape, const Object& origin) {
    Note(shape, PlacedShape::kQueries);
    Note(shape, PlacedShape::kOverlaps);
    // When the body moves along with the collider, the shape keeps its place within the body and
    // the solver need not hear of it. A change of scale is noted by Place instead.
    const bool movesWithBody = shape.body && shape.body->Owner().IsWithin(origin);
    if (!movesWithBody) Note(shape, PlacedShape::kSolver);
}

void Colliders::NoteChanged(PlacedShape& shape) {
    shape.outdated = true;
    for (const auto reader : {PlacedShape::kQueries, PlacedShape::kSolver, PlacedShape::kOverlaps}) Note(shape, reader);
}

void Colliders::NoteChangedBelow(Object& object) {
    for (const Collider* collider : object.GetAllBelow<Collider>(Search::HiddenToo)) {
        if (PlacedShape* shape = ShapeOf(*collider)) NoteChanged(*shape);
    }
}

void Colliders::Note(PlacedShape& shape, PlacedShape::Reader reader) {
    // The flag keeps a shape from being queued twice for one reader, however often it moves in
    // between.
    if (!std::exchange(shape.unread[reader], true)) changes_[reader].emplace_back(shape.collider);
}

std::vector<PlacedShape*> Colliders::Take(PlacedShape::Reader reader) {
    std::vector<PlacedShape*> changed;
    changed.reserve(changes_[reader].size());
    for (const Collider* collider : changes_[reader]) {
        PlacedShape* shape = collider ? ShapeOf(*collider) : nullptr;
        // Entries can be stale: the collider may be gone, or may have been removed and added again
        // and so be listed twice. Clearing the flag at the first entry makes the second one drop
        // out.
        if (shape && std::exchange(shape->unread[reader], false)) changed.push_back(shape);
    }
    changes_[reader].clear();
    return changed;
}

std::vector<PlacedShape*> Colliders::TakeChanges(PlacedShape::Reader reader) {
    // This has to come before Take, because Place may itself note a change for the solver. It also
    // uses up the kQueries list, so asking for that reader here gives nothing.
    CatchUp();
    return Take(reader);
}

void Colliders::CatchUp() {
    for (PlacedShape* shape : Take(PlacedShape::kQueries)) {
        if (std::exchange(shape->outdated, false)) Classify(*shape);
        Place(*shape);
    }
}

void Colliders::Classify(PlacedShape& shape) {
    const Collider& collider = *shape.collider;
    // This must precede the change of `trigger`, which selects the tree; otherwise the leaf would
    // be removed from the wrong one.
    Unlist(shape);
    shape.body = collider.Body();
    shape.trigger = collider.IsTrigger();
    shape.walker = dynamic_cast<const Walker*>(&collider) != nullptr;
    shape.carried = collider.Owner().GetAbove<Walker>() != nullptr;
    // Geometry and scale are reset together, so that Place scales anew whenever the object's scale
    // is not 1.
    shape.geometry = shape.unscaled = collider.MakeGeometry();
    shape.scale = Vec3(1);
}

void Colliders::Place(PlacedShape& shape) {
    // Classify has already taken such a shape out of its tree, so no search meets it.
    if (!shape.unscaled) return;
    const Object& object = shape.collider->Owner();
    if (!IsSameScale(shape.scale, object.Scale())) {
        shape.scale = object.Scale();
        // Scaling starts from the unscaled geometry each time, so repeated changes do not add up.
        shape.geometry = shape.unscaled->Scaled(shape.scale);
        Note(shape, PlacedShape::kSolver);
    }
    shape.pose = PoseOf(object);
    shape.bounds = Moved(shape.geometry->Extent(), shape.pose);
    btDbvtVolume volume = VolumeOf(shape.bounds);
    if (shape.leaf) {
        // Bullet leaves the tree alone while the leaf's box still contains the new one; otherwise
        // it sorts the leaf in again with a box enlarged by kLeeway.
        TreeOf(shape).update(shape.leaf, volume, kLeeway);
    } else {
        shape.leaf = TreeOf(shape).insert(volume, &shape);
        TreeOf(shape).optimizeIncremental(1);
    }
}

void Colliders::Unlist(PlacedShape& shape) {
    if (shape.leaf) TreeOf(shape).remove(std::exchange(shape.leaf, nullptr));
}

std::vector<PlacedShape*> Colliders::Within(const Bounds& region, Kinds kinds) {
    CatchUp();
    std::vector<PlacedShape*> found;
    LeafVisitor visitor([&](PlacedShape& shape) {
        // A leaf's box may be larger than the shape's bounds, so these are tested again.
        if (Intersect(shape.bounds, region)) found.push_back(&shape);
    });
    if (kinds != Kinds::Triggers) solids_.collideTV(solids_.m_root, VolumeOf(region), visitor);
    if (kinds != Kinds::Solids) triggers_.collideTV(triggers_.m_root, VolumeOf(region), visitor);
    std::ranges::sort(found, {}, &PlacedShape::serial);
    return found;
}

namespace {

RayHit HitOf(const Ray& ray, const PlacedShape& shape, const Geometry::Hit& hit) {
    const auto distance = static_cast<float>(hit.distance);
    return RayHit{shape.collider, shape.collider->Owner(), ray.origin + glm::normalize(ray.direction) * distance,
                  FromBullet(shape.pose.getBasis() * hit.normal), distance};
}

}  // namespace

std::optional<RayHit> Colliders::Cast(const Ray& ray, float reach, Kinds kinds,
                                      const std::function<bool(const PlacedShape&)>& counts) {
    // Written so that NaN is refused as well as zero and negative values.
    if (!(reach > 0) || !(glm::length(ray.direction) > 0)) return std::nullopt;
    CatchUp();
    const double length = std::min(reach, kLongestRay);
    const btVector3 origin = ToBullet(ray.origin), direction = ToBullet(ray.direction).normalized();
    const PlacedShape* nearest = nullptr;
    Geometry::Hit best;
    LeafVisitor visitor([&](const PlacedShape& shape) {
        // Multiplying by the basis from the right applies its inverse, which turns the direction
        // into the shape's space. The pose holds no scale, so distances stay in metres.
        const auto hit = shape.geometry->Cast(shape.pose.invXform(origin), direction * shape.pose.getBasis(), length);
        // At equal distances the lower serial wins: with (5, 2) in hand, a hit at (5, 7) is passed
        // over.
        if (!hit || (nearest && std::pair(best.distance, nearest->serial) < std::pair(hit->distance, shape.serial))) {
            return;
        }
        // Asked last, and only of a hit that would win. A refused shape does not hide what lies
        // behind it.
        if (!counts(shape)) return;
        nearest = &shape;
        best = *hit;
    });
    if (kinds != Kinds::Triggers) btDbvt::rayTest(solids_.m_root, origin, origin + direction * length, visitor);
    if (kinds != Kinds::Solids) btDbvt::rayTest(triggers_.m_root, origin, origin + direction * length, visitor);
    if (!nearest) return std::nullopt;
    return HitOf(ray, *nearest, best);
}

std::vector<std::pair<float, const PlacedShape*>> Colliders::Crossing(
    const Ray& ray, float reach, Kinds kinds, const std::function<bool(const PlacedShape&)>& counts) {
    std::vector<std::pair<float, const PlacedShape*>> crossed;
    if (!(reach > 0) || !(glm::length(ray.direction) > 0)) return crossed;
    CatchUp();
    const float length = std::min(reach, kLongestRay);
    const Vec3 direction = glm::normalize(ray.direction);
    LeafVisitor visitor([&](const PlacedShape& shape) {
        const std::optional<float> enters = EntryInto(shape.bounds, {ray.origin, direction}, length);
        if (enters && counts(shape)) crossed.emplace_back(*enters, &shape);
    });
    const btVector3 from = ToBullet(ray.origin), to = ToBullet(ray.origin + direction * length);
    if (kinds != Kinds::Triggers) btDbvt::rayTest(solids_.m_root, from, to, visitor);
    if (kinds != Kinds::Solids) btDbvt::rayTest(triggers_.m_root, from, to, visitor);
    std::ranges::sort(crossed, {}, [](const auto& entry) { return std::pair(entry.first, entry.second->serial); });
    return crossed;
}

// Does not catch up, so it meets the shape as it was last placed. The ray's direction must not be
// zero.
std::optional<RayHit> Colliders::CastAt(const PlacedShape& shape, const Ray& ray, float reach) {
    if (!shape.geometry) return std::nullopt;
    const btVector3 origin = ToBullet(ray.origin), direction = ToBullet(ray.direction).normalized();
    const auto hit = shape.geometry->Cast(shape.pose.invXform(origin), direction * shape.pose.getBasis(),
                                          std::min(reach, kLongestRay));
    if (!hit) return std::nullopt;
    return HitOf(ray, shape, *hit);
}

std::shared_ptr<Geometry> Colliders::GeometryOf(const MeshPtr& mesh, ColliderMesh::Fit fit) {
    // Purging waits until the map has more than doubled: if 10 entries were left, the next purge
    // comes at 21. That keeps its cost small per call.
    if (meshes_.size() > 2 * meshesAfterPurge_) {
        std::erase_if(meshes_, [](const auto& entry) { return entry.second.mesh.expired(); });
        meshesAfterPurge_ = meshes_.size();
    }
    MeshGeometry& known = meshes_[{mesh.get(), fit}];
    // True for an entry just created, and also when a new mesh has the address of one that has
    // died.
    if (known.mesh.expired()) {
        known = {mesh, fit == ColliderMesh::Fit::Convex ? Geometry::Hull(*mesh) : Geometry::Triangles(*mesh)};
    }
    return known.geometry;
}
