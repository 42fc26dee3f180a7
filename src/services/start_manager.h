#pragma once

#include "platform/scene.h"

inline constexpr int kMenuSceneIndex = 1;

/// Leaves the launch scene for the menu.
class StartManager : public Component {
public:
    void StartGarageScene() { World::Current().LoadScene(kMenuSceneIndex); }

private:
    void OnStart() override { StartGarageScene(); }
};
