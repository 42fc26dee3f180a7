/*
 * Builds the LevelManager and its loading screen, and hands it the screen, the bar and the
 * percentage to work with. The canvas is a child of the loader's object, so the two stay together.
 */
#include "scenes/displays/loading_screen.h"

#include "scenes/displays/theme.h"
#include "services/level_manager.h"

using namespace Theme;

void BuildLevelLoader() {
    LevelManager& loader = NewObject("Level loader").Add<LevelManager>();
    Canvas& canvas = NewCanvas("Loading screen", kLoadingOrder, &loader.Owner());
    canvas.modal = true;
    Object& screen = canvas.Owner();
    // Only the screen is switched off; the loader's object above it stays on.
    screen.SetSwitchedOn(false);

    Patch(screen, Filling(-1), kWindow, 0);
    Object& badge = Patch(screen, CentredOn(Anchor::kCentre, {0, 110}, {168, 168}), kAccent).Owner();
    Picture(badge, Filling(30), Icon::CarOnLift, kDarkText);
    // The texts share the top 36, aligned left and right, and the bar fills 46 to 60, the full
    // height.
    Object& progress = NewWidget("Progress", screen, CentredOn(Anchor::kCentre, {0, -60}, {560, 60}));
    Caption(progress, Across(0, 36), "Loading", {26, kText, true, Align::Left});
    loader.proc_zagruzki = Readout(progress, Across(0, 36), "0 %", {26, kAccent, true, Align::Right});
    loader.slider_procces = Bar(progress, Across(46, 14), kAccent);
    Caption(screen, CentredOn(Anchor::kCentre, {0, -150}, {760, 60}),
            "Red ghosts on the car show which parts must be fitted first.", {kBodySize, kMutedText});
    loader.canvas = screen;
}
