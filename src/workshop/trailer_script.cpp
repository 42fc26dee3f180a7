/*
 * Gives each box on the trailer a slot among the children of cargoPoints, and takes the slot back
 * when the box leaves. cargoCount and the true entries of setPosition change together, which
 * IsFull relies on.
 */
#include "workshop/trailer_script.h"

#include "platform/physics.h"
#include "workshop/cargo.h"
#include "workshop/vekra_truck_trailer.h"

void TrailerScript::OnStart() {
    setPosition.assign(cargoPoints->Children().size(), false);
    truckTrailer = Owner().Get<Vekra_TruckTrailer>();
}

void TrailerScript::PutCargo(Object& cargo) {
    auto* box = cargo.Get<Cargo>();
    if (IsFull() || !box) return;
    int slot = cargoCount;
    // The count is only a first guess. With slots 0, 1 and 2 taken and 0 freed, the count is 2 but
    // slot 2 is taken, so the search gives 0. IsFull was false, so a free slot exists.
    if (setPosition[slot])
        slot = static_cast<int>(std::find(setPosition.begin(), setPosition.end(), false) - setPosition.begin());

    box->cargoID = slot;
    box->putStatus = true;
    cargo.SetPosition(cargoPoints->Children()[slot]->Position());
    if (auto* body = cargo.Get<RigidBody>()) body->kinematic = false;
    if (auto* collider = cargo.Get<Collider>()) collider->SetTrigger(false);
    setPosition[slot] = true;
    ++cargoCount;
    cargo.SetParent(&Owner());
}

void TrailerScript::UnputCargo(Cargo& cargo) {
    if (FreeSlotOf(cargo)) cargo.Owner().SetParent(nullptr);
}

// A box that is not on the bed still remembers a slot, which may be another's by now.
bool TrailerScript::FreeSlotOf(Cargo& cargo) {
    // After the first call putStatus is false, so a repeated call cannot lower the count twice.
    if (!cargo.putStatus || !setPosition[cargo.cargoID]) return false;
    cargo.putStatus = false;
    setPosition[cargo.cargoID] = false;
    --cargoCount;
    return true;
}

void TrailerScript::EnableCargoBlock(bool state) {
    if (truckTrailer && truckTrailer->cargoBlock) truckTrailer->cargoBlock->SetSwitchedOn(state);
}
