#pragma once

#include "platform/rendering.h"
#include "scenes/cars/car_table.h"

/// The coat of the shell and of the panels in its colour; none when they keep their factory colours.
MaterialPtr BodyCoatOf(const CarTable& table);

/// Where the tow ball is.
Vec3 HitchOf(const CarTable& table);

/// The bare shell with its tow bar: looks only.
Object& ShowShell(const CarTable& table, Object* parent);
