#pragma once

#include "platform/scene.h"

class Label;
class Slider;
class Toggle;

/// The settings screen. A toggle's index in its list is the value it stands for; each setter applies the last one
/// that is on, or the first.
class SettingsWindow : public Component {
public:
    Refs<Toggle> ScreenToggles, GraphToggles, FPSToggles, ShadowToggles, LanguageToggles;
    Ref<Slider> SensSlider;
    Ref<Label> SliderValue;

    void SetResolution();
    void SetQuality();
    void SetFPS();
    void SetLanguage();
    void SetShadowSettings();
    void SetCameraSensitivity();

private:
    void OnStart() override;
};
