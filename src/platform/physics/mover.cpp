/*
 * Keeps a Bullet body and its object in step. Before a step, Prepare takes in the component's
 * fields, rebuilds or places the solid where flags call for it, and hands it speeds and forces.
 * After the step, Conclude reads back where the solid went, and Pose blends the object between
 * `before_` and `after_`. A kinematic body runs the other way, with the object leading. Changed
 * parts set flags, and at most shift a child, until the next Prepare.
 */
#include "platform/physics/mover.h"

namespace {

constexpr float kLightest = 0.001f;           ///< kg
constexpr float kSmallestInertiaBox = 0.08f;  ///< m; slimmer things would spin too readily to settle.
constexpr double kRestingSpeed = 0.02;        ///< m/s
constexpr double kRestingSpin = 0.05;         ///< rad/s
/// Metres in one step, beyond which a kinematic body has been put somewhere rather than moved there.
constexpr double kLongestStride = 0.5;

/// 1 on each axis that is free, 0 on the others. `first` is the flag of the X axis.
btVector3 FreeAxes(Frozen frozen, Frozen first) {
    // The flags for Y and Z must be the next two bits after `first`.
    const auto free = [&](int axis) { return static_cast<int>(frozen) & static_cast<int>(first) << axis ? 0. : 1.; };
    return {free(0), free(1), free(2)};
}

}  // namespace

RigidBody* RunningBodyAbove(const Object& object) {
    RigidBody* body = object.GetAbove<RigidBody>();
    if (!body || Mover::Of(body)) return body;
    // A body without a mover is passed over, and the search goes on from its owner's parent.
    return body->Owner().Parent() ? RunningBodyAbove(*body->Owner().Parent()) : nullptr;
}

Mover* Mover::Of(const btCollisionObject& solid) {
    return btRigidBody::upcast(&solid) ? static_cast<Mover*>(solid.getUserPointer()) : nullptr;
}

// Does not yet put the solid into the world; Rebuild does that. Body and world must outlive the
// mover, whose destructor uses both.
Mover::Mover(RigidBody& body, btDynamicsWorld& world) : body_(body), world_(world) {
    body_.mover_.value = this;
    solid_.setUserPointer(this);
    solid_.setFriction(kFriction);
    solid_.setSleepingThresholds(kRestingSpeed, kRestingSpin);
}

Mover::~Mover() {
    if (solid_.isInWorld()) world_.removeRigidBody(&solid_);
    body_.mover_.value = nullptr;
}

void Mover::Wake() {
    if (IsDynamic()) solid_.activate();
}

Bounds Mover::Surroundings() const {
    if (!solid_.isInWorld()) return {};
    const btBroadphaseProxy& proxy = *solid_.getBroadphaseProxy();
    return Grown({FromBullet(proxy.m_aabbMin), FromBullet(proxy.m_aabbMax)}, standOff);
}

void Mover::Include(PlacedShape& shape) {
    const Part part{&shape, shape.geometry, PoseOf(Owner()).inverseTimes(shape.pose * Shift(shape.geometry->Offset()))};
    const auto known = std::ranges::find(parts_, &shape, &Part::shape);
    if (known == parts_.end()) {
        parts_.push_back(part);
        outdated_ = true;
        return;
    }
    // Without a compound there is no child to shift, so a moved part then calls for a rebuild.
    outdated_ = outdated_ || known->geometry != part.geometry || !compound_;
    *known = part;
    partMoved_ = true;
    // Child indices match `parts_` only while nothing is outdated. Prepare recomputes the bounds
    // once for all shifts, hence `false`.
    if (!outdated_) compound_->updateChildTransform(static_cast<int>(known - parts_.begin()), ChildPose(part), false);
}

void Mover::Exclude(const PlacedShape& shape) {
    std::erase_if(parts_, [&](const Part& part) { return part.shape == &shape; });
    outdated_ = true;
}

const PlacedShape* Mover::PartAt(int index) const {
    // Without a compound the solid has one shape, so any index means the first part. With one, a
    // negative index turns huge in the cast and yields null.
    const auto at = static_cast<std::size_t>(compound_ ? index : 0);
    return at < parts_.size() ? parts_[at].shape : nullptr;
}

std::vector<const PlacedShape*> Mover::Parts() const {
    std::vector<const PlacedShape*> shapes;
    for (const Part& part : parts_) shapes.push_back(part.shape);
    return shapes;
}

