#include "platform/window/gl_window.h"

#include <dlfcn.h>
#include <link.h>
#include <malloc.h>

#include <cstdlib>
#include <stdexcept>

#include "platform/window.h"

namespace {

constexpr Int2 kLeastWindowSize{320, 200};

/// Software OpenGL takes and frees megabytes in every frame. Were they handed back to the system each time, faulting
/// them in again could take several times as long as the drawing.
void KeepFreedMemory() {
    constexpr int kMegabyte = 1 << 20;
    mallopt(M_TRIM_THRESHOLD, 64 * kMegabyte);
    mallopt(M_MMAP_THRESHOLD, 4 * kMegabyte);
}

/// Keeps every library loaded so far, the GL driver among them, until the process ends. Closing the window would
/// otherwise unload the driver with allocations it never frees, which a leak checker then blames on us.
void KeepLoadedLibraries() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t /*size*/, void* /*data*/) {
            if (info->dlpi_name && *info->dlpi_name) dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}

/// Whether Wayland's client library has a way to reach a compositor. Without one it fails, but only after printing an
/// error about XDG_RUNTIME_DIR, which would hide the plain reason that no display was found.
bool ReachesWayland() {
    const auto isPath = [](const char* variable) {
        const char* value = std::getenv(variable);
        return value && value[0] == '/';
    };
    return std::getenv("WAYLAND_SOCKET") || isPath("WAYLAND_DISPLAY") || isPath("XDG_RUNTIME_DIR");
}

template <class Handle>
Handle OrNoGl(Handle handle) {
    if (!handle) throw std::runtime_error(fmt::format("OpenGL ES 3 is not available: {}", SDL_GetError()));
    return handle;
}

SDL_Window* MakeWindow(const std::string& title, std::optional<Int2> size) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    SDL_DisplayMode desktop{};
    SDL_GetDesktopDisplayMode(0, &desktop);
    const Int2 extent = size.value_or(Int2(desktop.w, desktop.h));
    const Uint32 frame = size ? SDL_WINDOW_RESIZABLE : SDL_WINDOW_FULLSCREEN_DESKTOP;
    return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, extent.x, extent.y,
                            SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | frame);
}

}  // namespace

GlWindow::Video::Video(Place place) {
    // Left to itself SDL falls back on a driver that shows nothing, and the game would run unseen.
    const bool offScreen = place == Place::OffScreen;
    const char* const displays = ReachesWayland() ? "x11,wayland,kmsdrm" : "x11,kmsdrm";
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, offScreen ? "offscreen" : displays,
                            offScreen ? SDL_HINT_OVERRIDE : SDL_HINT_DEFAULT);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw NoDisplay(fmt::format("There is no display: {}", SDL_GetError()));
    }
    SDL_StopTextInput();
}

GlWindow::GlWindow(const std::string& title, std::optional<Int2> size, Place place)
    : video_(place),
      window_(OrNoGl(MakeWindow(title, size)), SDL_DestroyWindow),
      context_(OrNoGl(SDL_GL_CreateContext(window_.get())), SDL_GL_DeleteContext) {
    KeepFreedMemory();
    KeepLoadedLibraries();
    if (place == Place::OnDisplay) SDL_SetWindowMinimumSize(Handle(), kLeastWindowSize.x, kLeastWindowSize.y);
}

Int2 GlWindow::Size() const {
    Int2 size;
    SDL_GL_GetDrawableSize(Handle(), &size.x, &size.y);
    return glm::max(size, 1);
}

void GlWindow::Draw() {
    overlay_.Paint();
    // Behind a full-screen panel, such as the one shown while a scene loads, the 3D picture would be wasted.
    if (!overlay_.CoversScreen()) renderer_.Draw();
    overlay_.Draw();
}

Texture GlWindow::ReadBackBuffer() const {
    const Int2 size = Size();
    Texture picture(size.x, size.y, {});
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    for (int y = 0; y < size.y / 2; ++y) {
        std::swap_ranges(&picture.At(0, y), &picture.At(0, y) + size.x, &picture.At(0, size.y - 1 - y));
    }
    for (Pixel& pixel : picture.pixels) pixel.a = 255;
    if (const GLenum error = glGetError()) LogError("OpenGL reports error {:#x}", error);
    return picture;
}
