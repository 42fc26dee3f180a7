#pragma once

#include <string>

#include "scenes/playthrough/chauffeur.h"
#include "scenes/playthrough/mechanic.h"

/// Plays a car scene as a person would. It may read the scene to know where to go, but it acts only through keys,
/// mouse and fingers. When it cannot go on it throws Stuck, with the reason. It lasts as long as its scene.
class ScriptedPlayer {
public:
    /// Starts the game in the current world, which is empty, and waits for the scene.
    ScriptedPlayer(const std::string& scene, bool touch) : script(Launch(scene, touch)) {}

    InputScript script;
    Pedestrian onFoot{script};
    Mechanic mechanic{script, onFoot};
    Chauffeur chauffeur{script, onFoot};

private:
    static InputScript Launch(const std::string& scene, bool touch);
};