bool Mover::Prepare() {
    // Bullet takes mass 0 for an immovable body, hence the minimum.
    const Build build{std::max(kLightest, body_.mass), body_.kinematic, body_.frozen, body_.centreOfMass,
                      body_.inertiaBox};
    const bool refitted = std::exchange(build_, build) != build;
    const bool switched = std::exchange(kinematic_, build.kinematic) != build.kinematic;
    // The exchange stands first so that the flag is cleared even when `refitted` already decides.
    const bool rebuilt = std::exchange(outdated_, false) || refitted;
    const bool placed = std::exchange(placedByHand_, false) || switched;
    const bool partMoved = std::exchange(partMoved_, false);
    const bool wasThere = solid_.isInWorld() && !switched;
    fresh_ = IsDynamic() && (rebuilt || placed);

    // Must precede Rebuild, which derives the object's pose from the solid.
    if (IsDynamic() ? placed : !wasThere) Teleport();
    if (rebuilt) {
        Rebuild();
    } else if (partMoved && compound_) {
        compound_->recalculateLocalAabb();
    }

    if (IsDynamic()) {
        if (refitted || placed || body_.motion_.value.disturbed) Wake();
        ApplyMotion();
    } else {
        FollowObject();
    }
    // Forces last one step. Conclude fills in the speeds again, except for a sleeping body.
    body_.motion_.value = {};

    const bool felt = solid_.isInWorld() && (rebuilt || partMoved || (IsDynamic() ? placed : before_ != after_));
    if (felt) world_.updateSingleAabb(&solid_);
    // Taken after all placing, so that Conclude measures only what the step itself did.
    centreBefore_ = solid_.getWorldTransform().getOrigin();
    return felt;
}

btTransform Mover::ChildPose(const Part& part) const { return FromObject() * part.pose; }

void Mover::Rebuild() {
    // Read before Weigh changes `centre_`, on which FromObject() depends.
    const btTransform objectPose = solid_.getWorldTransform() * FromObject();
    const bool asleep = solid_.isInWorld() && !solid_.isKinematicObject() && IsAsleep();
    if (solid_.isInWorld()) world_.removeRigidBody(&solid_);
    Weigh();

    compound_.reset();
    built_.clear();
    for (const Part& part : parts_) built_.push_back(part.geometry);
    const auto isCentred = [&](const Part& part) {
        const btTransform pose = ChildPose(part);
        return pose.getOrigin().length() < 1e-5 && pose.getRotation().getAngleShortestPath() < 1e-5;
    };
    if (parts_.size() != 1 || !isCentred(parts_.front())) {
        compound_ = std::make_unique<btCompoundShape>();
        for (const Part& part : parts_) compound_->addChildShape(ChildPose(part), &part.geometry->Shape());
    }
    solid_.setCollisionShape(compound_ ? compound_.get() : &parts_.front().geometry->Shape());
    // Follows Weigh because setMassProps marks a massless body static, and this overwrites that
    // mark.
    solid_.setCollisionFlags(IsDynamic() ? 0 : btCollisionObject::CF_KINEMATIC_OBJECT);
    solid_.setCenterOfMassTransform(objectPose * Shift(centre_));

    // Bullet picks gravity and collision group on adding, so mass and flags are settled first.
    if (IsDynamic() || !parts_.empty()) world_.addRigidBody(&solid_);
    solid_.forceActivationState(asleep ? ISLAND_SLEEPING : ACTIVE_TAG);
}

void Mover::Weigh() {
    Bounds bounds;
    for (const Part& part : parts_) {
        // Extent() already counts the offset that `part.pose` contains, so one of the two is taken
        // out.
        bounds.Include(Moved(part.geometry->Extent(), part.pose * Shift(-part.geometry->Offset())));
    }
    const Vec3 centre = build_.centreOfMass.value_or(bounds.Centre());
    const Vec3 inside = bounds.IsEmpty() ? kZero : glm::min(centre - bounds.min, bounds.max - centre);
    centre_ = ToBullet(centre);
    // Radius of a ball about the centre that stays within the bounds: a centred 1 x 2 x 1 box
    // gives 0.8 * 0.5 = 0.4. A centre outside the bounds gives a negative figure, raised to 1 mm.
    core_ = std::max(0.8f * std::min({inside.x, inside.y, inside.z}), 0.001f);

    const Vec3 box = glm::max(build_.inertiaBox.value_or(bounds.Size()), kSmallestInertiaBox), square = box * box;
    const float mass = IsDynamic() ? build_.mass : 0;
    solid_.setLinearFactor(FreeAxes(build_.frozen, Frozen::MoveX));
    solid_.setAngularFactor(FreeAxes(build_.frozen, Frozen::TurnX));
    // Inertia of a solid box: 12 kg at 1 x 2 x 1 m gives 5, 2 and 5.
    solid_.setMassProps(mass,
                        ToBullet(Vec3(square.y + square.z, square.x + square.z, square.x + square.y) * mass / 12.f));
}

void Mover::Teleport() {
    before_ = after_ = {Owner().Position(), Owner().Rotation()};
    solid_.setCenterOfMassTransform(PoseOf(Owner()) * Shift(centre_));
}

