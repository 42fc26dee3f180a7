/*
 * Keeps a Bullet world in line with the scene. Prepare turns changed colliders into parts of
 * movers or into static fixtures, then brings movers and joints up to date; Solve advances the
 * world by one step and lets the movers take over the result; Pose writes it to the objects.
 * Sleeping bodies notice nothing by themselves, so whatever comes, goes or moves here also wakes
 * what may rest on it. The dispatcher holds the pairs that may overlap for a while without
 * colliding.
 */
#include "platform/physics/solver.h"

#include <btBulletDynamicsCommon.h>

#include "platform/physics/tie.h"

namespace {

constexpr float kTouchingGap = 0.01f;   ///< m
// Negative, so it asks for an overlap of more than 2 cm: what merely rests on a car still collides
// with it.
constexpr float kDeepOverlap = -0.02f;  ///< m
constexpr float kHeavyBody = 150;       ///< kg: a car or a trailer.
constexpr float kHeavierBy = 5;

// 0 for a root, 1 for its children. Pose sorts by it.
int DepthOf(const Object& object) { return object.Parent() ? DepthOf(*object.Parent()) + 1 : 0; }

/// Decides which pairs collide.
class Dispatcher : public btCollisionDispatcher {
public:
    using btCollisionDispatcher::btCollisionDispatcher;
    using Pair = std::pair<const btCollisionObject*, const btCollisionObject*>;

    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
        return btCollisionDispatcher::needsCollision(a, b) && MayCollide(*a, *b);
    }
    // Excused pairs are stored in one order only, but Bullet may ask in either.
    bool MayCollide(const btCollisionObject& a, const btCollisionObject& b) const {
        const auto isExcuse = [&](const Pair& pair) { return pair == Pair(&a, &b) || pair == Pair(&b, &a); };
        return !Rides(a, b) && !Rides(b, a) && std::ranges::none_of(excused_, isExcuse);
    }

    /// Lets the two pass through each other until they have come clear.
    void Excuse(const btCollisionObject& a, const btCollisionObject& b) { excused_.emplace_back(&a, &b); }
    // Pairs hold bare addresses, so this must run before the solid is destroyed; a later object at
    // the same address would inherit the excuse.
    void Forget(const btCollisionObject& solid) {
        std::erase_if(excused_, [&](const Pair& pair) { return pair.first == &solid || pair.second == &solid; });
    }
    // Clear means that the broadphase boxes no longer overlap, which can be later than the shapes'
    // parting. A solid without a handle is not in the world, and its pair goes too.
    void ForgetThoseClear() {
        std::erase_if(excused_, [](const Pair& pair) {
            const btBroadphaseProxy *a = pair.first->getBroadphaseHandle(), *b = pair.second->getBroadphaseHandle();
            return !a || !b || !TestAabbAgainstAabb2(a->m_aabbMin, a->m_aabbMax, b->m_aabbMin, b->m_aabbMax);
        });
    }

private:
    // A kinematic body on or below another body's object would otherwise push its own carrier.
    // Fixtures are static, not kinematic, so a rider that passes the first test has a mover.
    static bool Rides(const btCollisionObject& rider, const btCollisionObject& carrier) {
        return rider.isKinematicObject() && Mover::Of(carrier) &&
               Mover::Of(rider)->Owner().IsWithin(Mover::Of(carrier)->Owner());
    }

    std::vector<Pair> excused_;
};

class DynamicsWorld : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

private:
    /// Movers give kinematic bodies their speed themselves.
    void saveKinematicState(btScalar) override {}
};

const PlacedShape* ShapeAt(const btCollisionObject& solid, int childIndex) {
    const Mover* mover = Mover::Of(solid);
    return mover ? mover->PartAt(childIndex) : static_cast<const PlacedShape*>(solid.getUserPointer());
}

}  // namespace

