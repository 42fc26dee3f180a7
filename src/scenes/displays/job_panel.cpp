/*
 * Builds the delivery job's panel and gives the WorkSystem what it works with: the panel, the
 * waiting time and the two buttons. Presses go back to that WorkSystem through a captured Ref, so
 * no state of the job is kept here.
 */
#include "scenes/displays/pieces.h"
#include "workshop/work_system.h"

using namespace Theme;

// It leaves the view and the mouse alone, since the player loads the cargo with it open.
void BuildJobPanel(DisplayWork& work) {
    const Ref<WorkSystem> jobs = work.jobs;
    Object& panel = Panel(work.common, Pinned(Anchor::kTop, {0, -48}, {560, 226}), kWindow.WithOpacity(0.95f), 18);
    panel.name = "Job panel";
    // The panel is not modal, so its own picture has to keep presses from reaching what lies
    // beneath.
    panel.Get<Image>()->blocksPointer = true;
    panel.SetSwitchedOn(false);
    jobs->PanelStartWork = panel;

    Picture(panel, Pinned(Anchor::kTopLeft, {20, -16}, {36, 36}), Icon::Truck, kAccent);
    Caption(panel, Pinned(Anchor::kTopLeft, {68, -16}, {300, 36}), "Delivery job", {26, kText, true, Align::Left});
    // The close button reaches 74 in from the right edge, so ending the time at 84 leaves 10
    // between them.
    jobs->WaitingTimeForAccept =
        Readout(panel, Pinned(Anchor::kTopRight, {-84, -16}, {100, 36}), "", {26, kAccent, true, Align::Right});
    jobs->WaitingTimeForAccept->SetEnabled(false);
    Caption(panel, Across(66, 66, 20),
            "Take the goods to any delivery point on the map, by hand or on the trailer. Each item pays on arrival.",
            {19, kMutedText, false, Align::TopLeft, true});
    CloseButton(panel, Pinned(Anchor::kTopRight, {6, 6}, {80, 80}), [jobs] { jobs->ClosePanelWork(); });

    // Two buttons of 254 and margins of 20 leave 12 of the panel's 560 between them.
    const Vec2 size{254, 76};
    jobs->AcceptButton = TextButton(
        panel, Pinned(Anchor::kBottomLeft, {20, 16}, size), "Accept", [jobs] { jobs->Accept(); }, Tone::Primary,
        Icon::Check);
    jobs->AcceptWithAdsButton = TextButton(
        panel, Pinned(Anchor::kBottomRight, {-20, 16}, size), "Skip the wait", [jobs] { jobs->AcceptWithAds(); },
        Tone::Plain, Icon::Video);
    // Only keys may follow this return, as the touch scheme skips the rest.
    if (work.touch) return;
    GiveKey(*jobs->AcceptButton, Actions::kConfirm);
    GiveKey(*jobs->AcceptWithAdsButton, Actions::kSkipTheWait);
}
