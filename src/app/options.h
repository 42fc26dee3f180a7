#pragma once

#include <filesystem>
#include <optional>

#include "platform/maths.h"
#include "scenes/scenes.h"

/// What the command line asks for.
struct Options {
    GameOptions game;
    std::optional<Int2> windowSize;  ///< None for the full screen.
    std::filesystem::path dataFolder, screenshot;
    std::optional<int> frames;
    bool verbose = false;
};

/// None when it only asked for help, which has then been printed. Throws std::runtime_error with a one-line reason.
std::optional<Options> ReadOptions(int argc, const char* const* argv);
