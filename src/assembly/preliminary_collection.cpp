/*
 * Mounts parts on a loose base by switching on the hidden own copies it carries. BeginBare or
 * SetSaveData first enters the base as installed, and the followers of installed parts become the
 * permitted kinds. InstalDetail then moves an own copy to waiting or mounted, while TakeOffWaiting
 * empties its place again. Both end by refreshing the permissions, which also drops the ghost, so
 * that the frame update can offer a new one for the part in hand.
 */
#include "assembly/preliminary_collection.h"

#include <fmt/ranges.h>

#include "assembly/assembly_car_order.h"
#include "assembly/detect_object.h"
#include "assembly/ghost.h"
#include "platform/log.h"
#include "player/player_radar.h"
#include "services/save_data.h"

namespace {

enum class Place { Empty, Waiting, Mounted };

// Keeps the marker and the visibility in step: an own copy is shown exactly when its place is
// taken, whether or not its bolts are in.
void Mark(DetailData& ownCopy, Place place) {
    DetectObject& marker = DetectObject::Of(ownCopy);
    marker.instal = place != Place::Empty;
    marker.waiting = place == Place::Waiting;
    ownCopy.Owner().SetSwitchedOn(place != Place::Empty);
}

}  // namespace

void PreliminaryCollection::OnStart() {
    thisDetailData = Base();
    playerRadar = FindInScene<PlayerRadar>();
}

void PreliminaryCollection::OnFrame() {
    if (instalInCar || !playerRadar) return;
    // Set first because both calls below read it; NameTarget also needs the ghost that UpdateGhost
    // may just have made.
    resolutionInteract = glm::distance(playerRadar->Owner().Position(), Owner().Position()) <= distanceDetectPlayers;
    UpdateGhost();
    NameTarget();
}

bool PreliminaryCollection::Permits(int id) const { return std::ranges::count(resolutionInstal, id) > 0; }

void PreliminaryCollection::UpdateGhost() {
    // No ghost is offered while this base is itself shown on another sub-assembly, or while a part
    // here still waits for its bolts.
    if (!resolutionInteract || DetectObject::Of(Base()).instal || !waitingScrewing.empty()) {
        return DestroyGhosts(ghostObject);
    }
    const DetailData* held = playerRadar->TakenDetail();
    if (!held || !Permits(held->ID) || !ghostObject.empty()) return;
    if (DetailData* model = FindKind(directlyConnected, held->ID)) {
        ghostObject.push_back(MakePartGhost(*model, &Owner(), ghostMaterial, targetGhostMaterial));
    }
}

void PreliminaryCollection::NameTarget() {
    const DetailData* held = playerRadar->TakenDetail();
    if (!held || AssemblyCarOrder::Instance()->preliminaryDetail.empty()) return;
    if (!FindKind(directlyConnected, held->ID) || !Permits(held->ID)) return;
    if (!resolutionInteract) {
        LogDebug("Нету деталь {}", resolutionInstal);
        // Out of range the target is cleared; in range but without a matching ghost it is left as
        // it was.
        playerRadar->PreliminaryTargetDetail(nullptr);
    } else if (Object* ghost = FindGhost(ghostObject, held->ID)) {
        LogDebug("Есть деталь {}", resolutionInstal);
        playerRadar->PreliminaryTargetDetail(ghost);
    }
}

void PreliminaryCollection::BeginBare() {
    if (instaledDetailID.empty()) AddInstaledDetail(Base());
    SetDataInstalDetail(Base());
    UpdateResolutionList();
}

// Only ever adds permissions, so a caller that fills a place must erase that kind itself, as
// InstalDetail does.
void PreliminaryCollection::UpdateResolutionList() {
    DestroyGhosts(ghostObject);
    for (const DetailData* part : instaledDetailID) {
        const DetailData* mounted = AssemblyCarOrder::Instance()->DetailDataGet(*part);
        for (const int id : mounted ? mounted->GetNextDetailsID() : std::vector<int>{}) {
            // If the followers are 2 and 3 and only 2 has an own copy here, 2 becomes permitted
            // and 3 is skipped.
            if (FindKind(instaledDetailID, id) || Permits(id) || !FindKind(directlyConnected, id)) continue;
            resolutionInstal.push_back(id);
        }
    }
}

// A part with `bolt` set passes through twice. The first call puts it in the waiting list, and the
// refresh at the end permits its kind again because it is not yet installed. The second, forced
// call moves it to the installed list. A part without `bolt` is mounted by the first call.
bool PreliminaryCollection::InstalDetail(const DetailData& dd, bool forcibly) {
    DetailData* ownCopy = GetDirectlyDetail(dd.ID, dd.Version);
    if (!ownCopy || !Permits(dd.ID)) return false;
    // A waiting part's kind stays permitted, for its last bolt; its place is taken all the same.
    if (!forcibly && FindKind(waitingScrewing, dd.ID)) return false;

    std::erase(resolutionInstal, dd.ID);
    ownCopy->TakeRecordedColour();
    if (ownCopy->bolt && !forcibly) {
        waitingScrewing.push_back(ownCopy);
        Mark(*ownCopy, Place::Waiting);
    } else {
        instaledDetailID.push_back(ownCopy);
        RemoveWaitingList(*ownCopy);
        // Must precede the refresh below, so that parts hosted by a nested base can be permitted
        // at once.
        UpdateDirectlyConnected(*ownCopy);
        Mark(*ownCopy, Place::Mounted);
    }
    UpdateResolutionList();
    return true;
}

