#pragma once

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

#include "platform/physics/joint.h"
#include "platform/physics/mover.h"

/// A Joint at work between its own dynamic body and a partner. It is in the world for as long as it exists.
class Tie final : public btGeneric6DofSpring2Constraint {
public:
    Tie(const Joint& joint, Mover& own, Mover& partner, btDynamicsWorld& world);
    ~Tie() override;

    bool Joins(const Mover* own, const Mover* partner) const;
    bool Involves(const Mover& mover) const { return &mover == &own_ || &mover == &partner_; }
    /// Takes over the joint's fields and the partner's pose, before each step.
    void Prepare();

private:
    void getInfo2(btConstraintInfo2* rows) override;

    btTransform OwnFrame() const;
    btTransform PartnerPose() const;
    btTransform PartnerFrame() const;
    void SetFreedoms();

    const Joint& joint_;
    Mover &own_, &partner_;
    btDynamicsWorld& world_;
    bool partnerDynamic_;
    btTransform heldPose_;  ///< Of the own anchor when the tie was made, in the frame of the partner's object.
    btVector3 slack_;       ///< What is left of the first gap between the anchors, in the world.
    JointFreedoms freedoms_;
};
