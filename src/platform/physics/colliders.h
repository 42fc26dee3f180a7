#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <map>
#include <unordered_map>

#include "platform/physics/geometry.h"
#include "platform/physics/rays.h"
#include "platform/physics/rigid_body.h"

/// A running collider as it stands in the world.
struct PlacedShape {
    /// Those who have yet to hear of a change.
    enum Reader { kQueries, kSolver, kOverlaps, kReaderCount };

    Collider* collider = nullptr;
    std::uint64_t serial = 0;  ///< Orders shapes alike in every run.
    std::shared_ptr<Geometry> unscaled;
    std::shared_ptr<Geometry> geometry;  ///< At `scale`; none for an empty mesh.
    Vec3 scale{1};
    btTransform pose = btTransform::getIdentity();
    Bounds bounds;

    Ref<RigidBody> body;
    bool trigger = false;
    bool walker = false;
    bool carried = false;  ///< A Walker, or below one.

    bool outdated = true;  ///< Its geometry, its body or its kind may have changed.
    std::array<bool, kReaderCount> unread{};
    btDbvtNode* leaf = nullptr;

    /// Whether the gap to `other` is less than `distance`. A negative one asks for an overlap that deep.
    bool IsCloserThan(float distance, const PlacedShape& other) const;
    /// Visits at least those of its convex pieces that reach into `region` of the world, with their world poses.
    void VisitPieces(const Bounds& region,
                     const std::function<void(const btConvexShape&, const btTransform&)>& visit) const;
};

/// All running colliders, arranged for searching. Changes are only noted; each reader catches up when it needs to.
class Colliders {
public:
    enum class Kinds { Solids, Triggers, Both };

    static PlacedShape* ShapeOf(const Collider& collider) { return collider.placed_.value; }

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void NoteMoved(PlacedShape& shape, const Object& origin);
    void NoteChanged(PlacedShape& shape);
    void NoteChangedBelow(Object& object);
    /// The shapes that changed since `reader` last asked, brought up to date.
    std::vector<PlacedShape*> TakeChanges(PlacedShape::Reader reader);

    /// The shapes whose bounds reach into `region`.
    std::vector<PlacedShape*> Within(const Bounds& region, Kinds kinds);
    std::optional<RayHit> Cast(const Ray& ray, float reach, Kinds kinds,
                               const std::function<bool(const PlacedShape&)>& counts);
    /// The shapes that `counts` accepts whose bounds the ray crosses within `reach`, with how far along the ray it
    /// enters those, nearest first.
    std::vector<std::pair<float, const PlacedShape*>> Crossing(const Ray& ray, float reach, Kinds kinds,
                                                               const std::function<bool(const PlacedShape&)>& counts);
    /// Where the ray meets that one shape.
    static std::optional<RayHit> CastAt(const PlacedShape& shape, const Ray& ray, float reach);

    /// Shared by all colliders of that mesh.
    std::shared_ptr<Geometry> GeometryOf(const MeshPtr& mesh, ColliderMesh::Fit fit);

private:
    struct MeshGeometry {
        std::weak_ptr<const Mesh> mesh;
        std::shared_ptr<Geometry> geometry;
    };

    void Note(PlacedShape& shape, PlacedShape::Reader reader);
    std::vector<PlacedShape*> Take(PlacedShape::Reader reader);
    void CatchUp();
    void Classify(PlacedShape& shape);
    void Place(PlacedShape& shape);
    void Unlist(PlacedShape& shape);
    btDbvt& TreeOf(const PlacedShape& shape) { return shape.trigger ? triggers_ : solids_; }

    std::unordered_map<const Collider*, PlacedShape> shapes_;
    std::array<Refs<Collider>, PlacedShape::kReaderCount> changes_;
    btDbvt solids_, triggers_;
    std::map<std::pair<const Mesh*, ColliderMesh::Fit>, MeshGeometry> meshes_;
    std::size_t meshesAfterPurge_ = 0;
    std::uint64_t nextSerial_ = 0;
};
