// Starting a car scene, fresh or from a save. A save holds no positions: stock parts lie where they were authored.

#include <set>

#include "assembly/assembly_car_order.h"
#include "assembly/car_system.h"
#include "assembly/preliminary_collection.h"
#include "platform/log.h"
#include "services/save_system.h"
#include "workshop/spawner.h"

namespace {

ClassFormat VariantOf(const DetailSaveData& record) { return {record.detailID, record.detailVersion}; }

}  // namespace

void AssemblyCarOrder::OnStart() {
    const bool loaded = SaveSystem::LoadGame();
    LogDebug("{}", loaded ? "Загрузка" : "нет Загрузки");
    for (PreliminaryCollection* subAssembly : SubAssemblies()) {
        if (!loaded) {
            subAssembly->BeginBare();
        } else if (subAssembly->resolutionInstal.empty()) {
            subAssembly->UpdateResolutionList();
        }
    }
    UpdateResolutionList();
}

void AssemblyCarOrder::SetSaveData(const std::vector<DetailSaveData>& _interactDetail,
                                   const std::vector<PremiliniaryData>& _premiliniaryDatas) {
    RestoreLooseCopies(_interactDetail);
    RestoreSubAssemblies(_premiliniaryDatas);
    UpdateResolutionList();
}

void AssemblyCarOrder::RestoreLooseCopies(const std::vector<DetailSaveData>& records) {
    std::set<ClassFormat> saved;
    for (const DetailSaveData& record : records) {
        if (!CarSystem::Instance()->Carries(VariantOf(record))) saved.insert(VariantOf(record));
    }
    for (DetailData* loose : Refs<DetailData>(interactDetail)) {
        if (saved.contains(loose->Variant())) continue;
        DeleteInInteractDetails(*loose);
        loose->Owner().Destroy();
    }

    const auto isBought = [](const DetailSaveData& record) { return record.detailVersion > 0; };
    LogDebug("Не сток: {}", std::ranges::count_if(records, isBought));
    for (const DetailSaveData& record : records) {
        if (!saved.erase(VariantOf(record))) continue;
        if (isBought(record) && spawner) spawner->Spawn(record.detailID, record.detailVersion, &Owner());
        if (DetailData* loose = FindVariant(interactDetail, VariantOf(record)))
            loose->SetMaterial(record.colorID, true);
    }
}

// A part that the save puts in two places stays in the first one restored: on the car, loose, or on the sub-assembly
// that comes first.
void AssemblyCarOrder::RestoreSubAssemblies(const std::vector<PremiliniaryData>& records) {
    std::set<ClassFormat> mounted;
    const auto isFree = [&](const DetailSaveData& part) {
        const ClassFormat variant = VariantOf(part);
        return !CarSystem::Instance()->Carries(variant) && !FindVariant(interactDetail, variant) &&
               mounted.insert(variant).second;
    };
    for (PreliminaryCollection* subAssembly : SubAssemblies()) {
        const int baseID = subAssembly->Owner().Get<DetailData>()->ID;
        const auto record = std::ranges::find(records, baseID, &PremiliniaryData::IDDetail);
        if (record == records.end()) {
            subAssembly->BeginBare();  // It was waiting for its bolts on another one.
            continue;
        }
        std::vector<DetailSaveData> installed;
        std::ranges::copy_if(record->installedDetail, std::back_inserter(installed),
                             [&](const DetailSaveData& part) { return part.detailID == baseID || isFree(part); });
        subAssembly->SetSaveData(installed, record->resolutionInstalDetail, record->directlyConnectedDetail);
        subAssembly->UpdateResolutionList();  // Opens the places of the parts left out.
    }
}
