/*
 * Assembles the displays of a car scene by passing one DisplayWork, with the subjects, canvases
 * and shared managers, through a row of builders. AddWindow gathers windows in it along the way,
 * so the lists are handed to the WindowKeeper and the PointerSwitch only after the last builder.
 */
#include "interface/pointer_switch.h"
#include "interface/window_keeper.h"
#include "platform/input.h"
#include "player/player_look.h"
#include "player/player_radar.h"
#include "scenes/displays/loading_screen.h"
#include "scenes/displays/pieces.h"
#include "services/ads_map_contoller.h"
#include "services/menu_ui_game.h"

using namespace Theme;

namespace {

// Call it after the last AddWindow, since pointerWindows is read here.
void AddPointerSwitch(const DisplayWork& work) {
    const Ref<PointerSwitch> pointer = NewObject("Pointer switch").Add<PointerSwitch>();
    pointer->look = work.player.radar->playerLook;
    pointer->windows = work.pointerWindows;
    // The key that closes frees the mouse too, when nothing that it would close lies above.
    Object& lowest = NewCanvas("Escape", kDisplayOrder - 1).Owner();
    NewWidget("Free the mouse", lowest, Anchoring{}).Add<Button>([pointer] { pointer->Free(); }).key =
        Actions::kClose.DesktopKey();
}

}  // namespace

// Registers the window in both lists. One made with NewWindow directly would be known to neither
// the pointer switch nor the window keeper.
Window DisplayWork::AddWindow(Object& parent, const std::string& term, Vec2 size) {
    const Window window = NewWindow(parent, term, size);
    pointerWindows.emplace_back(window.root.Get<Widget>());
    windowsKept.push_back({window.root.Get<Widget>(), window.close});
    return window;
}

void BuildDisplays(const DisplaySubjects& subjects) {
    Object& managers = NewObject("Display managers");
    // This is a local, so handlers that outlive the building must capture the Refs they need and
    // not the DisplayWork. The common canvas lies one order above the walking and driving ones, so
    // its widgets show over either.
    DisplayWork work{subjects,
                     NewCanvas("Walking display", kDisplayOrder).Owner(),
                     NewCanvas("Driving display", kDisplayOrder).Owner(),
                     NewCanvas("Common display", kDisplayOrder + 1).Owner(),
                     NewCanvas("Windows", kWindowOrder).Owner(),
                     managers.Add<AdsMapContoller>(),
                     managers.Add<MenuUIGame>()};
    work.driving.SetSwitchedOn(false);
    work.player.radar->playerCanvas = work.walking;
    work.player.radar->carCanvas = work.driving;

    BuildWalkingDisplay(work);
    BuildDrivingDisplay(work);
    BuildStatusPanel(work);
    BuildShopWindow(work);
    // The map comes before the toolbar, which takes it as an argument; the tutorial is built
    // within the toolbar's own call.
    Object& map = BuildMapWindow(work);
    BuildToolbar(work, BuildTutorial(work), map);
    BuildDoorPrompt(work);
    BuildJobPanel(work);
    BuildEndScreens(work);
    BuildLevelLoader();
    work.windows.Add<WindowKeeper>().windows = work.windowsKept;
    if (!work.touch) AddPointerSwitch(work);
}
