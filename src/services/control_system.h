#pragma once

#include <string>

#include "platform/scene.h"

class Driver;

/// A car scene's switches, the name of its save file, and its "Save" button.
class ControlSystem : public Component {
public:
    static inline Ref<ControlSystem> _instance;
    static ControlSystem* Instance() { return _instance; }

    bool mobileControl = false;  ///< The touch scheme instead of keyboard and mouse.
    bool tutorial = false;       ///< Ghosts take their tutorial material.
    bool noSave = false;         ///< The "Save" button does nothing.
    std::string saveFileName;    ///< Without ".txt".

    bool MobileControl() const { return mobileControl; }
    bool Tutorial() const { return tutorial; }
    std::string SaveFileName() const { return saveFileName + ".txt"; }

    /// Hands the scheme to the vehicles if it has changed.
    void CheckChoseValue();

private:
    void OnCreated() override { ClaimInstance(_instance, *this); }
    void OnStart() override { HandOverScheme(); }
    void OnFrame() override;
    void HandOverScheme();

    static Driver& vekraDemo();  ///< Where the vehicles learn the scheme.

    bool lastMobileControll = false;
};
