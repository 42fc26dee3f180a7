/*
 * Starts the game at its launch scene, waits until the named scene has loaded and run for a
 * second, and returns the player's input script.
 */
#include "scenes/playthrough/scripted_player.h"

#include "scenes/playthrough/stuck.h"
#include "scenes/scenes.h"
#include "support/world_test.h"

InputScript ScriptedPlayer::Launch(const std::string& scene, bool touch) {
    World& world = World::Current();
    AddScenes({.touch = touch, .firstScene = scene});
    world.LoadScene(kLaunchScene);
    Require(RunUntil([&] { return world.SceneName() == scene; }), "the scene \"{}\" does not load", scene);
    RunSeconds(1);
    return InputScript(touch);
}
