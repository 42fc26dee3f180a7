#pragma once

#include <list>

#include "platform/physics/joint.h"
#include "platform/physics/mover.h"

class Tie;

/// Bullet's world: the bodies, the static colliders and the joints.
class Solver {
public:
    /// Two solid colliders that touch, the older first.
    using Touch = std::pair<const PlacedShape*, const PlacedShape*>;

    explicit Solver(Colliders& colliders);
    ~Solver();

    void Add(RigidBody& body);
    void Remove(RigidBody& body);
    void Add(Joint& joint);
    void Remove(const Joint& joint);
    void Remove(const PlacedShape& shape);
    void NoteReparented() { sorted_ = false; }

    /// Takes over every change since the last step.
    void Prepare();
    void Solve();
    /// Poses the bodies' objects, `share` of the way through the last step.
    void Pose(float share);
    bool IsPosing() const { return posing_; }

    /// As of the last step; a pair may come more than once.
    std::vector<Touch> Touches() const;
    /// The objects whose joints tie them to a body on or below `object`.
    std::vector<const Object*> JoinedTo(const Object& object) const;

private:
    class Engine;
    /// What a solid collider is to Bullet: part of a body, or a static object.
    struct Role {
        Mover* mover = nullptr;
        std::shared_ptr<Geometry> geometry;
        std::unique_ptr<btCollisionObject> fixture;
        Bounds bounds;
        bool wasLoose = false;  ///< It has been part of a dynamic body.
    };
    struct RunningJoint {
        Joint* joint;
        std::unique_ptr<Tie> tie;
    };

    void Update(PlacedShape& shape);
    void Fix(PlacedShape& shape, Role& role);
    void Dismiss(const PlacedShape& shape, Role& role);
    void WakeIfTouching(Mover& mover, const PlacedShape& shape);
    void WakeAround(const Bounds& region, const Mover* except = nullptr);
    void ExcuseFromHeavyBodies(const PlacedShape& shape, const btCollisionObject& solid, float mass, float gap);
    void PrepareJoints();
    bool IsBarrier(const PlacedShape& shape, Mover& mover) const;

    Colliders& colliders_;
    std::unique_ptr<Engine> engine_;
    std::unordered_map<const PlacedShape*, Role> roles_;
    std::vector<std::unique_ptr<Mover>> movers_;  ///< Parents before their children, once sorted.
    std::list<RunningJoint> joints_;
    bool sorted_ = true, posing_ = false;
};
