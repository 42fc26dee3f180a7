#pragma once

// What the player does: keys, mouse and fingers (Input), and the on-screen buttons and sticks (ScreenControls).

#include "platform/input/input.h"
#include "platform/input/key.h"
#include "platform/input/screen_controls.h"
