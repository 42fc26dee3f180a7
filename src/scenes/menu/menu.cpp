/*
 * Fills in the cars, then has the showroom and the screen add their parts to the same GarageMenu.
 */
#include "scenes/menu/menu.h"

#include "scenes/cars/car.h"
#include "scenes/displays/loading_screen.h"
#include "scenes/modelling/materials.h"

SceneBuild BuildMenu() {
    auto& menu = NewObject("Menu").Add<GarageMenu>();
    // Must come before the builders below, which look cars up by index: 0 and 1.
    menu.cars = {{.name = "Z19", .sceneName = "Game"}, {.name = "Vandrel", .price = 3000, .sceneName = "Game_Vandrel"}};
    menu.saveFileNames = {SaveNameOf(CarDesign::Z19), SaveNameOf(CarDesign::Vandrel)};
    menu.carMaterial = Materials::Shell();

    BuildShowroom(menu);
    BuildMenuScreen(menu);
    BuildLevelLoader();
    co_return;
}
