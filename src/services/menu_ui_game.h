#pragma once

#include "services/start_manager.h"

/// A car scene's way back to the menu.
class MenuUIGame : public Component {
public:
    void Menu() { World::Current().LoadScene(kMenuSceneIndex); }
};
