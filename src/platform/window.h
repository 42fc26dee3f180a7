#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <system_error>

#include "platform/mesh.h"
#include "platform/scene.h"

class GlWindow;

/// Why a window could not be opened: neither X11 nor Wayland is reachable, nor the console.
class NoDisplay : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The game's window. Once open it sets the world's screen size, feeds Input from the devices, and shows every frame.
class Window : public System {
public:
    Window();
    ~Window() override;

    /// A resizable window of that size; without one, the full screen. Throws NoDisplay, or std::runtime_error when
    /// there is no OpenGL ES 3, with a one-line reason. SDL_VIDEODRIVER=offscreen opens it where nothing is shown.
    void Open(const std::string& title, std::optional<Int2> size);
    /// Whether the player has closed the window, or the system has asked the program to end.
    bool IsCloseRequested() const { return closeRequested_; }
    /// Whether the device has a touch screen and no mouse. Ask once the window is open.
    bool IsTouchOnly() const;
    /// Lets frames follow each other as fast as they are drawn, instead of at the display's rate.
    void IgnoreDisplayRate();

    /// The world as it stands, widgets included, at the screen's size. If the window is not open it is drawn off
    /// screen, which needs no display and leaves the frames as fast as they were.
    Texture Snapshot();

private:
    void ReadInput() override;
    void Present() override;

    std::unique_ptr<GlWindow> window_;
    bool open_ = false, closeRequested_ = false;
};

/// Writes a PNG at `path`, over whatever file is there. Answers why it could not be written, or no error.
std::error_code SavePng(const Texture& picture, const std::filesystem::path& path);

inline std::error_code SaveSnapshot(const std::filesystem::path& path) {
    return SavePng(The<Window>().Snapshot(), path);
}

/// The folder in which the system keeps this user's data for `program`, made if need be. Throws std::runtime_error.
std::filesystem::path UserDataFolder(const std::string& program);
