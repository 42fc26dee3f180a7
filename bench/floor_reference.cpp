// The floor reference on its own, in a window of its own: prints the median of 101 frames.

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "floor_reference.h"

int main() {
    constexpr int kFrames = 101;
    SDL_Init(SDL_INIT_VIDEO);
    // Attributes apply to windows and contexts created after them, so these calls must precede
    // SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_Window* window =
        SDL_CreateWindow("Floor reference", 0, 0, FloorReference::kWidth, FloorReference::kHeight, SDL_WINDOW_OPENGL);
    if (!window || !SDL_GL_CreateContext(window)) {
        std::fprintf(stderr, "floor_reference: no OpenGL ES 3 window: %s\n", SDL_GetError());
        return 1;
    }

    // The constructor makes OpenGL calls at once, so it has to follow SDL_GL_CreateContext, which
    // also makes the new context current.
    const FloorReference floor;
    std::vector<double> milliseconds;
    while (milliseconds.size() < kFrames) {
        const auto start = std::chrono::steady_clock::now();
        floor.DrawFrame();
        milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    // Index 50 of 101, with 50 frames on either side; only that element needs to be in its sorted
    // place.
    std::ranges::nth_element(milliseconds, milliseconds.begin() + kFrames / 2);
    // game_window_bench scans this line, so its wording must match the format there; a nonzero
    // exit status makes it drop the figure.
    std::printf("Median frame time: %.2f ms\n", milliseconds[kFrames / 2]);
    return glGetError() == GL_NO_ERROR ? 0 : 1;
}
