/*
 * Gives a part with bolts one marker, cloned when first needed and afterwards only switched on and
 * off.
 */
#include "interface/target_ui_system.h"

#include "assembly/detail_data.h"
#include "interface/following_ui_to_object.h"

void TargetUISystem::ShowTargetImage() {
    if (!HasBolts() || !Owner().IsActive()) return;
    if (!Marker()) {
        if (!targetImagePrefab) return;
        currentTargetImage.value = targetImagePrefab->Clone(parentTargetImage).Get<FollowingUIToObject>();
        Marker()->targetObject = Owner();
    }
    Marker()->Owner().SetSwitchedOn(true);
}

void TargetUISystem::HideTargetImage() {
    if (HasBolts() && Owner().Get<DetailData>()->CheckScrewing()) PutMarkerAway();
}

FollowingUIToObject* TargetUISystem::Marker() const { return currentTargetImage.value; }

void TargetUISystem::OnStart() {
    // A copy taken off the car has lost its bolts since it was enabled.
    if (!HasBolts()) return PutMarkerAway();
    // Showing does not look at whether the bolts are in, so hiding follows at once and puts the
    // marker away if they all are.
    ShowTargetImage();
    HideTargetImage();
}

void TargetUISystem::OnDestroyed() {
    // The marker was made below parentTargetImage, not below the part, so it has to be destroyed
    // separately.
    if (Marker()) Marker()->Owner().Destroy();
}

bool TargetUISystem::HasBolts() const {
    const DetailData* part = Owner().Get<DetailData>();
    return part && part->bolt;
}

void TargetUISystem::PutMarkerAway() {
    if (Marker()) Marker()->Owner().SetSwitchedOn(false);
}
