/*
 * Gathers the state of the car and of the loose parts into a SaveData, writes it to the scene's
 * file, and gives it back to the same two objects on loading. SaveGame(false) just passes the
 * request to AdsManager, while SaveGame(true) writes at once. LoadGame falls back to a fresh car
 * when LoadSaveData brings nothing. The file's name comes from ControlSystem, so without it there
 * is neither saving nor loading.
 */
#include "services/save_system.h"

#include "assembly/assembly_car_order.h"
#include "assembly/car_system.h"
#include "assembly/preliminary_collection.h"
#include "platform/files.h"
#include "platform/object_stream.h"
#include "services/ads_manager.h"
#include "services/control_system.h"

namespace {

std::filesystem::path SaveFolder() { return World::Current().DataFolder() / "SaveFolder/"; }

std::filesystem::path FileOf(const std::string& baseName) { return SaveFolder() / (baseName + ".txt"); }

std::vector<DetailSaveData> RecordsOf(const Refs<DetailData>& parts) {
    std::vector<DetailSaveData> records;
    for (const DetailData* part : parts) {
        // Empty references are skipped, so there may be fewer records than entries.
        if (part) records.push_back({part->ID, part->Version, part->colorID});
    }
    return records;
}

PremiliniaryData RecordOfSubAssembly(const DetailData& base) {
    const auto* collection = base.Owner().Get<PreliminaryCollection>();
    // A base without a collection is saved by its ID alone, with three empty lists.
    if (!collection) return {base.ID};
    return {base.ID, RecordsOf(collection->instaledDetailID), RecordsOf(collection->directlyConnected),
            collection->resolutionInstal};
}

}  // namespace

void SaveSystem::SaveGame(bool wait) {
    if (!wait) {
        if (AdsManager::Instance) AdsManager::Instance->WaitSave();
        return LogDebug("save wait");
    }
    // PreparationSaveData dereferences the first two unchecked, and SceneFile gives an empty path
    // without the third.
    if (!CarSystem::Instance() || !AssemblyCarOrder::Instance() || !ControlSystem::Instance()) {
        return LogWarning("There is no car here to save");
    }
    LogDebug("save");
    LogDebug("{}", SaveFolder().string());
    // The bytes are complete before ReplaceFile is called, so an exception while encoding leaves
    // the old file as it was.
    ReplaceFile(SceneFile(), EncodeSave(PreparationSaveData()));
}

SaveData SaveSystem::PreparationSaveData() {
    const CarSystem& car = *CarSystem::Instance();
    const AssemblyCarOrder& registry = *AssemblyCarOrder::Instance();
    // The order is that of the fields of SaveData. The four lists have one type, so the compiler
    // would not notice a swap.
    SaveData data{RecordsOf(car.installedDetailsID), RecordsOf(car.resolutionInstalled), RecordsOf(car.waitingScrewing),
                  RecordsOf(registry.LoosePartsToSave())};
    for (const DetailData* base : registry.preliminaryDetail) {
        if (base) data.premiliniaryDatas.push_back(RecordOfSubAssembly(*base));
    }
    return data;
}

// Needs CarSystem and AssemblyCarOrder to exist. False covers a missing, unreadable or damaged
// save alike.
bool SaveSystem::LoadGame() {
    const std::optional<SaveData> data = LoadSaveData();
    if (!data) {
        CarSystem::Instance()->PreparationCar();
        LogDebug("Сохранение не найдено");
        return false;
    }
    LogDebug("Сохранение найдено");
    CarSystem::Instance()->SetSaveData(data->instalDetail, data->resolutionDetail, data->waitingScreawingDetail);
    AssemblyCarOrder::Instance()->SetSaveData(data->interactDetail, data->premiliniaryDatas);
    return true;
}

std::optional<SaveData> SaveSystem::LoadSaveData() {
    if (!ControlSystem::Instance()) return {};
    const std::filesystem::path file = SceneFile();
    if (!FileExists(file)) return {};
    try {
        int reason = 0;
        if (const std::optional<std::string> bytes = ReadFile(file, &reason)) return DecodeSave(*bytes);
        // Reached when the file exists but could not be read; damaged contents go to the handler
        // below instead.
        SetAsideUnread(file, reason);
    } catch (const DamagedStream& damage) {
        SetAsideDamaged(file, damage.what());
    }
    return {};
}

std::filesystem::path SaveSystem::SceneFile() {
    return ControlSystem::Instance() ? SaveFolder() / ControlSystem::Instance()->SaveFileName() : "";
}

bool SaveSystem::CheckSaveData(const std::string& fileName) { return FileExists(FileOf(fileName)); }

// Takes the name without its extension: "car" means car.txt in the save folder, the file SceneFile
// gives when saveFileName is "car".
void SaveSystem::DeleteSavedGame(const std::string& fileName) {
    if (!CheckSaveData(fileName)) return LogDebug("No deleted saved data");
    if (DeleteFile(FileOf(fileName))) LogDebug("Deleted saved data");
}
