/*
 * Collects the running wheels and, at the simulation's beforeSolving hook, groups them by the body
 * that carries them, so that one Undercarriage solves all wheels of a body together. Wheels enlist
 * when they begin running and leave when they end.
 */
#include "platform/physics/simulation.h"
#include "platform/wheel/undercarriage.h"

namespace {

/// The running wheels. It steps those of each body together.
class Wheels : public System {
public:
    Wheels() {
        The<Simulation>().beforeSolving = [this] { StepBodies(); };
    }

    std::vector<RoadWheel*> running;

private:
    void StepBodies() const {
        std::vector<std::pair<Mover*, std::vector<RoadWheel*>>> bodies;
        for (RoadWheel* wheel : running) {
            Mover* mover = Mover::Of(RunningBodyAbove(wheel->Owner()));
            if (!mover) continue;
            auto body = std::ranges::find(bodies, mover, [](const auto& each) { return each.first; });
            if (body == bodies.end()) body = bodies.insert(body, {mover, {}});
            body->second.push_back(wheel);
        }
        for (const auto& [mover, wheels] : bodies) Undercarriage(*mover, wheels).Step();
    }
};

}  // namespace

WheelContact RoadWheel::Contact() const {
    WheelContact contact = contact_;
    // Worked out from the object's present pose, so the point follows the body between steps;
    // before the first step the wheel counts as fully drooped.
    contact.point = Owner().Position() - Owner().Up() * (extension_.value_or(springTravel) + radius);
    return contact;
}

void RoadWheel::OnRunningBegan() { The<Wheels>().running.push_back(this); }

void RoadWheel::OnRunningEnded() {
    std::erase(The<Wheels>().running, this);
    // A sleeping body would otherwise stay up where this wheel had held it.
    if (Mover* mover = Mover::Of(RunningBodyAbove(Owner()))) mover->Wake();
    spin_ = 0;
    extension_.reset();
    grounded_ = false;
    contact_ = {};
}
