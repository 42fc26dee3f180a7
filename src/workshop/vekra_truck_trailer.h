#pragma once

#include "platform/vehicle.h"

/// The trailer: dragged on foot by its handle, or hitched to the car. For a second after any change it refuses to be
/// attached.
class Vekra_TruckTrailer : public TowedVehicle {
public:
    Ref<Object> cargoBlock;  ///< Keeps the load on the bed while the trailer is dragged or driven.

    Object* CargoBlock() const { return cargoBlock; }

    /// Ties it to a body on the player, and tells whether it did.
    bool AttachPlayer(RigidBody* playerPhysicPoint);
    void DetachPlayer();
    /// Hitches it to `point`, which is local to the car, and tells whether it did.
    bool PreattachTrailer(Vehicle* vehicle, Vec3 point);
    void PredetachTrailer();
    /// Has the driving camera take in the trailer too.
    void CameraRecovery();

private:
    void Attach(RigidBody* body, Vec3 point);
    void Detach();
};
