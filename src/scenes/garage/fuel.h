#pragma once

#include "scenes/buildings/premises.h"

/// With its origin where it meets a filler, and its spout along +Z.
Shape PistolShape();
/// Standing on its origin, with its spout toward +Z.
Shape CanisterShape();

/// The half-full canister, at a spot of the world.
void BuildCanister(const Spot& spot);
/// The pump in the yard, under its canopy, with its pistol and hose.
void BuildPump();
