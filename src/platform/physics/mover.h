#pragma once

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btDynamicsWorld.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "platform/physics/colliders.h"

inline constexpr double kFriction = 0.8;  ///< Of each side; the two are multiplied.

/// The nearest running body on or above an object, or none.
RigidBody* RunningBodyAbove(const Object& object);

/// A running RigidBody as the solver has it. Bullet's frame sits at the centre of mass, the object's at its origin.
class Mover {
public:
    using BarrierFinder = std::function<std::optional<RayHit>(const Ray&, float reach)>;

    static Mover* Of(const RigidBody* body) { return body ? body->mover_.value : nullptr; }
    static Mover* Of(const btCollisionObject& solid);

    Mover(RigidBody& body, btDynamicsWorld& world);
    ~Mover();
    Mover(const Mover&) = delete;
    Mover& operator=(const Mover&) = delete;

    RigidBody& Body() const { return body_; }
    Object& Owner() const { return body_.Owner(); }
    btRigidBody& Solid() { return solid_; }
    bool IsDynamic() const { return !kinematic_; }
    bool IsAsleep() const { return IsDynamic() && !solid_.isActive(); }
    void Wake();
    /// The space that it rests in or may rest on; empty for a kinematic body without solid colliders.
    Bounds Surroundings() const;
    /// From the object's frame to Bullet's.
    btTransform FromObject() const { return Shift(-centre_); }

    /// Metres beyond its colliders from which it can be held up, by wheels.
    float standOff = 0;

    // Its colliders

    /// Adds a part, or takes note of its new pose or geometry.
    void Include(PlacedShape& shape);
    void Exclude(const PlacedShape& shape);
    /// The part that a contact's child index names, or none.
    const PlacedShape* PartAt(int index) const;
    std::vector<const PlacedShape*> Parts() const;

    // A step, in order

    /// Takes over what was done to the component and its object. Tells whether other bodies may feel it.
    bool Prepare();
    /// Whether it has just begun to fall or collide in a new way.
    bool IsFresh() const { return fresh_; }
    /// Takes over the solver's result. `findBarrier` casts a ray at what stands still and would stop this body.
    void Conclude(const BarrierFinder& findBarrier);
    /// Poses the object, `share` of the way through the last step.
    void Pose(float share);
    /// The object was moved; `bySolver` when Pose did it, to this body or one above.
    void NoteMoved(bool bySolver) { (bySolver ? displaced_ : placedByHand_) = true; }

private:
    struct Part {
        const PlacedShape* shape;
        std::shared_ptr<Geometry> geometry;
        btTransform pose;  ///< In the object's frame.
    };
    struct Placement {
        Vec3 position = kZero;
        Quat rotation = kNoRotation;

        bool operator==(const Placement&) const = default;
    };
    /// The fields of the body that call for a rebuild when they change.
    struct Build {
        float mass = 0;
        bool kinematic = false;
        Frozen frozen = Frozen::Nothing;
        std::optional<Vec3> centreOfMass, inertiaBox;

        bool operator==(const Build&) const = default;
    };

    void Rebuild();
    void Weigh();
    btTransform ChildPose(const Part& part) const;
    void Teleport();
    void FollowObject();
    void ApplyMotion();
    void StopAtThinThings(const BarrierFinder& findBarrier);

    RigidBody& body_;
    btDynamicsWorld& world_;
    std::vector<Part> parts_;
    /// Keeps the shapes that `solid_` points to until it is rebuilt.
    std::vector<std::shared_ptr<Geometry>> built_;
    std::unique_ptr<btCompoundShape> compound_;
    btRigidBody solid_{0, nullptr, nullptr};
    Build build_;
    btVector3 centre_{0, 0, 0};  ///< Of mass, in the object's frame.
    float core_ = 0;             ///< The radius of a ball around that centre that lies well inside the body.

    Placement before_, after_;  ///< The object's, around the last step.
    btVector3 centreBefore_{0, 0, 0};
    bool kinematic_ = true, outdated_ = true, partMoved_ = false, fresh_ = false;
    bool placedByHand_ = true, displaced_ = false;
};
