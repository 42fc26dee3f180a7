#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "services/save_data.h"

/// Keeps each car scene's assembly in one file.
class SaveSystem {
public:
    /// With `wait` false, asks for a save 0.3 s from now; with true, which says that the wait is over, writes it.
    static void SaveGame(bool wait);
    /// The present car scene's state.
    static SaveData PreparationSaveData();

    /// Restores the car scene from its file, or prepares a fresh car. Tells whether there was a save.
    static bool LoadGame();
    /// The present car scene's save. A file that can't be read is set aside.
    static std::optional<SaveData> LoadSaveData();
    /// The present car scene's file; empty where there is no car scene.
    static std::filesystem::path SceneFile();

    /// For the menu; `fileName` comes without its ".txt".
    static bool CheckSaveData(const std::string& fileName);
    static void DeleteSavedGame(const std::string& fileName);
};
