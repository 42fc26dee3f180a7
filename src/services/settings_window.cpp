/*
 * Turns the toggles and the slider of the settings screen into calls on SettingsManager, and on
 * start shows what is stored. A toggle's choice travels as an index, which ChosenIn finds and
 * ShowStored puts back.
 */
#include "services/settings_window.h"

#include "platform/ui.h"
#include "services/settings_manager.h"

namespace {

int ChosenIn(const Refs<Toggle>& toggles) {
    int index = static_cast<int>(toggles.size()) - 1;
    while (index > 0 && !toggles[index]->IsOn()) --index;
    // An empty list starts the search at -1, which becomes 0 here.
    return std::max(index, 0);
}

void ShowStored(const Choice& choice, const Refs<Toggle>& toggles) {
    // With nothing stored the toggles stay as the scene has them; a stored 2 is passed over when
    // there are just two toggles.
    if (choice.IsStored() && choice.Stored() < std::ssize(toggles)) toggles[choice.Stored()]->SetOn(true);
}

}  // namespace

void SettingsWindow::SetResolution() {
    if (SettingsManager::Instance) SettingsManager::Instance->SetResolution(ChosenIn(ScreenToggles), true);
}

void SettingsWindow::SetQuality() { SettingsManager::SetQuality(ChosenIn(GraphToggles), true); }

void SettingsWindow::SetFPS() {
    if (SettingsManager::Instance) SettingsManager::Instance->SetFPS(ChosenIn(FPSToggles), true);
}

void SettingsWindow::SetLanguage() { SettingsManager::SetLanguage(ChosenIn(LanguageToggles)); }

void SettingsWindow::SetShadowSettings() { SettingsManager::SetShadowSettings(ChosenIn(ShadowToggles)); }

void SettingsWindow::SetCameraSensitivity() {
    // The label is written first, so it follows the slider even without a manager.
    SliderValue->text = fmt::format("{:.1f}", SensSlider->Value());
    if (!SettingsManager::Instance) return LogDebug("SettingsManager instance is null!");
    SettingsManager::Instance->SetCameraSensitivity(SensSlider->Value());
}

void SettingsWindow::OnStart() {
    ShowStored(SettingsManager::kResolution, ScreenToggles);
    ShowStored(SettingsManager::kQuality, GraphToggles);
    ShowStored(SettingsManager::kFrameRate, FPSToggles);
    if (The<Preferences>().HasNumber(PreferenceKeys::kCameraSensitivity)) {
        SensSlider->SetValue(The<Preferences>().Float(PreferenceKeys::kCameraSensitivity));
        // Fills the label; with a manager present it also stores the slider's value again and
        // raises the change event.
        SetCameraSensitivity();
    }
    ShowStored(SettingsManager::kLanguage, LanguageToggles);
}
