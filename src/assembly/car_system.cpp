// Installing parts on the car and taking them off.

#include "assembly/car_system.h"

#include "assembly/assembly_car_order.h"
#include "assembly/detect_object.h"
#include "interface/target_ui_system.h"
#include "platform/log.h"
#include "platform/vehicle.h"
#include "player/player_radar.h"
#include "services/audio_game_manager.h"
#include "services/constance.h"

using namespace Constance;

// Before anything starts, so that the load step cannot tune the engine first.
void CarSystem::OnCreated() {
    // When the claim fails, the method ends here, and this component gets neither a vehicle nor
    // captured engine values.
    if (!ClaimInstance(_instance, *this)) return;
    vekra_Car = Owner().Get<Vehicle>();
    // Reads `vekra_Car`, so it has to follow the line that sets it.
    CaptureUntunedEngine();
}

void CarSystem::OnStart() { player = FindInScene<PlayerRadar>(); }

// The look ray skips one of these layers with a part in hand, and the other without.
void CarSystem::SwichLayerBody() {
    const bool partInHand = player && player->TakenDetail();
    const int layer = LayerNamed(partInHand ? Layers::INSTALDETAILLAYER : Layers::IGNORERAYCASTLAYER);
    for (Object* object : ignoreObj) {
        if (object) object->layer = layer;
    }
}

// Matches kind and version together, unlike CheckInstal, which asks for the kind alone. With
// version 0 of part 10 on the car, version 1 of part 10 is not carried.
bool CarSystem::Carries(ClassFormat variant) const {
    return FindVariant(installedDetailsID, variant) || FindVariant(waitingScrewing, variant);
}

// `dd` may be a loose copy: from the registry lookup on, only the mounted copy of the same variant
// is touched. The permission test is skipped for `forcibly`, because the kind already left
// `resolutionInstalled` when the part was put in place for bolting.
bool CarSystem::InstalDetail(const DetailData& dd, bool forcibly) {
    if (!forcibly && !FindKind(resolutionInstalled, dd.ID)) return false;
    AssemblyCarOrder& registry = *AssemblyCarOrder::Instance();
    DetailData* mounted = registry.DetailDataGet(dd);
    if (!mounted) return false;

    // Permissions are held as stock copies and removed by pointer, so the stock copy is looked up
    // whichever version goes on.
    DeleteForResolutionList(registry.DetailDataGetForIndexAndStockVersion(dd.ID));
    // A bolted part stops here as waiting. Its followers stay forbidden until CheckBoltsOnCar
    // calls again with `forcibly`.
    if (mounted->bolt && !forcibly) {
        PlaceForBolting(*mounted);
    } else {
        // The tag to look for depends on the route: PlaceForBolting has already retagged a part
        // whose last bolt just went in, while a part without bolts comes straight here.
        FinishInstalling(*mounted, forcibly ? Tags::INSTALDETAILTAG : Tags::DETAILTAG);
    }
    // The set of permitted parts has changed, so the ghosts now shown no longer match it.
    ClearGhosts();
    return true;
}

void CarSystem::PlaceForBolting(DetailData& mounted) {
    waitingScrewing.push_back(mounted);
    mounted.Owner().tag = Tags::INSTALDETAILTAG;
    ShowInPlace(mounted);
}

// `handledTag` is the one by which the player could still pick the copy up, or take a wrench to it.
void CarSystem::FinishInstalling(DetailData& mounted, std::string_view handledTag) {
    // Must come before UpdateResolutionInstalledList, which walks this list to find the followers
    // to permit.
    installedDetailsID.push_back(mounted);
    // Changes nothing for a part without bolts, which was never waiting.
    DeleteForWaitingList(mounted);
    if (Object& object = mounted.Owner(); object.tag == handledTag) {
        object.layer = LayerNamed(Layers::INSTALDETAILLAYER);
        object.tag = kUntagged;
    }
    ShowInPlace(mounted);
    UpdateResolutionInstalledList();
    AssemblyCarOrder::Instance()->UpdateResolutionList();

    // An install can only turn these flags on, so the check is skipped once all three are set.
    if (!resolutionGetCar || !resolutionControl || !resolutionStartEngine) CheckResolution();
    if (checkDetailIDForEngine != 0 && mounted.ID == checkDetailIDForEngine) TuneEngine(mounted.Version);
}

void CarSystem::ShowInPlace(DetailData& mounted) {
    DetectObject::Of(mounted);
    mounted.TakeRecordedColour();
    AssemblyCarOrder::Instance()->ActivateDitail(mounted);
}

