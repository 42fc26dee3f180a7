/*
 * Registers the game's scenes by name, each with a function that builds it.
 */
#include "scenes/scenes.h"

#include "platform/scene.h"
#include "scenes/car_scene.h"
#include "scenes/constructor/kit.h"
#include "scenes/launch/launch.h"
#include "scenes/menu/menu.h"

void AddScenes(const GameOptions& options) {
    World& world = World::Current();
    // Stays first, to match kLaunchScene. The builders copy the options, since they may run after
    // the caller's object is gone.
    world.AddScene("Launch", [options] { return BuildLaunch(options.firstScene); });

    world.AddScene("Menu", BuildMenu);

    world.AddScene("Game", [options] { return BuildCarScene(CarDesign::Z19, options.touch); });
    world.AddScene("Game_Vandrel", [options] { return BuildCarScene(CarDesign::Vandrel, options.touch); });

    world.AddScene("Constructor", BuildConstructor);
}
