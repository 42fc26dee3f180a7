#pragma once

#include <vector>

#include "assembly/detail_data.h"
#include "platform/scene.h"

class Outline;
class PreliminaryCollection;
class Spawner;
struct DetailSaveData;
struct PremiliniaryData;

/// The scene's registry of part copies, mounted and loose. Its object is the parent of the loose ones. When the scene
/// starts it loads the save.
class AssemblyCarOrder : public Component {
public:
    Refs<DetailData> details;         ///< Every mounted copy, one for each variant.
    Refs<DetailData> interactDetail;  ///< Every loose copy, the one in the hand included.
    /// The outlines of the loose copies that may be installed now. An entry may be empty.
    Refs<Outline> resolutionInstalInteractDetail;
    Refs<DetailData> preliminaryDetail;  ///< The loose copies that are sub-assembly bases.
    Refs<DetailData> mandaloryForEngineDetail;
    Refs<DetailData> mandaloryForControlDetail;
    Refs<DetailData> mandaloryForGetCarDetail;
    Ref<Spawner> spawner;  ///< Makes the bought variants of a save again.

    static AssemblyCarOrder* Instance() { return _instance; }
    const Refs<DetailData>& PreliminaryDetail() const { return preliminaryDetail; }
    const Refs<DetailData>& GetAllDitail() const { return details; }
    void SetAllDitails(const Refs<DetailData>& list) { details = list; }
    const Refs<DetailData>& GetAllInteractDetail() const { return interactDetail; }
    const Refs<DetailData>& GetMandaloryForGetCarDetail() const { return mandaloryForGetCarDetail; }
    const Refs<DetailData>& GetMandaloryStertEngineDetail() const { return mandaloryForEngineDetail; }
    const Refs<DetailData>& GetMandalorySetControlDetail() const { return mandaloryForControlDetail; }

    // Mounted copies

    /// The mounted copy of the same variant as any other copy, or none.
    DetailData* DetailDataGet(const DetailData& _detailData) const;
    DetailData* DetailDataGetForIndexAndVersion(int index, int version) const;
    DetailData* DetailDataGetForIndexAndStockVersion(int index) const;
    void ActivateDitail(const DetailData& _dd);
    void DiactivateDetail(int detailID, int Version);

    // Loose copies

    DetailData* DetailDataIVGet(int detailID) const;
    DetailData* DetailDataIVGetForIndexAndVersion(int detailID, int version) const;
    /// The loose copies of the prerequisites, or of the followers, of `dd`.
    Refs<DetailData> GetPastDetailIV(const DetailData& dd) const;
    Refs<DetailData> GetNextDetailIV(const DetailData& dd) const;
    void ReturnInteractDetail(DetailData& dd) { interactDetail.push_back(dd); }
    void ReturnPreliminaryDetail(DetailData& dd) { preliminaryDetail.push_back(dd); }
    /// Forgets the loose copy that has just been installed; the caller destroys it.
    void DeleteInInteractDetails(const DetailData& looseCopy);
    /// The same for the first loose copy of that variant; when there is none, neither list changes.
    void DeleteInInteractDetails(int detailID, int version);
    /// A new, registered loose copy with a rigid body, in the pose and colour of `source` (a mounted or own copy). A
    /// sub-assembly base comes bare.
    DetailData& CreateLooseCopy(const DetailData& source, Object* parent);
    /// What a save lists as loose: the loose copies, and then the parts that wait for bolts on a sub-assembly, whose
    /// record has no room for them.
    Refs<DetailData> LoosePartsToSave() const;
    /// Whether that variant lies loose or sits on a sub-assembly.
    bool HoldsOffTheCar(ClassFormat variant) const;
    /// Lets the loose copies' bodies move, or holds them still.
    void Physics(bool status);

    // The hint

    void AddOutlineCurrentInteractDetail(DetailData& dd);
    void UpdateResolutionList();
    /// Outlines the loose parts that may be installed now and shows the bolt markers, or ends that.
    void ShowPrompt(bool on);

    // Loading (assembly_car_order_loading.cpp)

    /// Brings the authored loose copies and sub-assemblies in line with a save, after the car has been restored.
    void SetSaveData(const std::vector<DetailSaveData>& _interactDetail,
                     const std::vector<PremiliniaryData>& _premiliniaryDatas);

    // For whoever authors a scene (assembly_car_order_authoring.cpp)

    /// Lists the active parts below the registry as the loose copies, and the bases among them.
    void AddInteractDetails();
    /// Fills the three mandatory lists from the flags of `details`.
    void AddMadaloryDetail();
    /// Gives a DetectObject to every mounted copy that lacks one.
    void AddDetectObjectScript();
    void AddOutlineInteractDetail();
    /// Logs every loose copy that has no mounted copy.
    void AddAllDetails();
    void SetDetectObjectNameForDetail();

private:
    void OnCreated() override { ClaimInstance(_instance, *this); }
    void OnStart() override;

    std::vector<PreliminaryCollection*> SubAssemblies() const;
    Refs<DetailData> LooseCopiesOf(const Refs<DetailData>& parts) const;
    void RestoreLooseCopies(const std::vector<DetailSaveData>& records);
    void RestoreSubAssemblies(const std::vector<PremiliniaryData>& records);

    static inline Ref<AssemblyCarOrder> _instance;
};
