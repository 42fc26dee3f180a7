#pragma once

#include "platform/scene.h"

/// Shows the drowning screens, and restarts from them.
class UnderwaterController : public Component {
public:
    /// Of the walking and of the driving display.
    Ref<Object> UnderwaterDiePlayerCanvas, UnderwaterDieVekraCanvas;

    void ShowUnderwaterDie();
    /// Loads the first car's scene, whichever car drowned, with the survival values at one half.
    void RestartScene();

private:
    void OnRunningBegan() override;
    void OnRunningEnded() override;
};
