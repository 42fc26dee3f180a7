/*
 * Applies graphics and control choices and keeps them in the preferences. The resolution, quality
 * and frame rate setters store their value only when `save` is true. On start the stored choices
 * go back through those same setters, so a launch and a click in the settings window take one
 * path.
 */
#include "services/settings_manager.h"

#include "platform/rendering.h"

void SettingsManager::SetResolution(int a, bool save) {
    screenRect = ScreenSize();  // The window may have been resized.
    const Int2 full(screenRect);
    if (a == 0) The<Graphics>().SetResolution(Int2(screenRect * 0.5f));
    // The width is cut to a whole number at the end, the height before it is multiplied: 1366 x
    // 1050 gives 1024 x 786.
    if (a == 1) The<Graphics>().SetResolution({static_cast<int>(screenRect.x * 0.25f * 3), full.y / 4 * 3});
    if (a == 2) The<Graphics>().SetResolution(full);
    if (save) kResolution.Store(a);
}

void SettingsManager::SetQuality(int a, bool save) {
    The<Graphics>().SetQuality(a);
    if (save) kQuality.Store(a);
}

void SettingsManager::SetFPS(int a, bool save) {
    // A value other than 1 or 2 falls to 30.
    The<Graphics>().frameRateCap = a == 1 ? 60 : a == 2 ? 0 : 30;
    if (save) kFrameRate.Store(a);
}

void SettingsManager::SetCameraSensitivity(float a) {
    The<Preferences>().StoreFloat(PreferenceKeys::kCameraSensitivity, a);
    The<Preferences>().Flush();
    // Raised after the value is stored, so a listener that reads CameraSensitivity() gets the new
    // one.
    onChangeCameraSensitivity.Raise();
}

float SettingsManager::CameraSensitivity() {
    const float stored = The<Preferences>().Float(PreferenceKeys::kCameraSensitivity, kDefaultSensitivity);
    return std::clamp(stored, kLeastSensitivity, kMostSensitivity);
}

void SettingsManager::SetLanguage(int index) { kLanguage.Store(index); }

void SettingsManager::SetShadowSettings(int index) {
    constexpr std::array kModes{Shadows::Off, Shadows::Low, Shadows::Medium};
    // An index out of range leaves the shadows as they are.
    if (index >= 0 && index < std::ssize(kModes)) The<Graphics>().shadows = kModes[index];
}

void SettingsManager::OnCreated() {
    Owner().KeepAcrossScenes();
    if (!Instance) Instance = this;
}

void SettingsManager::OnStart() {
    // `save` is true only when nothing is stored yet, so the first launch writes the value it
    // applies.
    SetResolution(kResolution.Stored(), !kResolution.IsStored());
    SetQuality(kQuality.Stored(), !kQuality.IsStored());
    SetFPS(kFrameRate.Stored(), !kFrameRate.IsStored());
    if (!The<Preferences>().HasNumber(PreferenceKeys::kCameraSensitivity)) SetCameraSensitivity(kDefaultSensitivity);
    if (!kLanguage.IsStored()) SetLanguage(kLanguage.fallback);
}
