// Restoring the car from a save.

#include "assembly/assembly_car_order.h"
#include "assembly/car_system.h"
#include "assembly/detect_object.h"
#include "services/constance.h"
#include "services/save_data.h"

void CarSystem::SetSaveData(const std::vector<DetailSaveData>& _instalDetail,
                            const std::vector<DetailSaveData>& _resolutionInstalled,
                            const std::vector<DetailSaveData>& _waitingDetail) {
    AssemblyCarOrder& registry = *AssemblyCarOrder::Instance();
    // All three lists are emptied before anything is enlisted, because `enlist` checks new records
    // against them.
    installedDetailsID.clear();
    resolutionInstalled.clear();
    waitingScrewing.clear();

    // A kind of part is in one list at most, and once.
    const auto enlist = [&](Refs<DetailData>& list, int id, int version) -> DetailData* {
        DetailData* mounted = registry.DetailDataGetForIndexAndVersion(id, version);
        // Compares kinds, not versions, so the first record wins. With version 1 of part 4
        // installed, a waiting record for version 2 of part 4 is skipped.
        if (!mounted || CheckInstal(id) || CheckWaitingScrewing(id) || FindKind(list, id)) return nullptr;
        return list.emplace_back(mounted);
    };
    const auto putOnCar = [&](Refs<DetailData>& list, const DetailSaveData& record) {
        DetailData* mounted = enlist(list, record.detailID, record.detailVersion);
        if (mounted) {
            // Passing true also records the colour with the paint system, where TakeRecordedColour
            // looks it up.
            mounted->SetMaterial(record.colorID, true);
            registry.ActivateDitail(*mounted);
            DetectObject::Of(*mounted);
        }
        return mounted;
    };

    for (const DetailSaveData& record : _instalDetail) {
        DetailData* mounted = putOnCar(installedDetailsID, record);
        // An installed part must have its bolts in, or CheckBoltsOnCar could find them all out and
        // move it back to waiting.
        if (mounted && mounted->bolt) mounted->SetBolts(true);
    }
    for (const DetailSaveData& record : _waitingDetail) {
        if (DetailData* mounted = putOnCar(waitingScrewing, record)) {
            // FinishInstalling looks for this tag when the last bolt goes in.
            mounted->Owner().tag = Constance::Tags::INSTALDETAILTAG;
        }
    }
    for (const DetailSaveData& record : _resolutionInstalled) {
        // Permitted parts are only listed; nothing is shown on the car.
        enlist(resolutionInstalled, record.detailID, record.detailVersion);
    }
    // Runs last, because it derives permissions and tuning from the finished lists.
    PreparationCar();
}

void CarSystem::SetResolutionDetails(const Refs<DetailData>& dds, AssemblyCarOrder* aCO) {
    // Collected separately, so `dds` may be `resolutionInstalled` itself.
    Refs<DetailData> missing;
    for (DetailData* part : dds) {
        if (!FindVariant(installedDetailsID, part->Variant())) missing.push_back(part);
    }
    resolutionInstalled = std::move(missing);
    UpdateResolutionInstalledList(aCO);
}
