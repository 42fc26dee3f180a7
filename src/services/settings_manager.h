#pragma once

#include "platform/scene.h"

/// Applies the stored graphics and control settings when the game starts, and changes them.
class SettingsManager : public Component {
public:
    static constexpr int kDefaultResolution = 1, kDefaultQuality = 1, kDefaultFrameRate = 0, kDefaultLanguage = 0;
    static constexpr float kDefaultSensitivity = 0.5f;

    static inline Ref<SettingsManager> Instance;
    static inline Event onChangeCameraSensitivity;

    Vec2 screenRect{0, 0};  ///< The screen's full size, in pixels.

    /// 0 half, 1 three quarters, 2 full.
    void SetResolution(int a, bool save);
    void SetQuality(int a, bool save);
    /// 0 for 30 frames a second, 1 for 60, 2 for no cap.
    void SetFPS(int a, bool save);
    void SetCameraSensitivity(float a);
    void SetLanguage(int index);
    /// 0 none, 1 coarse, 2 finer. It is not remembered.
    void SetShadowSettings(int index);

private:
    void OnCreated() override;
    void OnStart() override;
    void OnFrame() override;

    int resolutionMode_ = kDefaultResolution;
};
