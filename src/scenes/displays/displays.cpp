#include "interface/live_widget.h"
#include "interface/pointer_switch.h"
#include "platform/input.h"
#include "player/player_look.h"
#include "player/player_radar.h"
#include "scenes/displays/loading_screen.h"
#include "scenes/displays/pieces.h"
#include "services/ads_map_contoller.h"
#include "services/menu_ui_game.h"

using namespace Theme;

namespace {

void AddPointerSwitch(const DisplayWork& work) {
    const Ref<PointerSwitch> pointer = NewObject("Pointer switch").Add<PointerSwitch>();
    pointer->look = work.player.radar->playerLook;
    pointer->windows = work.pointerWindows;
    // Escape frees the mouse too, when nothing that it would close lies above.
    Object& lowest = NewCanvas("Escape", kDisplayOrder - 1).Owner();
    NewWidget("Free the mouse", lowest, Anchoring{}).Add<Button>([pointer] { pointer->Free(); }).key = Key::Escape;
}

/// The window opened last closes the others, so quick keys never leave two windows open. An advert that covers the
/// game closes a window opened just before it, as by a second quick key, and none opens while it lasts; but a window
/// the player has been using waits under it, so that a timed advert never throws the player out of the shop.
/// Windows are closed as their close button would, so that the shop is left properly.
void KeepOneWindowOpen(const DisplayWork& work) {
    constexpr float kQuick = 0.5f;  ///< s: a window younger than this goes when an advert comes.
    struct Kept {
        Ref<Object> root;
        Ref<Button> close;
        bool wasOpen = false;
        float openFor = 0;  ///< s
    };
    std::vector<Kept> kept;
    for (const auto& [root, close] : work.windowsWithClose) kept.push_back({root, close});
    work.windows.Add<LiveWidget>([kept = std::move(kept), wasCovered = false]() mutable {
        const bool covered = The<Input>().IsCovered();
        const bool coverCame = covered && !wasCovered;
        wasCovered = covered;
        const Kept* newest = nullptr;
        for (const Kept& window : kept) {
            if (window.root->IsSwitchedOn() && !window.wasOpen) newest = &window;
        }
        for (Kept& window : kept) {
            const bool open = window.root->IsSwitchedOn();
            window.openFor = open && window.wasOpen ? window.openFor + FrameTime() : 0;
            const bool underAdvert = covered && (!window.wasOpen || (coverCame && window.openFor < kQuick));
            const bool displaced = !covered && newest && newest != &window;
            if (open && (underAdvert || displaced)) window.close->onClick();
            window.wasOpen = window.root->IsSwitchedOn();
        }
    });
}

}  // namespace

Window DisplayWork::AddWindow(Object& parent, const std::string& term, Vec2 size) {
    const Window window = NewWindow(parent, term, size);
    pointerWindows.emplace_back(window.root.Get<Widget>());
    windowsWithClose.emplace_back(window.root, window.close);
    return window;
}

void BuildDisplays(const DisplaySubjects& subjects) {
    Object& managers = NewObject("Display managers");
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
    Object& map = BuildMapWindow(work);
    BuildToolbar(work, BuildTutorial(work), map);
    BuildDoorPrompt(work);
    BuildJobPanel(work);
    BuildEndScreens(work);
    BuildLevelLoader();
    KeepOneWindowOpen(work);
    if (!work.touch) AddPointerSwitch(work);
}
