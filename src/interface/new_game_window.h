#pragma once

#include <string>

#include "platform/scene.h"

/// Asks whether a car's save may be thrown away.
class NewGameWindow : public Component {
public:
    std::string selectScene;

    void SetSelectScene(std::string scene) { selectScene = std::move(scene); }
    void NewGame();
};
