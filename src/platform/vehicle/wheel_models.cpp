/*
 * Moves wheel models with the simulated wheel late in each frame, and puts them back in their
 * authored local poses when they should no longer follow. The recorded poses are the base for each
 * frame's movement, so errors don't add up.
 */
#include "platform/vehicle/wheel_models.h"

#include "platform/vehicle/driver.h"

bool WheelModels::ShouldFollow() const {
    if (!vehicle) return true;
    const auto stands = [](const Vehicle::Axle& axle) {
        return (axle.left && axle.left->TouchesGround()) || (axle.right && axle.right->TouchesGround());
    };
    // Recorded poses mean that the models already follow, so a jump above 5 km/h doesn't snap them
    // back.
    const bool leaps = !authored_.empty() && vehicle->Speed() > 5;
    return The<Driver>().PlayerVehicle() == vehicle && (stands(vehicle->front) || stands(vehicle->rear) || leaps);
}

void WheelModels::OnLateFrame() {
    const RoadWheel* wheel = Owner().Get<RoadWheel>();
    if (!wheel || !ShouldFollow()) return Restore();
    // Only models added since are recorded; the earlier ones have already been moved.
    for (std::size_t i = authored_.size(); i < models.size(); ++i) {
        authored_.push_back(models[i] ? Pose{models[i]->LocalPosition(), models[i]->LocalRotation()} : Pose{});
    }

    // Spun by frames, not by steps, which would make it judder.
    if (spins) spinAngle_ = std::fmod(spinAngle_ + wheel->Rpm() * 6 * FrameTime(), 360.f);
    const Quat turn = FromAngles({spinAngle_, wheel->steerDegrees, 0});
    const Vec3 restingHub = Owner().Position() - Owner().Up() * wheel->RestExtension();
    for (std::size_t i = 0; i < models.size(); ++i) {
        const Object* parent = models[i] ? models[i]->Parent() : nullptr;
        if (!parent) continue;
        // This carries the wheel's turn into the parent's axes, which may be rotated differently.
        const Quat axes = glm::conjugate(parent->Rotation()) * Owner().Rotation();
        const Quat localTurn = axes * turn * glm::conjugate(axes);
        // A model authored away from the hub circles around it.
        const Vec3 offset = localTurn * (authored_[i].position - parent->PointToLocal(restingHub));
        models[i]->SetLocalPose(parent->PointToLocal(wheel->HubPosition()) + offset, localTurn * authored_[i].rotation);
    }
}

void WheelModels::Restore() {
    for (std::size_t i = 0; i < std::min(authored_.size(), models.size()); ++i) {
        if (models[i]) models[i]->SetLocalPose(authored_[i].position, authored_[i].rotation);
    }
    authored_.clear();
    spinAngle_ = 0;
}
