/*
 * Makes the root object and its daylight, runs every builder on one shared Scenery, and then
 * finishes it.
 */
#include "scenes/outdoors/outdoors.h"

#include "scenes/outdoors/scenery.h"

void BuildOutdoors() {
    Object& root = NewObject("Outdoors");
    root.Add<Lighting>();

    Scenery scenery(root);
    for (const auto build :
         {BuildPaving, BuildGround, BuildLake, BuildPlants, BuildHouses, BuildRoadside, BuildFences}) {
        build(scenery);
    }
    scenery.Finish();
}
