#pragma once

#include <BulletCollision/CollisionShapes/btConvexShape.h>

#include <functional>
#include <memory>
#include <optional>

#include "platform/mesh.h"
#include "platform/physics/bullet.h"

/// A shape in its own space, which colliders may share.
class Geometry {
public:
    struct Hit {
        double distance = 0;
        btVector3 normal;
    };
    /// Takes a convex piece, and where its origin lies.
    using PieceVisitor = std::function<void(const btConvexShape&, const btVector3&)>;

    static std::shared_ptr<Geometry> Box(Vec3 size, Vec3 centre);
    static std::shared_ptr<Geometry> Capsule(float radius, float height, Vec3 centre);
    /// These two answer none for a mesh that holds nothing to collide with.
    static std::shared_ptr<Geometry> Hull(const Mesh& mesh);
    static std::shared_ptr<Geometry> Triangles(const Mesh& mesh);

    virtual ~Geometry() = default;

    const Bounds& Extent() const { return extent_; }
    /// For the solver; it belongs at Offset().
    btCollisionShape& Shape() const;
    const btVector3& Offset() const { return offset_; }

    virtual std::shared_ptr<Geometry> Scaled(Vec3 scale) const = 0;
    /// Where a ray from outside first meets it.
    virtual std::optional<Hit> Cast(const btVector3& origin, const btVector3& direction, double reach) const = 0;
    /// Visits at least those of its convex pieces that reach into `region`. A triangle lasts only for the visit.
    virtual void VisitPieces(const Bounds& region, const PieceVisitor& visit) const;

protected:
    virtual std::shared_ptr<btCollisionShape> MakeShape() const = 0;

    Bounds extent_;
    btVector3 offset_{0, 0, 0};

private:
    mutable std::shared_ptr<btCollisionShape> shape_;
};

/// How two convex shapes stand to each other.
struct Gap {
    double distance = 0;  ///< Negative when they overlap.
    btVector3 normal;     ///< From the second toward the first.
    btVector3 point;      ///< On the second.
};

Gap MeasureGap(const btConvexShape& a, const btTransform& poseA, const btConvexShape& b, const btTransform& poseB);
/// Whether the gap is less than `distance`. Much quicker than measuring a deep overlap, unless `distance` is negative.
bool IsCloserThan(double distance, const btConvexShape& a, const btTransform& poseA, const btConvexShape& b,
                  const btTransform& poseB);