bool PreliminaryCollection::HandOver(const std::function<bool(const DetailData&)>& offer) {
    if (!offer(Base())) return false;
    AssemblyCarOrder& registry = *AssemblyCarOrder::Instance();
    for (const DetailData* part : instaledDetailID) {
        // The base is in this list too, and has already been offered, so it is passed over.
        if (part->ID != Base().ID && !offer(*part)) registry.CreateLooseCopy(*part, &registry.Owner());
    }
    while (!waitingScrewing.empty()) TakeOffWaiting(*waitingScrewing.front());
    return true;
}

Object* PreliminaryCollection::TakeOffWaiting(DetailData& ownCopy) {
    // Leaving the list comes first; the loop in HandOver ends only because each call shortens it.
    if (!RemoveFirst(waitingScrewing, &ownCopy)) return nullptr;
    AssemblyCarOrder& registry = *AssemblyCarOrder::Instance();
    DetailData& loose = registry.CreateLooseCopy(ownCopy, &registry.Owner());
    Mark(ownCopy, Place::Empty);
    ownCopy.SetBolts(false);
    UpdateResolutionList();
    registry.UpdateResolutionList();
    return &loose.Owner();
}

void PreliminaryCollection::SetSaveData(const std::vector<DetailSaveData>& _instal, const std::vector<int>& _resolution,
                                        const std::vector<DetailSaveData>& _directly) {
    // Own copies are hidden until mounted, and those of nested bases have not joined
    // `directlyConnected` yet, so the whole subtree is searched.
    const std::vector<DetailData*> below = Owner().GetAllBelow<DetailData>(Search::HiddenToo);
    const Refs<DetailData> candidates(below.begin(), below.end());
    instaledDetailID = {Base()};
    for (const DetailSaveData& record : _instal) {
        DetailData* part = FindVariant(candidates, {record.detailID, record.detailVersion});
        // Also skips a record of the base, which already heads the list.
        if (part && !FindKind(instaledDetailID, part->ID)) instaledDetailID.push_back(part);
    }
    resolutionInstal = _resolution;
    std::erase_if(resolutionInstal, [&](int id) { return FindKind(instaledDetailID, id); });

    // The list grows while it is walked.
    for (std::size_t i = 0; i < directlyConnected.size(); ++i) {
        // A mounted nested base appends its own copies, and the loop then reaches those as well,
        // so bases several levels deep are resolved in one pass.
        if (CheckInstal(*directlyConnected[i])) UpdateDirectlyConnected(*directlyConnected[i]);
    }
    for (const DetailData* part : instaledDetailID) {
        DetailData* ownCopy = GetDirectlyDetail(part->ID, part->Version);
        if (!ownCopy) continue;
        const auto record = std::ranges::find_if(_directly, [&](const DetailSaveData& each) {
            return each.detailID == part->ID && each.detailVersion == part->Version;
        });
        // Passing true also records the colour for the variant.
        if (record != _directly.end()) ownCopy->SetMaterial(record->colorID, true);
        // An installed part counts as fully bolted, so its bolts are put in to match.
        ownCopy->SetBolts(true);
        Mark(*ownCopy, Place::Mounted);
    }
}

void PreliminaryCollection::SetDataInstalDetail(const DetailData& dd) {
    if (DetailData* ownCopy = GetDirectlyDetail(dd.ID, dd.Version)) AddInstaledDetail(*ownCopy);
}

// NOLINTNEXTLINE(bugprone-reserved-identifier)
DetailData* PreliminaryCollection::GetDirectlyDetail(int _ID, int _version) const {
    return FindVariant(directlyConnected, {_ID, _version});
}

void PreliminaryCollection::RemoveWaitingList(const DetailData& dd) {
    // Matches by variant, so any copy of the part will do as the argument.
    RemoveFirst(waitingScrewing, FindVariant(waitingScrewing, dd.Variant()));
}

void PreliminaryCollection::UpdateDirectlyConnected(const DetailData& detailData) {
    const auto* nested = detailData.Owner().Get<PreliminaryCollection>();
    if (!nested) return;
    for (DetailData* ownCopy : nested->directlyConnected) {
        // The test keeps entries unique, so a repeated call adds nothing.
        if (!Contains(directlyConnected, ownCopy)) directlyConnected.push_back(ownCopy);
    }
}
