#pragma once

#include <SDL.h>

#include <memory>
#include <optional>
#include <string>

#include "platform/drawing/renderer.h"
#include "platform/ui/overlay_renderer.h"

/// A window with an OpenGL ES 3 context, and all that lives in that context.
class GlWindow {
public:
    enum class Place { OnDisplay, OffScreen };

    /// Throws std::runtime_error.
    GlWindow(const std::string& title, std::optional<Int2> size, Place place);

    SDL_Window* Handle() const { return window_.get(); }
    /// In pixels.
    Int2 Size() const;
    /// Draws the current world into the back buffer.
    void Draw();
    Texture ReadBackBuffer() const;

private:
    /// The system's video service, for as long as it lives.
    struct Video {
        explicit Video(Place place);
        ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    };

    Video video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(SDL_GLContext)> context_;
    Drawing::Renderer renderer_;
    OverlayRenderer overlay_;
};
