#pragma once

#include "platform/scene.h"
#include "services/choice.h"
#include "services/preference_keys.h"

/// Applies the stored graphics and control settings when the game starts, and changes them.
class SettingsManager : public Component {
public:
    static constexpr Choice kResolution{PreferenceKeys::kResolution, 3, 1};
    static constexpr Choice kQuality{PreferenceKeys::kQuality, 3, 1};
    static constexpr Choice kFrameRate{PreferenceKeys::kFrameRate, 3, 0};
    static constexpr Choice kLanguage{PreferenceKeys::kLanguage, 2, 0};
    static constexpr float kDefaultSensitivity = 0.5f;
    /// The range of the sensitivity slider.
    static constexpr float kLeastSensitivity = 0.1f, kMostSensitivity = 2;

    /// The stored camera sensitivity held to the slider's range, or the default when none is stored.
    static float CameraSensitivity();

    static inline Ref<SettingsManager> Instance;
    static inline Event onChangeCameraSensitivity;

    Vec2 screenRect{0, 0};  ///< The screen's full size, in pixels.

    /// 0 half, 1 three quarters, 2 full.
    void SetResolution(int a, bool save);
    static void SetQuality(int a, bool save);
    /// 0 for 30 frames a second, 1 for 60, 2 for no cap.
    void SetFPS(int a, bool save);
    void SetCameraSensitivity(float a);
    static void SetLanguage(int index);
    /// 0 none, 1 coarse, 2 finer. It is not remembered.
    static void SetShadowSettings(int index);

private:
    void OnCreated() override;
    void OnStart() override;
};
