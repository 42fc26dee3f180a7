/*
 * Sets the order in which a step runs and in which a collider leaves.
 */
#include "platform/physics/simulation.h"

void Simulation::Remove(Collider& collider) {
    const PlacedShape& shape = *Colliders::ShapeOf(collider);
    // Copied first, as the report follows both removals.
    const std::uint64_t serial = shape.serial;
    solver.Remove(shape);
    colliders.Remove(collider);
    encounters_.ReportGone(serial);
}

void Simulation::Step() {
    solver.Prepare();
    if (beforeSolving) beforeSolving();
    solver.Solve();
    solver.Pose(1);
    encounters_.Report(solver.Touches());
}
