// Showing where on the car the held thing can go.

#include "assembly/assembly_car_order.h"
#include "assembly/car_system.h"
#include "assembly/ghost.h"
#include "workshop/car_door_interractable.h"

namespace {

/// Switches `place` only when its `latch` says otherwise.
void SetShown(Object* place, bool& latch, bool shown) {
    // Makes calls in every frame cheap. The latch is compared rather than the object's own state,
    // so a place switched on or off elsewhere would not be corrected here.
    if (latch == shown) return;
    latch = shown;
    if (place) place->SetSwitchedOn(shown);
}

}  // namespace

void CarSystem::ShowResolutionInstaled(int detailDataID, int version) {
    // Once ghosts are shown, later calls do nothing, even for another held part, until ClearGhosts
    // resets the flag.
    if (show) return;
    const auto addGhost = [&](DetailData& model, const MaterialPtr& material, const MaterialPtr& tutorialMaterial) {
        ghostObject.push_back(MakePartGhost(model, model.Owner().Parent(), material, tutorialMaterial));
    };

    // Permission goes by kind, but the ghost is made from the held version. If the registry lacks
    // that version, no ghost appears, and `show` is still set.
    if (FindKind(resolutionInstalled, detailDataID)) {
        DestroyGhosts(ghostObject);
        DetailData* held = AssemblyCarOrder::Instance()->DetailDataGetForIndexAndVersion(detailDataID, version);
        if (held) addGhost(*held, ghostMaterial, targetGhostMaterial);
    } else if (ghostObject.empty()) {
        for (DetailData* permitted : resolutionInstalled) addGhost(*permitted, failGhostMaterial, failGhostMaterial);
    } else {
        for (Object* ghost : ghostObject) ghost->SetSwitchedOn(true);
    }
    show = true;
}

void CarSystem::InviseResolutionInstaled() {
    if (show) ClearGhosts();
}

// Resetting `show` along with the ghosts lets the next call build them afresh from the permissions
// of that moment.
void CarSystem::ClearGhosts() {
    DestroyGhosts(ghostObject);
    show = false;
}

Object* CarSystem::GetTargetDetail(int targetDetailID) const { return FindGhost(ghostObject, targetDetailID); }

void CarSystem::ShowJackPositions() { SetShown(ghostJacks, showJack, true); }

void CarSystem::InviseGhostJacks() { SetShown(ghostJacks, showJack, false); }

// A missing flap counts as closed.
bool CarSystem::IsFlapOpen() const { return krizkaBochka && krizkaBochka->open; }

// Passes the flap's state instead of plain true, so repeated calls also hide the place again when
// the flap closes.
void CarSystem::ShowPistolPlace() { SetShown(pistolPlace, showPistolPlace, IsFlapOpen()); }

void CarSystem::InvisePistolPlace() { SetShown(pistolPlace, showPistolPlace, false); }

void CarSystem::ShowCanistersPlace() {
    SetShown(canistersRefuelPlace, showCanisterRefuelPlace, IsFlapOpen());
    // Transport does not involve the filler, so this place ignores the flap.
    SetShown(canisterTransportPlace, showCanisterTransportPlace, true);
}

void CarSystem::InviseCanistersPlace() {
    SetShown(canistersRefuelPlace, showCanisterRefuelPlace, false);
    SetShown(canisterTransportPlace, showCanisterTransportPlace, false);
}
