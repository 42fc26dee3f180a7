#pragma once

#include <array>

#include "scenes/modelling/palette.h"

/// What the menu offers for the first car's shell, the factory colour first.
inline constexpr std::array kCarColours{Palette::kFactoryTurquoise.colour,
                                        Colour::Hex(0xb8262a),
                                        Colour::Hex(0xe8862a),
                                        Colour::Hex(0xeadfbf),
                                        Colour::Hex(0x2f6b43),
                                        Colour::Hex(0x24407f)};

/// Adds the textures "Colors/0" and on, and gives the shell's material the stored one.
void InstallCarColours();
