#pragma once

#include "platform/physics/encounters.h"

/// The world's physics.
class Simulation : public System {
public:
    Colliders colliders;
    Solver solver{colliders};
    /// Runs in each step once the bodies are up to date, to give them impulses: the wheels' moment.
    std::function<void()> beforeSolving;

    void Remove(Collider& collider);

private:
    void BeginStep() override { solver.Pose(1); }
    void Step() override;
    void BeforeFrame(float blend) override { solver.Pose(blend); }

    Encounters encounters_{colliders};
};
