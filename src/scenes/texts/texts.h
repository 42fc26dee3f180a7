#pragma once

// The Russian for every name and caption. Each area of the scenes keeps its own table, in a file of its name.

#include <span>

#include "platform/localisation.h"

using TextTable = std::span<const Translation>;

TextTable DisplayTexts();
TextTable MenuTexts();
/// What the adverts' stand-in shows.
TextTable TipTexts();
TextTable CarTexts();
TextTable GarageTexts();
TextTable OutdoorTexts();
TextTable ConstructorTexts();

/// Hands all the tables to the current world.
void InstallTexts();
