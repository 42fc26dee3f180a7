/*
 * Runs the window's part of each frame: ReadInput passes SDL's events to Input, and Present draws
 * and swaps. Both do nothing until Open has succeeded, while Snapshot can make a hidden window of
 * its own.
 */
#include "platform/window.h"

#include "platform/window/devices.h"
#include "platform/window/gl_window.h"

Window::Window() = default;
Window::~Window() = default;

void Window::Open(const std::string& title, std::optional<Int2> size) {
    // Without this the new window would be built while the old one still lives.
    window_.reset();
    window_ = std::make_unique<GlWindow>(title, size, GlWindow::Place::OnDisplay);
    open_ = true;
    SDL_GL_SetSwapInterval(1);
    World::Current().SetScreenSize(window_->Size());
}

bool Window::IsTouchOnly() const {
    for (int index = 0; index < SDL_GetNumTouchDevices(); ++index) {
        if (SDL_GetTouchDeviceType(SDL_GetTouchDevice(index)) == SDL_TOUCH_DEVICE_DIRECT) return !HasMouse();
    }
    return false;
}

void Window::IgnoreDisplayRate() { SDL_GL_SetSwapInterval(0); }

Texture Window::Snapshot() {
    // The hidden window is kept for later snapshots and rebuilt when the screen size changes.
    if (!open_ && (!window_ || window_->Size() != ScreenSize())) {
        window_.reset();
        window_ = std::make_unique<GlWindow>("", ScreenSize(), GlWindow::Place::OffScreen);
    }
    window_->Draw();
    // Read before any swap, after which the back buffer's content is undefined.
    return window_->ReadBackBuffer();
}

void Window::ReadInput() {
    if (!open_) return;
    Input& input = The<Input>();
    FollowPointerWishes(input);
    for (SDL_Event event; SDL_PollEvent(&event);) {
        closeRequested_ |= event.type == SDL_QUIT;
        FeedInput(event, window_->Handle(), input);
    }
    // Resizes arrive among the events, so the size is taken after them.
    World::Current().SetScreenSize(window_->Size());
}

void Window::Present() {
    if (!open_) return;
    window_->Draw();
    SDL_GL_SwapWindow(window_->Handle());
}
