// The top left corner: the survival bars, the balance, and the two offers that a video pays for.

#include "player/player_role_play.h"
#include "scenes/displays/pieces.h"
#include "services/ads_map_contoller.h"

using namespace Theme;

namespace {

// The bars start 8 below the top and end at 8 + 3 * 29 = 95; the balance runs from 99 to 139. A
// fourth bar needs a higher panel, and AddBalance counts on three.
constexpr Vec2 kPanelSize{264, 140};
constexpr float kRowHeight = 29;

Slider& AddBar(Object& panel, int index, const std::string& term, Icon icon, Colour colour) {
    Object& row = NewWidget(term, panel, Across(8 + index * kRowHeight, kRowHeight, 12));
    Picture(row, Pinned(Anchor::kLeft, {0, 0}, {22, 22}), icon, colour);
    Caption(row, Pinned(Anchor::kLeft, {29, 0}, {78, 24}), term, {17, kText, true, Align::Left});
    return Bar(row, Filling(112, 9, 2, 9), colour);
}

Label& AddBalance(Object& panel) {
    Object& row = NewWidget("Balance", panel, Across(12 + 3 * kRowHeight, 40, 12));
    // A line one unit high along the row's top, which parts the balance from the bars.
    Patch(row, Across(0, 1), kEdge, 0);
    Picture(row, Pinned(Anchor::kLeft, {-1, 0}, {24, 24}), Icon::Coin, kGood);
    return Readout(row, Filling(29, 0, 0, 0), "0", {24, kText, true, Align::Left});
}

void AddCaptionBelow(Object& button, const std::string& term) {
    Caption(button, CentredOn(Anchor::kBottom, {0, -12}, {92, 20}), term, {16, kText, true}).shadowed = true;
}

Button& AddOffer(Object& parent, Anchoring place, const std::string& term, Icon icon, Handler ask) {
    Button& button = IconButton(parent, place, term, icon, std::move(ask));
    // Sits on the disc's upper right rim, placed by fractions of its size so that it fits both
    // schemes.
    Object& badge = Patch(button.Owner(), CentredOn({0.88f, 0.86f}, {0, 0}, {26, 26}), kAccent).Owner();
    Picture(badge, Filling(3), Icon::Play, kDarkText);
    AddCaptionBelow(button.Owner(), term);
    return button;
}

void AddOffers(DisplayWork& work) {
    const Ref<AdsMapContoller> offers = work.offers;
    const float size = work.ByScheme(78.f, 54.f);
    // Hangs 12 below the panel: 16 + 140 + 12 = 168 from the top of the screen.
    const Anchoring first = Pinned(Anchor::kTopLeft, {kMargin + 14, -kMargin - kPanelSize.y - 12}, Vec2(size));
    Anchoring second = first;
    second.position.x += size + 32;

    Button& hint = AddOffer(work.walking, first, "Hint", Icon::Bulb, [offers] { offers->ShowRewardForPrompt(); });
    // Despite the names, promptButton2 is the button that asks for the hint, and promptButton, set
    // below, is the countdown that takes the same spot.
    offers->promptButton2 = hint.Owner();
    AddOffer(work.walking, second, "+100 $", Icon::Coin, [offers] { offers->ShowRewForAddMoney(); });
    // On touch this button gets no key at all, unlike those of the toolbar.
    if (!work.touch) GiveKey(hint, Actions::kHint, CentredOn({0.06f, 0.1f}, {0, 0}, {22, 22}));

    // Three layers make a ring: the accent patch fills the disc, and a dark one inset by 6 covers
    // all but its rim. It starts switched off, so that the hint button is what shows first.
    Object& countdown = Panel(work.walking, first, kGlass, kRound);
    countdown.name = "Hint countdown";
    offers->promptButtonImage = Patch(countdown, Filling(), kAccent);
    Picture(Patch(countdown, Filling(6), kWindow).Owner(), Filling(size * 0.16f), Icon::Bulb, kAccent);
    AddCaptionBelow(countdown, "Hint");
    countdown.SetSwitchedOn(false);
    offers->promptButton = countdown;
}

}  // namespace

void BuildStatusPanel(DisplayWork& work) {
    PlayerRolePLay& survival = *work.player.survival;
    // The panel is on the common canvas and stays while driving; the two offers are on the walking
    // canvas and go with it.
    Object& panel = Panel(work.common, Pinned(Anchor::kTopLeft, {kMargin, -kMargin}, kPanelSize));
    // Survival gets the widgets themselves to write to. Until it does, the bars stand at 0 and the
    // balance reads "0".
    survival.health = AddBar(panel, 0, "Health", Icon::Heart, kDanger);
    survival.thirst = AddBar(panel, 1, "Water", Icon::Drop, kWater);
    survival.fatigue = AddBar(panel, 2, "Energy", Icon::Bolt, kAccent);
    survival.moneyText = AddBalance(panel);
    AddOffers(work);
}