// One installed predecessor is enough for an ordinary follower, while a `difficult` one needs all
// its `pastDetails`. If those are parts 1 and 2 and only 1 is installed, the ordinary follower is
// permitted and the difficult one is not.
void CarSystem::UpdateResolutionInstalledList(AssemblyCarOrder* aCO) {
    const AssemblyCarOrder& registry = aCO ? *aCO : *AssemblyCarOrder::Instance();
    for (const DetailData* installed : installedDetailsID) {
        const DetailData* mounted = installed ? registry.DetailDataGet(*installed) : nullptr;
        if (!mounted) continue;
        for (DetailData* follower : mounted->nextDetails) {
            const int id = follower->ID;
            // Keeps a kind from being listed twice when several installed parts lead to it, so the
            // method can be called repeatedly.
            if (CheckInstal(id) || CheckWaitingScrewing(id) || FindKind(resolutionInstalled, id)) continue;
            if (!follower->difficult || AllInstalled(follower->pastDetails)) resolutionInstalled.push_back(follower);
        }
    }
}

// True for an empty list, so a requirement without parts counts as met.
bool CarSystem::AllInstalled(const Refs<DetailData>& parts) const {
    return std::ranges::all_of(parts, [&](const DetailData* part) { return CheckInstal(part->ID); });
}

void CarSystem::DeleteForWaitingList(const DetailData& dd) {
    if (const DetailData* waiting = FindVariant(waitingScrewing, dd.Variant())) RemoveFirst(waitingScrewing, waiting);
}

// The part stays on the car but counts as waiting again, so its followers lose their permission.
// The registry must hold a mounted copy of this variant.
void CarSystem::UnscrewingDetail(const DetailData& dd) {
    DetailData* mounted = AssemblyCarOrder::Instance()->DetailDataGet(dd);
    waitingScrewing.push_back(mounted);
    RemoveFirst(installedDetailsID, mounted);
    ForbidFollowers(*mounted);
}

void CarSystem::ForbidFollowers(const DetailData& mounted) {
    for (const DetailData* follower : mounted.nextDetails) DeleteForResolutionList(follower);
}

bool CarSystem::CheckResolutionRemove(const DetailData& dd) const {
    return std::ranges::none_of(dd.nextDetails, [&](const DetailData* follower) {
        return FindVariant(installedDetailsID, follower->Variant());
    });
}

bool CarSystem::MayRemove(const DetailData& dd) const {
    // Installed parts are matched by variant, but a waiting one by address, so for those `dd` must
    // be the mounted copy itself.
    if (!FindVariant(installedDetailsID, dd.Variant()) && !Contains(waitingScrewing, &dd)) {
        LogDebug("DetailNoFind");
        return false;
    }
    if (!CheckResolutionRemove(dd)) {
        LogDebug("NoResolutionRemove {}", dd.nextDetails.size());
        return false;
    }
    return true;
}

Object* CarSystem::RemoveDetail(DetailData& dd) {
    LogDebug("RemoveDetail");
    // Played before the check, so a refused removal is heard too.
    if (AudioGameManager* sounds = AudioGameManager::instance) sounds->PlayAudio(sounds->DemontajeDetail);
    if (!MayRemove(dd)) return nullptr;
    LogDebug("ResolutionRemove");

    AssemblyCarOrder& registry = *AssemblyCarOrder::Instance();
    DetailData& loose = registry.CreateLooseCopy(dd, dd.Owner().Parent());
    if (const DetailData* installed = FindVariant(installedDetailsID, dd.Variant())) {
        RemoveFirst(installedDetailsID, installed);
    } else {
        RemoveFirst(waitingScrewing, &dd);
    }
    if (auto* marker = dd.Owner().Get<TargetUISystem>()) marker->HideTargetImage();
    registry.DiactivateDetail(dd.ID, dd.Version);
    dd.SetBolts(false);  // Or it would come back waiting for bolts that are all in.

    DetailData* stock = registry.DetailDataGetForIndexAndStockVersion(dd.ID);
    // A part without predecessors is not permitted again through any other part, so its stock copy
    // is put back here. The others return through UpdateResolutionInstalledList below.
    if (dd.pastDetails.empty() && stock) resolutionInstalled.push_back(stock);
    // Strikes out all followers first; the update below then restores those that another installed
    // part still permits.
    ForbidFollowers(dd);
    // Unlike an install, a removal can turn the flags off, so this runs unconditionally.
    CheckResolution();
    UpdateResolutionInstalledList();
    registry.UpdateResolutionList();
    return &loose.Owner();
}
