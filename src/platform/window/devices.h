#pragma once

#include <SDL.h>

#include "platform/input.h"

/// Hands an event of the keyboard, the mouse or the touch screen to `input`, and ignores any other.
void FeedInput(const SDL_Event& event, SDL_Window* window, Input& input);

/// Captures, frees, shows or hides the pointer, as `input` wishes.
void FollowPointerWishes(const Input& input);

bool HasMouse();
