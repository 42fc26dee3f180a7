#pragma once

#include <string>

#include "platform/scene.h"

class Label;
class Slider;

/// Loads a scene behind a loading screen. It belongs on a root object of its own, with the screen below it: that
/// object outlives its scene until the load's last step is done.
class LevelManager : public Component {
public:
    static inline Ref<LevelManager> instance;

    Ref<Object> canvas;  ///< The loading screen.
    Ref<Slider> slider_procces;
    Ref<Label> proc_zagruzki;  ///< The percentage.

    /// With `ads_show`, an interstitial follows the load.
    Routine LoadScene(std::string name_lvl, bool ads_show);
    void LoadLevel(const std::string& name_lvl, bool ads_show) { Run(LoadScene(name_lvl, ads_show)); }

private:
    void OnStart() override { instance = this; }
};
