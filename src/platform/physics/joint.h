#pragma once

#include "platform/physics/rigid_body.h"

enum class Freedom { Locked, Limited, Free };

/// What a joint allows along and about each of the connected body's axes. `JointFreedoms{}` allows everything.
struct JointFreedoms {
    Freedom moveX = Freedom::Free, moveY = Freedom::Free, moveZ = Freedom::Free;
    Freedom turnX = Freedom::Free, turnY = Freedom::Free, turnZ = Freedom::Free;

    bool operator==(const JointFreedoms&) const = default;
};

/// A spring with a damper, and the position that it draws toward.
struct Spring {
    float spring = 0;  ///< N/m
    float damper = 0;  ///< N·s/m
    float targetPosition = 0;
};

/// Ties the body of its object to another. Changes to the fields count from the next step. Anchors that lie apart when
/// the tie is made are drawn together gently, and a kinematic partner, however it jumps about, pulls with a bounded
/// force. The two bodies still collide.
class Joint : public Component {
public:
    Ref<RigidBody> partnerBody;  ///< Without one, the joint holds nothing.
    Vec3 anchor = kZero;         ///< Local to this object.
    Vec3 partnerAnchor = kZero;  ///< Local to the connected body's object.
    /// Ignores `partnerAnchor`, and holds the two bodies as they stand when the tie is made.
    bool holdAsTied = true;
    JointFreedoms freedoms;
    float moveLimit = 0;   ///< Metres either way, where a move is Limited.
    float turnLimit = 30;  ///< Degrees either way, where a turn is Limited.

private:
    void OnRunningBegan() override;
    void OnRunningEnded() override;
};
