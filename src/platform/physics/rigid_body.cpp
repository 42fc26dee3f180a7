/*
 * Collects the velocities, forces and torques asked of a body until the next step, marks the
 * motion as disturbed only by a real change, and tells the solver of starts, ends, moves and new
 * parents.
 */
#include "platform/physics/rigid_body.h"

#include "platform/physics/simulation.h"

void RigidBody::SetVelocity(Vec3 velocity) {
    if (std::exchange(motion_.value.velocity, velocity) != velocity) motion_.value.disturbed = true;
}

void RigidBody::SetSpin(Vec3 spin) {
    if (std::exchange(motion_.value.spin, spin) != spin) motion_.value.disturbed = true;
}

bool RigidBody::IsAsleep() const { return mover_.value && mover_.value->IsAsleep(); }

void RigidBody::Push(Vec3 force) {
    motion_.value.force += force;
    if (force != kZero) motion_.value.disturbed = true;
}

void RigidBody::PushAt(Vec3 force, Vec3 point) {
    Push(force);
    motion_.value.placedForce += force;
    // About the object's origin: 10 N along z at a point 2 m along x gives -20 N·m about y.
    motion_.value.torque += glm::cross(point - Owner().Position(), force);
}

void RigidBody::OnRunningBegan() {
    WatchPlacement();
    The<Simulation>().solver.Add(*this);
}

void RigidBody::OnRunningEnded() {
    motion_.value = {};
    The<Simulation>().solver.Remove(*this);
}

void RigidBody::OnMoved(const Object&) {
    if (mover_.value) mover_.value->NoteMoved(The<Simulation>().solver.IsPosing());
}

void RigidBody::OnReparented() {
    if (mover_.value) The<Simulation>().solver.NoteReparented();
}
