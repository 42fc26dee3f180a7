// What the rules and the physics cost in a frame of the kit's garage, with no window, while the mouse sweeps over the
// screen and the car on it, so that what is under it changes all the time.

#include "constructor/car_constructor_core.h"
#include "figures.h"
#include "platform/input.h"
#include "scenes/scenes.h"
#include "support/temporary_folder.h"
#include "support/user.h"
#include "support/world_test.h"

namespace {

constexpr int kSettlingFrames = 300, kTimedFrames = 600;
constexpr Int2 kScreen{1280, 720};

/// The mouse walks the screen row by row, 30 points to a row, 20 rows in all.
Vec2 MouseAt(int frame) {
    return {kScreen.x * (static_cast<float>(frame % 30) + 0.5f) / 30,
            kScreen.y * (static_cast<float>(frame / 30 % 20) + 0.5f) / 20};
}

}  // namespace

int main() {
    TemporaryFolder dataFolder;
    World world(WorldSetup{.dataFolder = dataFolder.Path(), .screenSize = kScreen});
    AddScenes({.firstScene = "Constructor"});
    world.LoadScene(kLaunchScene);
    if (!RunUntil([&] { return world.SceneName() == "Constructor"; }, 60)) {
        fmt::print(stderr, "The scene \"Constructor\" does not load\n");
        return EXIT_FAILURE;
    }
    RunFrames(3);
    ClickGui("Korri");
    RunFrames(kSettlingFrames);
    const auto* core = world.FindAll<Ostrel::CarConstructorCore>().front();
    if (!core->Car) {
        fmt::print(stderr, "No car comes into the garage\n");
        return EXIT_FAILURE;
    }

    std::vector<double> times;
    int hovered = 0;
    for (int frame = 0; frame < kTimedFrames; ++frame) {
        The<Input>().PlaceMouse(MouseAt(frame));
        times.push_back(MillisecondsOf([] { RunFrames(1); }));
        hovered += core->objectHit && Ostrel::PartOf(core->objectHit) ? 1 : 0;
    }
    const double median = Median(times);
    fmt::print("Rules and physics, ms a frame in the kit's garage: {:.3f}, a part under the mouse in {} of {} frames\n",
               median, hovered, kTimedFrames);
    ReportFigure("Rules + physics, the kit's garage, a frame of the mouse about", median, "ms", Bound::AtMost, 0.5);
    world.Quit();
    return EXIT_SUCCESS;
}
