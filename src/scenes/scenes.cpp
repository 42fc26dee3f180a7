#include "scenes/scenes.h"

#include "platform/scene.h"
#include "scenes/car_scene.h"
#include "scenes/launch/launch.h"
#include "scenes/menu/menu.h"

namespace {

SceneBuild BuildNothing() { co_return; }

}  // namespace

void AddScenes(const GameOptions& options) {
    World& world = World::Current();
    world.AddScene("Launch", [options] { return BuildLaunch(options.firstScene); });

    world.AddScene("Menu", BuildMenu);

    world.AddScene("Game", [options] { return BuildCarScene(CarDesign::Z19, options.touch); });
    world.AddScene("Game_Vandrel", [options] { return BuildCarScene(CarDesign::Vandrel, options.touch); });

    world.AddScene("Constructor", BuildNothing);
}