// It stays where it was during the step, but with the speed that takes it to the object, so that it carries its load.
void Mover::FollowObject() {
    before_ = std::exchange(after_, {Owner().Position(), Owner().Rotation()});
    btVector3 velocity(0, 0, 0), spin(0, 0, 0);
    // So long a jump is made at once and without speed, lest it fling what it touches.
    if (glm::distance(before_.position, after_.position) > kLongestStride) {
        solid_.setCenterOfMassTransform(PoseOf(Owner()) * Shift(centre_));
    } else if (before_ != after_) {
        btTransformUtil::calculateVelocity(solid_.getWorldTransform(), PoseOf(Owner()) * Shift(centre_), kStepTime,
                                           velocity, spin);
    }
    solid_.setLinearVelocity(velocity);
    solid_.setAngularVelocity(spin);
    // In Bullet an awake kinematic body wakes what touches it, so one that stands still must sleep
    // for its load to rest.
    solid_.forceActivationState(before_ != after_ ? ACTIVE_TAG : ISLAND_SLEEPING);
}

void Mover::ApplyMotion() {
    const RigidBody::Motion& motion = body_.motion_.value;
    solid_.setDamping(body_.damping, body_.spinDamping);
    solid_.setLinearVelocity(ToBullet(motion.velocity) * solid_.getLinearFactor());
    solid_.setAngularVelocity(ToBullet(motion.spin) * solid_.getAngularFactor());
    if (!motion.disturbed) return;
    const btVector3 lever = solid_.getWorldTransform().getBasis() * centre_;
    solid_.applyCentralForce(ToBullet(motion.force));
    // Shifts the moment of `placedForce` from the object's origin to the centre of mass, so that a
    // force through that centre causes no turn.
    solid_.applyTorque(ToBullet(motion.torque) - lever.cross(ToBullet(motion.placedForce)));
}

void Mover::Conclude(const BarrierFinder& findBarrier) {
    if (!IsDynamic()) {
        if (before_ == after_) return;
        solid_.setCenterOfMassTransform(PoseOf(Owner()) * Shift(centre_));
        if (solid_.isInWorld()) world_.updateSingleAabb(&solid_);
        return;
    }
    before_ = after_;
    if (IsAsleep()) return;

    // Being pressed out of an overlap moves a body without giving it speed.
    const double stride = centreBefore_.distance(solid_.getWorldTransform().getOrigin());
    // Waking also restarts Bullet's resting clock, so that the body does not fall asleep halfway
    // out.
    if (stride > kRestingSpeed * kStepTime) Wake();
    if (stride > core_ / 4 && body_.collisionMode == CollisionMode::Continuous) StopAtThinThings(findBarrier);

    const btTransform pose = solid_.getWorldTransform() * FromObject();
    after_ = {FromBullet(pose.getOrigin()), FromBullet(pose.getRotation())};
    body_.motion_.value.velocity = FromBullet(solid_.getLinearVelocity());
    body_.motion_.value.spin = FromBullet(solid_.getAngularVelocity());
}

// While its core stays on the near side of a surface, the contacts press the rest of the body back out.
void Mover::StopAtThinThings(const BarrierFinder& findBarrier) {
    if (parts_.empty()) return;
    btTransform pose = solid_.getWorldTransform();
    const btVector3 stride = pose.getOrigin() - centreBefore_;
    const std::optional<RayHit> hit = findBarrier({FromBullet(centreBefore_), FromBullet(stride.normalized())},
                                                  static_cast<float>(stride.length()) + core_);
    if (!hit) return;
    const btVector3 normal = ToBullet(hit->normal);
    // Brings the core back to the surface, but no farther than the step went in. Over a floor at y
    // = 0 with core 0.4, going from 1 to -0.5 gives min(0.9, 1.5) and ends at 0.4; starting at 0.3
    // gives min(0.9, 0.8) and ends back at 0.3.
    const double excess = std::min(core_ - normal.dot(pose.getOrigin() - ToBullet(hit->point)), -normal.dot(stride));
    if (excess <= 0) return;
    pose.getOrigin() += normal * excess * solid_.getLinearFactor();
    solid_.setCenterOfMassTransform(pose);
    const btVector3 velocity = solid_.getLinearVelocity();
    // Only the speed into the surface goes; sliding along it remains.
    solid_.setLinearVelocity(velocity - normal * std::min(normal.dot(velocity), 0.));
}

void Mover::Pose(float share) {
    // An object placed by hand must not be overwritten before Prepare has read its new pose.
    // `displaced_` asks for one write though the body has not moved.
    if (!IsDynamic() || body_.kinematic || placedByHand_ || (before_ == after_ && !displaced_)) return;
    if (share >= 1 || before_ == after_) {
        Owner().SetPose(after_.position, after_.rotation);
    } else {
        Owner().SetPose(Blend(before_.position, after_.position, share),
                        Blend(before_.rotation, after_.rotation, share));
    }
    displaced_ = false;
}
