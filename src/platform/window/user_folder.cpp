/*
 * Asks SDL for the user's data folder, frees SDL's copy of the path, and throws if there is none.
 */
#include <SDL.h>

#include <stdexcept>

#include "platform/window.h"

std::filesystem::path UserDataFolder(const std::string& program) {
    const std::unique_ptr<char, void (*)(void*)> folder(SDL_GetPrefPath(nullptr, program.c_str()), SDL_free);
    if (!folder) throw std::runtime_error(fmt::format("There is no folder for saved games: {}", SDL_GetError()));
    return folder.get();
}
