/*
 * Holds the state of one latch and moves its animation towards it frame by frame. The first
 * opening also shows the wrench explanation, and a stored preference keeps it from coming up
 * again.
 */
#include "assembly/wrench_clip.h"

#include "assembly/wrench_tools.h"
#include "interface/tutorial_panels.h"
#include "platform/animation.h"
#include "platform/preferences.h"
#include "services/preference_keys.h"

namespace {

bool WrenchesWereExplained() { return The<Preferences>().Has(PreferenceKeys::kToolTutorialShown); }

void ExplainWrenches() {
    The<Preferences>().StoreInt(PreferenceKeys::kToolTutorialShown, 1);
    const TutorialPanels* panels = TutorialPanels::instance;
    if (panels && panels->TutorGayki) panels->TutorGayki->SetSwitchedOn(true);
}

}  // namespace

void WrenchClip::SetWrenchTools(WrenchTools& value) { wrenchTools = value; }

void WrenchClip::SwitchStatus() {
    open = !open;
    // Must follow the flip, because the case reads `open` from its latches.
    if (wrenchTools) wrenchTools->CheckStatus();
}

void WrenchClip::OnStart() {
    if (tutor && WrenchesWereExplained()) tutor->SetSwitchedOn(false);
}

void WrenchClip::Animated() {
    if (open) {
        if (tutor) tutor->SetSwitchedOn(false);
        // This is reached every frame while the latch is open; the preference stored the first
        // time stops repeats.
        if (!WrenchesWereExplained()) ExplainWrenches();
    }
    if (animator) animator->Ramp(kStatusParameter, open, speed);
}
