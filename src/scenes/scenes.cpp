#include "scenes/scenes.h"

#include "platform/scene.h"
#include "scenes/car_scene.h"

namespace {

SceneBuild BuildNothing() { co_return; }

SceneBuild BuildLaunch(GameOptions options) {
    struct Onward : Component {
        std::string scene;
        void OnStart() override { World::Current().BeginLoading(scene); }
    };
    NewObject("Onward").Add<Onward>().scene = options.firstScene;
    co_return;
}

}  // namespace

void AddScenes(const GameOptions& options) {
    World& world = World::Current();
    world.AddScene("Launch", [options] { return BuildLaunch(options); });

    world.AddScene("Menu", BuildNothing);

    world.AddScene("Game", [options] { return BuildCarScene(CarDesign::Z19, options.touch); });
    world.AddScene("Game_Vandrel", [options] { return BuildCarScene(CarDesign::Vandrel, options.touch); });

    world.AddScene("Constructor", BuildNothing);
}
