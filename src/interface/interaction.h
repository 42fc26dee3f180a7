#pragma once

#include <string_view>

#include "platform/input/key.h"

class PlayerRadar;

/// What the interact button would do, in words, and the key that does it in the desktop scheme.
struct Interaction {
    std::string_view term;
    Key key = Key::None;
};

/// With what the player aims at and holds just now. Without a key when it would do nothing.
Interaction InteractionOf(const PlayerRadar& player);
/// Whether a spray can in the hand points at a part on the car, for which no interact button is offered.
bool AimsSprayAtCar(const PlayerRadar& player);
