#pragma once

#include <array>
#include <map>
#include <string>

#include "platform/scene.h"

/// A menu button that belongs to one car, whichever car is active.
class MenuButton : public Component {
public:
    enum class Scenes { Z19, Vandrel };

    Scenes selectScene = Scenes::Z19;
    std::array<std::string, 2> sceneAssets;  ///< The two cars' scenes.

protected:
    std::map<Scenes, std::string> scenesList;

private:
    void OnStart() override { scenesList = {{Scenes::Z19, sceneAssets[0]}, {Scenes::Vandrel, sceneAssets[1]}}; }
};

class ContinueButton : public MenuButton {
public:
    void ContinueGame();
};

class NewGameButton : public MenuButton {
public:
    void NewGame();
};
