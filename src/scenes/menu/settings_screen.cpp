/*
 * Lays out the settings window and binds its controls to a SettingsWindow on the same root. That
 * component keeps references to the toggles and the slider, and the handlers call its methods
 * without passing a value. Each list of choices is in the order of its indices, so moving a label
 * changes what it selects.
 */
#include "platform/localisation.h"
#include "platform/rendering.h"
#include "scenes/displays/theme.h"
#include "scenes/menu/menu.h"
#include "services/settings_manager.h"
#include "services/settings_window.h"

using namespace Theme;

namespace {

constexpr float kRowHeight = 72, kRowPitch = 84, kCaptionWidth = 250;

/// Lays the settings out one below the other.
class SettingsRows {
public:
    SettingsRows(Object& body, SettingsWindow& window) : body_(body), window_(window) {}

    /// Answers the room beside the row's caption.
    Object& Add(const std::string& term) {
        // Rows follow the order of the calls: the first is at 0, the second at 84, and the sixth
        // at 420, ending at 492.
        Object& row = NewWidget(term, body_, Across(kRowPitch * count_++, kRowHeight));
        Caption(row, Pinned(Anchor::kLeft, {0, 0}, {kCaptionWidth - 16, kRowHeight}), term,
                {.size = 24, .colour = kText, .align = Align::Left, .wrap = true});
        // The caption is 250 - 16 = 234 wide, which leaves a gap of 16 before the control.
        return NewWidget("Control", row, Filling(kCaptionWidth, 0, 0, 0));
    }

    Refs<Toggle> AddToggles(const std::string& term, const std::vector<std::string>& choices,
                            void (SettingsWindow::*apply)()) {
        Refs<Toggle> toggles = ToggleRow(Add(term), Filling(), choices);
        for (Toggle* toggle : toggles) {
            // Captures the reference and not `this`, because the SettingsRows is a local of
            // BuildSettingsWindow and is gone before anyone presses a toggle.
            toggle->onChange = [window = window_, apply](bool on) {
                // A change turns one toggle off and another on; taking just the second applies it
                // once.
                if (on) (*window.*apply)();
            };
        }
        return toggles;
    }

private:
    Object& body_;
    Ref<SettingsWindow> window_;
    int count_ = 0;
};

}  // namespace

Object& BuildSettingsWindow(Object& canvas) {
    const Window window = NewWindow(canvas, "Settings", {900, 620});
    const Ref<SettingsWindow> settings = window.root.Add<SettingsWindow>();
    SettingsRows rows(window.body, *settings);

    settings->ScreenToggles = rows.AddToggles("Resolution", {"50 %", "75 %", "100 %"}, &SettingsWindow::SetResolution);
    settings->GraphToggles = rows.AddToggles("Quality", {"Low", "Medium", "High"}, &SettingsWindow::SetQuality);
    settings->FPSToggles = rows.AddToggles("Frame rate", {"30", "60", "Unlimited"}, &SettingsWindow::SetFPS);
    settings->ShadowToggles = rows.AddToggles("Shadows", {"Off", "Coarse", "Fine"}, &SettingsWindow::SetShadowSettings);
    // Shadows are not stored, so the window can't look them up.
    settings->ShadowToggles[static_cast<int>(The<Graphics>().shadows)]->SetOn(true);

    Object& sensitivity = rows.Add("Look sensitivity");
    // The 90 kept free on the right holds the readout, 64 wide.
    settings->SensSlider = DragSlider(sensitivity, Filling(16, 0, 90, 0), SettingsManager::kLeastSensitivity,
                                      SettingsManager::kMostSensitivity);
    settings->SensSlider->onChange = [settings](float) { settings->SetCameraSensitivity(); };
    settings->SliderValue =
        Readout(sensitivity, Pinned(Anchor::kRight, {0, 0}, {64, kRowHeight}), "", {26, kText, true});

    // Doesn't use AddToggles, since these handlers must also know which language they stand for.
    // The names are in the order of Language's values, which index the list below.
    settings->LanguageToggles = ToggleRow(rows.Add("Language"), Filling(), {"English", "Русский"});
    for (const Language language : {Language::English, Language::Russian}) {
        settings->LanguageToggles[static_cast<int>(language)]->onChange = [settings, language](bool on) {
            if (!on) return;
            settings->SetLanguage();
            // Switches the running game's language at once; BuildLaunch does the same at start-up
            // from the stored number.
            The<Localisation>().SetLanguage(language);
        };
    }
    return window.root;
}