class Solver::Engine {
public:
    Engine() {
        // A global of Bullet's, in seconds, shared by every world in the process.
        gDeactivationTime = 0.5;
        configuration.setConvexConvexMultipointIterations();  // A face that lands on a triangle gets several contacts.
        world.setGravity({0, -kGravity, 0});
        // Bullet then refreshes the boxes of active objects only. Fixtures are marked as sleeping,
        // so a changed one is taken out and added again rather than moved.
        world.setForceUpdateAllAabbs(false);
        btContactSolverInfo& settings = world.getSolverInfo();
        settings.m_erp = 0.3;
        // Every overlap is undone by shifting the bodies, never by giving them speed, so nothing is flung out.
        settings.m_splitImpulsePenetrationThreshold = 0;
        // The share of an overlap, less the slop below, to be undone in a step: of 10 mm, 0.4 *
        // (10 - 0.3), about 3.9 mm.
        settings.m_erp2 = 0.4;
        settings.m_linearSlop = 0.0003;
    }

    btDefaultCollisionConfiguration configuration;
    Dispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    // Last, because it points to the four above: it is built after them and destroyed before them.
    DynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

Solver::Solver(Colliders& colliders) : colliders_(colliders), engine_(std::make_unique<Engine>()) {}

// Members go in reverse order: ties first, as they wake their movers, then the movers, and the
// engine after both.
Solver::~Solver() = default;

// Makes only the mover. Its parts reach it through Update, once the colliders below the body are
// reported as changed.
void Solver::Add(RigidBody& body) {
    movers_.push_back(std::make_unique<Mover>(body, engine_->world));
    sorted_ = false;
    colliders_.NoteChangedBelow(body.Owner());
}

// The body must have been added. Ties go first, since their destructor still uses the mover, and
// the roles let go of it so that Dismiss cannot reach it later. The joints stay listed and can be
// tied again.
void Solver::Remove(RigidBody& body) {
    Mover& mover = *Mover::Of(&body);
    for (RunningJoint& running : joints_) {
        if (running.tie && running.tie->Involves(mover)) running.tie.reset();
    }
    for (const PlacedShape* part : mover.Parts()) {
        roles_[part].mover = nullptr;
        roles_[part].wasLoose = mover.IsDynamic();
    }
    WakeAround(mover.Surroundings());
    engine_->dispatcher.Forget(mover.Solid());
    std::erase_if(movers_, [&](const auto& each) { return each.get() == &mover; });
    colliders_.NoteChangedBelow(body.Owner());
}

void Solver::Add(Joint& joint) { joints_.push_back({&joint, nullptr}); }

void Solver::Remove(const Joint& joint) {
    joints_.remove_if([&](const RunningJoint& running) { return running.joint == &joint; });
}

void Solver::Remove(const PlacedShape& shape) {
    const auto found = roles_.find(&shape);
    if (found == roles_.end()) return;
    Dismiss(shape, found->second);
    roles_.erase(found);
}

// Colliders come first, so that each mover knows its parts when it prepares itself. Joints come
// last, because their frames depend on the movers' centres of mass, which shift with the parts.
void Solver::Prepare() {
    for (PlacedShape* shape : colliders_.TakeChanges(PlacedShape::kSolver)) Update(*shape);
    for (const auto& mover : movers_) {
        const Bounds before = mover->Surroundings();
        // Gaining or losing all surroundings counts as a change too. Both regions are woken: what
        // rested where the body was, and what is now in its way.
        if (!mover->Prepare() && before.IsEmpty() == mover->Surroundings().IsEmpty()) continue;
        WakeAround(before, mover.get());
        WakeAround(mover->Surroundings(), mover.get());
    }
    engine_->dispatcher.ForgetThoseClear();
    // Something let go inside a car falls out of it, instead of lodging among its parts.
    for (const auto& mover : movers_) {
        if (!mover->IsFresh() || mover->Body().mass >= kHeavyBody) continue;
        for (const PlacedShape* part : mover->Parts()) {
            ExcuseFromHeavyBodies(*part, mover->Solid(), mover->Body().mass, kDeepOverlap);
        }
    }
    PrepareJoints();
}

// A collider that is no longer solid loses its role. A fixture is always built anew, even for a
// mere change of pose, while a part that stays with its mover is only noted again.
void Solver::Update(PlacedShape& shape) {
    if (!shape.geometry || shape.trigger || shape.carried) return Remove(shape);
    Role& role = roles_[&shape];
    Mover* mover = Mover::Of(shape.body);
    if (role.mover != mover || role.fixture) Dismiss(shape, role);
    if (!mover) return Fix(shape, role);
    role.mover = mover;
    mover->Include(shape);
    WakeIfTouching(*mover, shape);
}

void Solver::Fix(PlacedShape& shape, Role& role) {
    // Shared, because Bullet's object keeps a bare pointer to the shape inside.
    role.geometry = shape.geometry;
    role.bounds = shape.bounds;
    role.fixture = std::make_unique<btCollisionObject>();
    btCollisionObject& fixture = *role.fixture;
    fixture.setCollisionShape(&shape.geometry->Shape());
    fixture.setWorldTransform(shape.pose * Shift(shape.geometry->Offset()));
    // ShapeAt reads it back when a contact names this fixture.
    fixture.setUserPointer(&shape);
    fixture.setFriction(kFriction);
    fixture.setActivationState(ISLAND_SLEEPING);
    // Fixtures never pair with one another, which spares the broadphase all contacts between
    // static things.
    engine_->world.addCollisionObject(&fixture, btBroadphaseProxy::StaticFilter,
                                      btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
    WakeAround(role.bounds);
    // Something that came to rest on a car, and then lost its body, must not nail the car down.
    if (role.wasLoose) ExcuseFromHeavyBodies(shape, fixture, 0, kTouchingGap);
}

// Does nothing for a role that is still empty. A fixture leaves the excuses and the world before
// it is destroyed, as both hold its address.
void Solver::Dismiss(const PlacedShape& shape, Role& role) {
    if (Mover* mover = std::exchange(role.mover, nullptr)) {
        mover->Exclude(shape);
        WakeIfTouching(*mover, shape);
    }
    if (!role.fixture) return;
    engine_->dispatcher.Forget(*role.fixture);
    engine_->world.removeCollisionObject(role.fixture.get());
    role.fixture.reset();
    // The bounds kept by Fix, since the shape's own may already be those of its new place.
    WakeAround(role.bounds);
}

// A parked car sleeps on while parts come and go, unless it stood on them or they run into something.
void Solver::WakeIfTouching(Mover& mover, const PlacedShape& shape) {
    if (!mover.IsAsleep()) return;
    for (const PlacedShape* other : colliders_.Within(Grown(shape.bounds, kTouchingGap), Colliders::Kinds::Solids)) {
        if (other->carried || other->collider->Owner().IsWithin(mover.Owner())) continue;
        if (other != &shape && shape.IsCloserThan(kTouchingGap, *other)) return mover.Wake();
    }
}

void Solver::WakeAround(const Bounds& region, const Mover* except) {
    if (region.IsEmpty()) return;
    for (const auto& mover : movers_) {
        if (mover.get() == except || !mover->IsDynamic() || !Intersect(mover->Surroundings(), region)) continue;
        // A kinematic part that moves on a sleeping body, like a door on a parked car, does not
        // collide with it and so need not wake it.
        const bool carries = except && !except->IsDynamic() && except->Owner().IsWithin(mover->Owner());
        if (!carries) mover->Wake();
    }
}

// One part that is near enough excuses the whole solid. The other body must be dynamic, at least
// kHeavyBody and five times as heavy: 150 kg for a mass of 20, 200 kg for a mass of 40.
void Solver::ExcuseFromHeavyBodies(const PlacedShape& shape, const btCollisionObject& solid, float mass, float gap) {
    for (const PlacedShape* other : colliders_.Within(Grown(shape.bounds, kTouchingGap), Colliders::Kinds::Solids)) {
        Mover* heavy = Mover::Of(other->body);
        if (!heavy || heavy->Body().kinematic || heavy->Body().mass < std::max(kHeavyBody, mass * kHeavierBy)) continue;
        if (shape.collider->Owner().IsWithin(heavy->Owner())) continue;
        if (shape.IsCloserThan(gap, *other)) engine_->dispatcher.Excuse(solid, heavy->Solid());
    }
}

// A joint waits without a tie until both bodies run and its own is dynamic; the partner may be
// kinematic.
void Solver::PrepareJoints() {
    for (auto& [joint, tie] : joints_) {
        Mover *own = Mover::Of(joint->Owner().Get<RigidBody>()), *partner = Mover::Of(joint->partnerBody);
        if (tie && !tie->Joins(own, partner)) tie.reset();
        if (!tie && own && partner && own != partner && own->IsDynamic()) {
            tie = std::make_unique<Tie>(*joint, *own, *partner, engine_->world);
        }
        if (tie) tie->Prepare();
    }
}

void Solver::Solve() {
    // With 0 substeps Bullet takes a single step of exactly this length and keeps no remainder.
    engine_->world.stepSimulation(kStepTime, 0);
    for (const auto& mover : movers_) {
        mover->Conclude([&](const Ray& ray, float reach) {
            return colliders_.Cast(ray, reach, Colliders::Kinds::Solids,
                                   [&](const PlacedShape& shape) { return IsBarrier(shape, *mover); });
        });
    }
}

bool Solver::IsBarrier(const PlacedShape& shape, Mover& mover) const {
    const auto found = roles_.find(&shape);
    if (found == roles_.end()) return false;
    const Role& role = found->second;
    const btCollisionObject& solid = role.mover ? role.mover->Solid() : *role.fixture;
    // What the body rides with or is excused from must not stop it here either, or it would stick
    // where contacts let it through.
    return solid.isStaticOrKinematicObject() && engine_->dispatcher.MayCollide(solid, mover.Solid());
}

// Parents go first: posing one carries its children along, which would spoil a child's pose set
// before.
void Solver::Pose(float share) {
    if (!std::exchange(sorted_, true)) {
        std::ranges::stable_sort(movers_, {}, [](const auto& mover) { return DepthOf(mover->Owner()); });
    }
    // Lets OnMoved tell these moves from those made by hand, which teleport a body.
    posing_ = true;
    for (const auto& mover : movers_) mover->Pose(share);
    posing_ = false;
}

std::vector<Solver::Touch> Solver::Touches() const {
    std::vector<Touch> touches;
    for (int i = 0; i < engine_->dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *engine_->dispatcher.getManifoldByIndexInternal(i);
        for (int j = 0; j < manifold.getNumContacts(); ++j) {
            const btManifoldPoint& point = manifold.getContactPoint(j);
            // Bullet keeps points for pairs that are only near. One 2 cm apart still counts if an
            // impulse acted there during the step.
            if (point.getDistance() > kTouchingGap && point.getAppliedImpulse() <= 0) continue;
            const PlacedShape* a = ShapeAt(*manifold.getBody0(), point.m_index0);
            const PlacedShape* b = ShapeAt(*manifold.getBody1(), point.m_index1);
            if (a && b) touches.push_back(a->serial < b->serial ? Touch(a, b) : Touch(b, a));
            // One counting point is enough for each manifold.
            break;
        }
    }
    return touches;
}

// Goes by the joints themselves, so one without a tie is included.
std::vector<const Object*> Solver::JoinedTo(const Object& object) const {
    std::vector<const Object*> joined;
    for (const RunningJoint& running : joints_) {
        const RigidBody* partner = running.joint->partnerBody;
        if (partner && partner->Owner().IsWithin(object)) joined.push_back(&running.joint->Owner());
    }
    return joined;
}
