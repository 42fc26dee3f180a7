/*
 * Builds what pops up over the menu and ties it to the components that run it. A window's rule
 * sits on the window's own root, its action button calls that rule, and GarageMenu keeps a
 * reference to the root. BuildMenuWindows needs menu.carToggles filled, because the new-car panel
 * works through the van's toggle. The offer's countdown is built separately, under a parent that
 * the caller gives.
 */
#include "interface/new_game_window.h"
#include "interface/purchase_car_window.h"
#include "interface/timer_for_sale_car.h"
#include "scenes/displays/theme.h"
#include "scenes/menu/menu.h"

using namespace Theme;

namespace {

constexpr Vec2 kButtonSize{280, 72};
constexpr TextStyle kProse{.size = 24, .colour = kText, .wrap = true};

void AddChoices(const Window& window, const std::string& action, Handler act, Tone tone) {
    // Cancel only hides the window; the rule on it is not told.
    const Handler cancel = [root = Ref(window.root)] { root->SetSwitchedOn(false); };
    TextButton(window.body, Pinned(Anchor::kBottomLeft, {0, 0}, kButtonSize), "Cancel", cancel);
    TextButton(window.body, Pinned(Anchor::kBottomRight, {0, 0}, kButtonSize), action, std::move(act), tone);
}

void BuildConfirmation(GarageMenu& menu, Object& canvas) {
    const Window window = NewWindow(canvas, "Start anew?", {640, 340});
    Caption(window.body, Across(0, 130),
            "This car goes back to a bare shell, and its bought parts are lost. You keep your money.", kProse);
    const Ref<NewGameWindow> confirmation = window.root.Add<NewGameWindow>();
    AddChoices(
        window, "Start anew", [confirmation] { confirmation->NewGame(); }, Tone::Danger);
    menu.NewGameWindow = window.root;
}

// Answers the label of the amount, empty until the window's rule writes to it. The amount takes
// 180 from 58 on, 238 in all, which is why the caption stops 240 short of the right edge.
Label& AddAmount(Object& body, float below, const std::string& term, Colour colour) {
    Object& row = Panel(body, Across(below, 60), kCard);
    Caption(row, Filling(20, 4, 240, 4), term, {24, kMutedText, false, Align::Left});
    Picture(row, Pinned(Anchor::kRight, {-16, 0}, {32, 32}), Icon::Coin, kAccent);
    return Readout(row, Pinned(Anchor::kRight, {-58, 0}, {180, 52}), "", {28, colour, true, Align::Right});
}

void BuildPurchaseWindow(GarageMenu& menu, Object& canvas) {
    const Window window = NewWindow(canvas, "Buy the Vandrel", {640, 410});
    const Ref<PurchaseCarWindow> purchase = window.root.Add<PurchaseCarWindow>();
    purchase->moneyText = AddAmount(window.body, 0, "Price", kAccent);
    purchase->balance = AddAmount(window.body, 70, "Your balance", kText);
    // The rows above end at 70 + 60 = 130, so the error has its own place 16 below them and
    // nothing moves when it appears.
    purchase->errorPanel = Panel(window.body, Across(146, 52), kDanger);
    Caption(*purchase->errorPanel, Filling(8), "Not enough money", {kBodySize, kText, true});
    purchase->errorPanel->SetSwitchedOn(false);
    AddChoices(
        window, "Buy", [purchase] { purchase->PurchaseCarForMoney(); }, Tone::Primary);
    menu.windowPurchaseCar = window.root;
    menu.purchaseCarWindowController = purchase;
}

/// A card in the corner, which keeps nobody from playing.
void BuildNewCarPanel(GarageMenu& menu, Object& canvas) {
    // The balance in the same corner ends at 24 + 56 = 80, so the card starts 12 below it.
    const Ref<Object> panel = Panel(canvas, Pinned(Anchor::kTopRight, {-24, -92}, {400, 96}), kWindow);
    panel->name = "New car";
    panel->SetSwitchedOn(false);
    // Goes through the toggle, not straight to the menu, so the column's choice and the car change
    // together, just as after a press there.
    panel->Add<Button>([van = menu.carToggles[1]] { van->SetOn(true); });
    Picture(*panel, Pinned(Anchor::kLeft, {18, 0}, {52, 52}), Icon::Truck, kAccent);
    Caption(*panel, Filling(86, 16, 84, 48), "New: the Vandrel", {24, kText, true, Align::Left});
    Caption(*panel, Filling(86, 50, 84, 18), "Take a look at the van", {kSmallSize, kMutedText, false, Align::Left});
    IconButton(*panel, Pinned(Anchor::kRight, {-12, 0}, {64, 64}), "Dismiss", Icon::Close,
               [panel] { panel->SetSwitchedOn(false); });
    menu.newCarPanel = panel;
}

}  // namespace

void BuildMenuWindows(GarageMenu& menu, Object& canvas) {
    // Comes first, so that the windows added to the same canvas later lie over it.
    BuildNewCarPanel(menu, canvas);
    BuildConfirmation(menu, canvas);
    BuildPurchaseWindow(menu, canvas);
}

void BuildOfferCountdown(Object& parent, Anchoring place) {
    Object& pill = Panel(parent, place, kCard, kRound);
    Picture(pill, Pinned(Anchor::kLeft, {14, 0}, {26, 26}), Icon::Timer, kAccent);
    Caption(pill, Filling(48, 4, 124, 4), "Offer ends in", {kSmallSize, kMutedText, false, Align::Left});
    // The timer sits on the pill itself, so that icon, caption and time can go together.
    pill.Add<TimerForSaleCar>().timerText =
        Readout(pill, Pinned(Anchor::kRight, {-18, 0}, {100, 40}), "", {kBodySize, kText, true, Align::Right});
}
