#pragma once

// What must hold in any scene however it was played: every number of the scene's placements and motions finite, and
// in a car scene every part the player owns in exactly one place.

#include <set>
#include <string>
#include <utility>

#include "assembly/class_format.h"

/// The first object whose placement, or body whose motion, is not finite, named; empty if there is none.
std::string FindNonFinite();

/// The parts owned, by variant.
using Inventory = std::multiset<ClassFormat>;
/// As the assembly's lists have them: loose or in the hand, on the car installed or waiting, on a bench fitted or
/// waiting.
Inventory ListedParts();
/// As the player sees them: every part in the world that is on show, and the one in the hand.
Inventory PartsOnShow();
/// What is in `more` and not in `less`, by the parts' names, with every copy of each in the world and where it is.
std::string Surplus(const Inventory& more, const Inventory& less);

/// Each part owned, by variant, with where it is: "car" (installed or waiting for its bolts), "loose" (on the floor or
/// in the hand), or "on " and the name of the sub-assembly's base that carries it.
using Placements = std::multiset<std::pair<std::string, ClassFormat>>;
/// As the assembly's lists have them.
Placements ListedPlaces();
/// As the world shows them: the car's copies on show, the copies on show below a base, and the loose copies.
Placements PlacesOnShow();
/// What is in `more` and not in `less`, as "name at place" each; "none" if nothing is.
std::string Misplaced(const Placements& more, const Placements& less);
/// The name of the stock copy of a kind of part.
std::string KindName(int id);

/// The kit's garage list, checked: empty, or what is wrong with it.
std::string KitGarageFaults();
/// How many of the kit's parts are in its garage list, off the cars.
std::size_t KitPartsInGarage();
