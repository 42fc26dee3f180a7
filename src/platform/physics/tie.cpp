/*
 * Holds a body to a partner by a Bullet constraint that stays in the world as long as the Tie
 * lives. Prepare must run before each step to renew frames and limits; Bullet then calls getInfo2
 * while solving, where the corrections are capped.
 */
#include "platform/physics/tie.h"

namespace {

constexpr double kReelingSpeed = 0.8;    ///< m/s at which the first gap closes.
constexpr double kFastestCatchUp = 8;    ///< m/s or rad/s at which any later error is corrected.
constexpr double kStrongestPull = 40;    ///< m/s² that a kinematic partner can give the body.
constexpr double kNoticeableGap = 0.01;  ///< m

}  // namespace

// A kinematic partner is only a place to be drawn to: its speed is uneven, as frames and steps do not keep time.
Tie::Tie(const Joint& joint, Mover& own, Mover& partner, btDynamicsWorld& world)
    : btGeneric6DofSpring2Constraint(partner.IsDynamic() ? partner.Solid() : getFixedBody(), own.Solid(),
                                     btTransform::getIdentity(), btTransform::getIdentity(), RO_ZXY),
      joint_(joint),
      own_(own),
      partner_(partner),
      world_(world),
      partnerDynamic_(partner.IsDynamic()) {
    const btTransform anchor = own_.Solid().getWorldTransform() * OwnFrame();
    // Set before slack_, because PartnerFrame uses it when holdAsTied is set; the gap then starts
    // at nothing.
    heldPose_ = PartnerPose().inverseTimes(anchor);
    slack_ = anchor.getOrigin() - PartnerFrame().getOrigin();
    world_.addConstraint(this);
    own_.Wake();
    partner_.Wake();
}

// What the joint held up must wake to fall, so both movers have to outlive the tie.
Tie::~Tie() {
    world_.removeConstraint(this);
    own_.Wake();
    partner_.Wake();
}

// The constraint's first body is chosen at construction, so a partner that turns kinematic or
// dynamic needs a new tie.
bool Tie::Joins(const Mover* own, const Mover* partner) const {
    return own == &own_ && partner == &partner_ && own_.IsDynamic() && partner_.IsDynamic() == partnerDynamic_;
}

btTransform Tie::OwnFrame() const { return own_.FromObject() * Shift(ToBullet(joint_.anchor * own_.Owner().Scale())); }

btTransform Tie::PartnerPose() const { return PoseOf(partner_.Owner()); }

btTransform Tie::PartnerFrame() const {
    if (joint_.holdAsTied) return PartnerPose() * heldPose_;
    return PartnerPose() * Shift(ToBullet(joint_.partnerAnchor * partner_.Owner().Scale()));
}

void Tie::Prepare() {
    const double slack = slack_.length(), reeled = kReelingSpeed * kStepTime;
    // If 2 cm are reeled in per step, a gap of 10 cm is scaled by 1 - 2 / 10 = 0.8, to 8 cm. A gap
    // of zero takes the other branch and is never divided by.
    slack_ *= slack > reeled ? 1 - reeled / slack : 0;
    const btTransform target = Shift(slack_) * PartnerFrame();
    setFrames(getRigidBodyA().getWorldTransform().inverseTimes(target), OwnFrame());
    SetFreedoms();

    const bool apart = target.getOrigin().distance(getCalculatedTransformB().getOrigin()) > kNoticeableGap;
    // The exchange stands first so that freedoms_ is updated whatever the other conditions say.
    if (std::exchange(freedoms_, joint_.freedoms) != joint_.freedoms || slack > 0 || apart) own_.Wake();
}

void Tie::SetFreedoms() {
    const auto& [moveX, moveY, moveZ, turnX, turnY, turnZ] = joint_.freedoms;
    int axis = 0;
    for (const Freedom freedom : {moveX, moveY, moveZ, turnX, turnY, turnZ}) {
        // Made positive, since Bullet takes a lower limit above the upper one as free. Axes 3 to 5
        // are turns, in radians.
        const double limit = std::abs(axis < 3 ? joint_.moveLimit : glm::radians(joint_.turnLimit));
        if (freedom == Freedom::Free) setLimit(axis, 1, -1);
        if (freedom == Freedom::Limited) setLimit(axis, -limit, limit);
        if (freedom == Freedom::Locked) setLimit(axis, 0, 0);
        ++axis;
    }
}

void Tie::getInfo2(btConstraintInfo2* rows) {
    btConstraintInfo1 count;
    getInfo1(&count);
    btGeneric6DofSpring2Constraint::getInfo2(rows);
    // An impulse, as Bullet's row limits are: for 2 kg, 80 N times the step time.
    const double strongest = partnerDynamic_ ? SIMD_INFINITY : kStrongestPull * own_.Solid().getMass() * kStepTime;
    for (int row = 0; row < count.m_numConstraintRows; ++row) {
        const int at = row * rows->rowskip;
        btClamp(rows->m_constraintError[at], -kFastestCatchUp, kFastestCatchUp);
        btClamp(rows->m_lowerLimit[at], -strongest, strongest);
        btClamp(rows->m_upperLimit[at], -strongest, strongest);
    }
}
