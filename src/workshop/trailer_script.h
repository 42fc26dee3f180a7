#pragma once

#include <vector>

#include "platform/scene.h"

class Cargo;
class Vekra_TruckTrailer;

/// The slots on the trailer's bed.
class TrailerScript : public Component {
public:
    static inline Ref<TrailerScript> _instance;
    static TrailerScript* Instance() { return _instance; }

    Ref<Object> cargoPoints;  ///< Its children are the slots.

    int cargoCount = 0;
    std::vector<bool> setPosition;  ///< Which slots are taken.
    Ref<Vekra_TruckTrailer> truckTrailer;

    bool IsFull() const { return cargoCount >= std::ssize(setPosition); }
    /// Sets the box down in a free slot; on a full trailer, does nothing.
    void PutCargo(Object& cargo);
    /// The box has left the bed: frees its slot and lets it go.
    void UnputCargo(Cargo& cargo);
    /// The player has taken the box: frees its slot.
    void UnputCargoOfPlayer(Cargo& cargo) { FreeSlotOf(cargo); }
    void EnableCargoBlock(bool state);

private:
    void OnCreated() override { ClaimInstance(_instance, *this); }
    void OnStart() override;
    bool FreeSlotOf(Cargo& cargo);
};
