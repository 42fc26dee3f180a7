/*
 * Translates SDL events into the game's Input and applies Input's wishes for the pointer to SDL.
 * Keys go by their place on the keyboard, and the mouse and fingers are turned into screen pixels
 * counted from the bottom left. A captured mouse reports just its movement, a free one its
 * position too.
 */
#include "platform/window/devices.h"

#include <filesystem>

namespace {

Key KeyAt(SDL_Scancode place) {
    if (place >= SDL_SCANCODE_A && place <= SDL_SCANCODE_Z) {
        // This relies on Key listing A to Z in a row, as SDL's scancodes do.
        return static_cast<Key>(static_cast<int>(Key::A) + (place - SDL_SCANCODE_A));
    }
    static constexpr std::pair<SDL_Scancode, Key> kOthers[] = {
        {SDL_SCANCODE_SPACE, Key::Space},    {SDL_SCANCODE_TAB, Key::Tab},       {SDL_SCANCODE_RETURN, Key::Enter},
        {SDL_SCANCODE_KP_ENTER, Key::Enter}, {SDL_SCANCODE_ESCAPE, Key::Escape}, {SDL_SCANCODE_LSHIFT, Key::Shift},
        {SDL_SCANCODE_RSHIFT, Key::Shift},   {SDL_SCANCODE_F1, Key::F1},         {SDL_SCANCODE_F5, Key::F5},
        {SDL_SCANCODE_UP, Key::Up},          {SDL_SCANCODE_DOWN, Key::Down},     {SDL_SCANCODE_LEFT, Key::Left},
        {SDL_SCANCODE_RIGHT, Key::Right},
    };
    for (const auto& [other, key] : kOthers) {
        if (other == place) return key;
    }
    // SetKnownKey drops None, so unlisted keys have no effect.
    return Key::None;
}

Key KeyOfButton(Uint8 button) {
    return button == SDL_BUTTON_LEFT ? Key::MouseLeft : button == SDL_BUTTON_RIGHT ? Key::MouseRight : Key::None;
}

/// From shares of the window, counted from its top left.
Vec2 OnScreen(Vec2 share) { return Vec2(share.x, 1 - share.y) * Vec2(ScreenSize()); }

/// The mouse counts in the window's own units, which on a dense display are not pixels.
void PlaceFreeMouse(Vec2 inWindow, SDL_Window* window, Input& input) {
    // A captured pointer has no meaningful position.
    if (SDL_GetRelativeMouseMode()) return;
    Int2 size;
    SDL_GetWindowSize(window, &size.x, &size.y);
    // The half aims at the middle of a unit. In a window 800 units wide on a screen of 1600
    // pixels, unit 399 becomes 399.5 / 800 * 1600 = 799.
    input.PlaceMouse(OnScreen((inWindow + 0.5f) / Vec2(size)));
}

void SetKnownKey(Key key, bool down, Input& input) {
    if (key != Key::None) input.SetKey(key, down);
}

}  // namespace

void FeedInput(const SDL_Event& event, SDL_Window* window, Input& input) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // A held key sends repeated presses, which would look like new ones.
            if (!event.key.repeat) SetKnownKey(KeyAt(event.key.keysym.scancode), event.type == SDL_KEYDOWN, input);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // The position comes first, so that the press counts where it was made.
            PlaceFreeMouse({event.button.x, event.button.y}, window, input);
            SetKnownKey(KeyOfButton(event.button.button), event.type == SDL_MOUSEBUTTONDOWN, input);
            break;
        case SDL_MOUSEMOTION:
            PlaceFreeMouse({event.motion.x, event.motion.y}, window, input);
            // SDL counts downwards and the game upwards, hence the sign.
            input.MoveMouseBy({event.motion.xrel, -event.motion.yrel});
            break;
        case SDL_MOUSEWHEEL:
            input.TurnWheel(event.wheel.preciseY);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
            input.PlaceFinger(static_cast<int>(event.tfinger.fingerId), OnScreen({event.tfinger.x, event.tfinger.y}));
            break;
        case SDL_FINGERUP:
            input.LiftFinger(static_cast<int>(event.tfinger.fingerId));
            break;
        case SDL_WINDOWEVENT:
            // Releases made while another window has the focus may not arrive here, and the keys
            // would stay down.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.ReleaseAll();
            break;
    }
}

void FollowPointerWishes(const Input& input) {
    if (input.WantsMouseCaptured() != (SDL_GetRelativeMouseMode() == SDL_TRUE)) {
        SDL_SetRelativeMouseMode(input.WantsMouseCaptured() ? SDL_TRUE : SDL_FALSE);
        // The switch moves the pointer, and the view must not follow.
        SDL_PumpEvents();
        // Flushing drops just what is already queued, so the pump before it has to fetch the
        // motion first.
        SDL_FlushEvent(SDL_MOUSEMOTION);
    }
    SDL_ShowCursor(input.WantsSystemCursor() ? SDL_ENABLE : SDL_DISABLE);
}

// SDL cannot tell, but the device manager names each mouse and touch pad.
bool HasMouse() {
    // With the error code, a folder that is absent or unreadable gives an empty loop, and so no
    // mouse, instead of an exception.
    std::error_code unreadable;
    for (const auto& device : std::filesystem::directory_iterator("/dev/input/by-path", unreadable)) {
        if (device.path().string().ends_with("-mouse")) return true;
    }
    return false;
}
