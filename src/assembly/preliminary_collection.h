#pragma once

#include <functional>
#include <vector>

#include "assembly/detail_data.h"
#include "platform/rendering.h"
#include "platform/scene.h"

class PlayerRadar;
struct DetailSaveData;

/// Makes a loose part the base of a sub-assembly: other parts are mounted on it, off the car, by showing the hidden
/// own copies that it carries as children.
class PreliminaryCollection : public Component {
public:
    Ref<DetailData> thisDetailData;
    Refs<DetailData> instaledDetailID;   ///< The base, and then the mounted own copies in the order they came.
    Refs<DetailData> waitingScrewing;    ///< Own copies in place, but not yet bolted.
    Refs<DetailData> directlyConnected;  ///< The own copies; those of a nested base join when it is mounted.
    std::vector<int> resolutionInstal;   ///< The `ID`s that may be mounted now.
    MaterialPtr ghostMaterial;
    MaterialPtr targetGhostMaterial;  ///< In a tutorial scene.
    Refs<Object> ghostObject;         ///< At most one.
    Ref<PlayerRadar> playerRadar;
    float distanceDetectPlayers = 2;  ///< Metres.
    bool resolutionInteract = false;  ///< The player is within that distance.
    bool instalInCar = false;         ///< Set on the car's mounted copy of a base, which stays idle.

    const Refs<DetailData>& InstaledDetailID() const { return instaledDetailID; }
    void InstaledDetailID(const Refs<DetailData>& value) { instaledDetailID = value; }
    const std::vector<int>& ResolutionInstal() const { return resolutionInstal; }
    const MaterialPtr& GhostMaterial() const { return ghostMaterial; }
    void GhostMaterial(const MaterialPtr& value) { ghostMaterial = value; }
    const MaterialPtr& TargetGhostMaterial() const { return targetGhostMaterial; }
    void TargetGhostMaterial(const MaterialPtr& value) { targetGhostMaterial = value; }

    /// Shows the own copy of `dd`, mounted or waiting for its bolts; false when it is not permitted. The caller then
    /// disposes of the loose copy. `forcibly` tells that the last bolt of a waiting part is in.
    bool InstalDetail(const DetailData& dd, bool forcibly = false);
    /// Installs this whole sub-assembly somewhere: `offer` is given the base and then each mounted part, and tells
    /// whether it took it. If the base is refused, nothing changes and the answer is false. Otherwise every refused
    /// part, and every part still waiting for bolts, becomes a registered loose copy where it is; the caller then
    /// disposes of the base as of any installed loose copy.
    bool HandOver(const std::function<bool(const DetailData&)>& offer);
    /// Takes off an own copy that waits for its bolts; call it on the collection of `ownCopy.FindParent()`. Answers
    /// the new, registered loose copy, or none when `ownCopy` is not waiting here.
    Object* TakeOffWaiting(DetailData& ownCopy);
    bool CheckInstal(const DetailData& dd) const { return FindVariant(instaledDetailID, dd.Variant()); }
    /// Permits the followers of what is mounted, as far as this base can host them.
    void UpdateResolutionList();
    /// Records that match no own copy, or repeat one, are skipped.
    void SetSaveData(const std::vector<DetailSaveData>& _instal, const std::vector<int>& _resolution,
                     const std::vector<DetailSaveData>& _directly);
    /// Begins a sub-assembly that has nothing on it.
    void BeginBare();

    void AddInstaledDetail(DetailData& dd) { instaledDetailID.push_back(dd); }
    /// Counts the own copy of `dd`, if there is one, as mounted.
    void SetDataInstalDetail(const DetailData& dd);
    DetailData* GetDirectlyDetail(int _ID, int _version) const;  // NOLINT(bugprone-reserved-identifier)
    void RemoveWaitingList(const DetailData& dd);
    /// Takes over the own copies of `detailData` when it is a base itself.
    void UpdateDirectlyConnected(const DetailData& detailData);

private:
    void OnStart() override;
    void OnFrame() override;

    DetailData& Base() const { return *Owner().Get<DetailData>(); }
    bool Permits(int id) const;
    void UpdateGhost();
    void NameTarget();
};
