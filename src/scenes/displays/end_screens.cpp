// The screens of death and drowning, on both displays.

#include "player/player_role_play.h"
#include "player/underwater_controller.h"
#include "scenes/displays/pieces.h"
#include "services/menu_ui_game.h"

using namespace Theme;

namespace {

// One Ending serves two screens, so `recover` must not depend on which of them was pressed.
struct Ending {
    std::string title, explanation;
    Icon icon;
    Colour colour;
    std::string remedy;
    Icon remedyIcon;
    Handler recover;
};

// Answers the screen switched off, for the caller to hand to the system concerned. It is a child
// of `display` and cannot show while that is switched off, which is why each ending is built once
// for walking and once for driving.
Object& BuildEndScreen(DisplayWork& work, Object& display, const Ending& ending) {
    // One order above the windows, so that an open window cannot cover it.
    Canvas& canvas = NewCanvas(ending.title, kWindowOrder + 1, &display);
    canvas.modal = true;
    Object& screen = canvas.Owner();
    screen.SetSwitchedOn(false);

    // Heights count upward from the middle of the screen. The title at 52 is 64 high and spans 20
    // to 84; the explanation at -22 spans -54 to 10, so 10 stay free between them. A taller text
    // needs the others moved.
    const auto at = [](float height, Vec2 size) { return CentredOn(Anchor::kCentre, {0, height}, size); };
    // The inset of -1 reaches past the screen's edges, so no strip of the scene shows there at
    // full brightness.
    Patch(screen, Filling(-1), Blend(Colour{0, 0, 0}, ending.colour, 0.13f).WithOpacity(0.9f), 0);
    Picture(Patch(screen, at(180, {148, 148}), ending.colour).Owner(), Filling(30), ending.icon, kDarkText);
    Caption(screen, at(52, {900, 64}), ending.title, {52, kText, true});
    Caption(screen, at(-22, {700, 64}), ending.explanation, {.size = 24, .colour = kMutedText, .wrap = true});
    // Only the remedy is given a key here; the main menu has to be pressed.
    TextButton(screen, at(-124, {460, 80}), ending.remedy, ending.recover, Tone::Primary, ending.remedyIcon).key =
        Actions::kConfirm.DesktopKey();
    TextButton(
        screen, at(-218, {460, 80}), "Main menu", [menu = Ref(work.menu)] { menu->Menu(); }, Tone::Plain, Icon::Home);
    return screen;
}

}  // namespace

void BuildEndScreens(DisplayWork& work) {
    const Ref<PlayerRolePLay> survival = work.player.survival;
    const Ending starved{"You collapsed",
                         "Your health ran out. Eat and drink in time: the shop down the street sells both.",
                         Icon::HeartBroken,
                         kDanger,
                         "Watch a video and recover",
                         Icon::Video,
                         [survival] { survival->RespawnAds(); }};
    // The first field takes the walking display's screen and the second the driving display's.
    // Swapped, each would belong to the display that is off when it is needed.
    survival->starvationDeathWindow = BuildEndScreen(work, work.walking, starved);
    survival->starvationDeathWindowVekra = BuildEndScreen(work, work.driving, starved);

    const Ref<UnderwaterController> drowning = work.player.drowning;
    const Ending drowned{"You drowned",
                         "The lake is deeper than it looks. You will wake up in the garage.",
                         Icon::Waves,
                         kWater,
                         "Restart",
                         Icon::Replay,
                         [drowning] { drowning->RestartScene(); }};
    // The same pairing as for starvation: walking first, then driving.
    drowning->UnderwaterDiePlayerCanvas = BuildEndScreen(work, work.walking, drowned);
    drowning->UnderwaterDieVekraCanvas = BuildEndScreen(work, work.driving, drowned);
}
