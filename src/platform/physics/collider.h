#pragma once

#include <memory>

#include "platform/mesh.h"
#include "platform/scene.h"

class Geometry;
struct PlacedShape;
class RigidBody;

/// The space that an object takes up, while it is enabled; it follows the object's pose and scale. It is part of the
/// nearest RigidBody on or above its object. Without one it is static, though it may still be moved by hand.
class Collider : public Component {
public:
    /// A trigger stops nothing. Rays hit it, and it reports the colliders that overlap it, provided that one of the two
    /// belongs to a body or is a Walker, and that they do not belong to the same body.
    bool IsTrigger() const { return trigger_; }
    /// Answers itself: `object.Add<ColliderBox>(size).SetTrigger(true)`. It clears `fencesWalkers`.
    Collider& SetTrigger(bool trigger);
    /// A trigger that keeps Walkers out nonetheless, as a solid would: for a moving part that must not shove its body.
    bool fencesWalkers = false;

    RigidBody* Body() const;
    /// Along the world's axes; also while it is disabled.
    Bounds WorldBounds() const;

protected:
    /// The shape in the object's own space; none if there is nothing to collide with.
    virtual std::shared_ptr<Geometry> MakeGeometry() const = 0;
    /// Call it when MakeGeometry would answer something else.
    void Reshape();

    void OnRunningBegan() override;
    void OnRunningEnded() override;
    void OnMoved(const Object& origin) override;
    void OnReparented() override;

private:
    friend class Colliders;

    bool trigger_ = false;
    Uncloned<PlacedShape*> placed_;
};

class ColliderBox : public Collider {
public:
    explicit ColliderBox(Vec3 size = Vec3(1), Vec3 centre = kZero) : size_(size), centre_(centre) {}
    explicit ColliderBox(const Bounds& bounds) : ColliderBox(bounds.Size(), bounds.Centre()) {}

private:
    std::shared_ptr<Geometry> MakeGeometry() const override;

    Vec3 size_, centre_;
};

/// Stands along its object's Y. Under an uneven scale it stays round, by the larger of X and Z.
class ColliderCapsule : public Collider {
public:
    /// `height` is from tip to tip.
    explicit ColliderCapsule(float radius = 0.5f, float height = 2, Vec3 centre = kZero)
        : radius_(radius), height_(height), centre_(centre) {}

    float Radius() const { return radius_; }
    float Height() const { return height_; }
    Vec3 Centre() const { return centre_; }
    /// About its centre.
    void SetHeight(float height);

private:
    std::shared_ptr<Geometry> MakeGeometry() const override;

    float radius_, height_;
    Vec3 centre_;
};

class ColliderSphere : public ColliderCapsule {
public:
    explicit ColliderSphere(float radius = 0.5f, Vec3 centre = kZero) : ColliderCapsule(radius, 0, centre) {}
};

class ColliderMesh : public Collider {
public:
    enum class Fit {
        Convex,     ///< A simplified hull around the mesh, made once for each mesh.
        Triangles,  ///< The triangles themselves, from both sides: for scenery. On a body it counts as Convex.
    };

    /// Without a mesh it takes the one that its object's MeshView shows.
    explicit ColliderMesh(MeshPtr mesh = nullptr, Fit fit = Fit::Convex) : mesh_(std::move(mesh)), fit_(fit) {}

    bool IsConvex() const { return fit_ == Fit::Convex; }

private:
    std::shared_ptr<Geometry> MakeGeometry() const override;

    MeshPtr mesh_;
    Fit fit_;
};
