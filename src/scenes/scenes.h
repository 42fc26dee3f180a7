#pragma once

#include <string>

/// How the game was started.
struct GameOptions {
    bool touch = false;  ///< Whether the car scenes use the touch scheme.
    /// Where the launch scene leads.
    std::string firstScene = "Menu";
};

inline constexpr int kLaunchScene = 0;

/// Gives the current world the game's scenes: the launch scene, "Menu" (index 1), "Game", "Game_Vandrel" and
/// "Constructor".
void AddScenes(const GameOptions& options);
