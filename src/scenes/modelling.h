#pragma once

// The modelling kit. Every model in the game is put together from these few solids:
//
//     using namespace Shapes;
//     Shape stool = Cylinder(0.18f, 0.04f).With(Palette::kWood).At({0, 0.5f, 0});
//     stool += Rod({0.1f, 0.5f, 0}, {0.2f, 0, 0}, 0.015f).With(Palette::kChrome).Around(kUp, 3);
//     NewModel("Stool", stool, &room, {2, 0, 1});

#include "scenes/modelling/contours.h"
#include "scenes/modelling/materials.h"
#include "scenes/modelling/palette.h"
#include "scenes/modelling/picture.h"
#include "scenes/modelling/shape.h"
#include "scenes/modelling/shapes.h"
