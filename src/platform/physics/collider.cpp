/*
 * Ties a collider to the simulation for as long as it runs. Changes to its settings, pose or
 * parent are only noted on its PlacedShape, and the geometry is made again later through
 * MakeGeometry.
 */
#include "platform/physics/collider.h"

#include "platform/physics/simulation.h"
#include "platform/rendering/mesh_view.h"

Collider& Collider::SetTrigger(bool trigger) {
    fencesWalkers = false;
    if (std::exchange(trigger_, trigger) != trigger) Reshape();
    return *this;
}

RigidBody* Collider::Body() const { return RunningBodyAbove(Owner()); }

Bounds Collider::WorldBounds() const {
    const std::shared_ptr<Geometry> geometry = MakeGeometry();
    // Without geometry the bounds shrink to a point at the object's position.
    if (!geometry) return {Owner().Position(), Owner().Position()};
    return geometry->Extent().Transformed(Owner().Matrix());
}

void Collider::Reshape() {
    // While the collider is not running there is no placed shape, and nothing to note: adding it
    // later reads the settings afresh.
    if (placed_.value) The<Simulation>().colliders.NoteChanged(*placed_.value);
}

void Collider::OnRunningBegan() {
    WatchPlacement();
    The<Simulation>().colliders.Add(*this);
}

void Collider::OnRunningEnded() { The<Simulation>().Remove(*this); }

void Collider::OnMoved(const Object& origin) {
    if (placed_.value) The<Simulation>().colliders.NoteMoved(*placed_.value, origin);
}

// A new parent can mean another body, which for a mesh can also change the geometry.
void Collider::OnReparented() { Reshape(); }

std::shared_ptr<Geometry> ColliderBox::MakeGeometry() const { return Geometry::Box(size_, centre_); }

void ColliderCapsule::SetHeight(float height) {
    if (std::exchange(height_, height) != height) Reshape();
}

std::shared_ptr<Geometry> ColliderCapsule::MakeGeometry() const { return Geometry::Capsule(radius_, height_, centre_); }

std::shared_ptr<Geometry> ColliderMesh::MakeGeometry() const {
    // A mesh of its own takes precedence; the MeshView is looked up only without one.
    const MeshView* view = mesh_ ? nullptr : Owner().Get<MeshView>();
    const MeshPtr& mesh = view ? view->mesh : mesh_;
    return mesh ? The<Simulation>().colliders.GeometryOf(mesh, Body() ? Fit::Convex : fit_) : nullptr;
}
