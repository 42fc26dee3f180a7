// What is always on the menu's screen: the title, the choice of car and colour, and the buttons that lead on.

#include "scenes/displays/file_notice.h"
#include "scenes/displays/theme.h"
#include "scenes/menu/car_colours.h"
#include "scenes/menu/menu.h"
#include "services/money_manager.h"

using namespace Theme;

namespace {

// Rows 72 high at a pitch of 84 leave 12 between them.
constexpr float kColumnWidth = 380, kInset = 24, kRowHeight = 72, kRowPitch = 84;
constexpr float kSwatch = 72, kSwatchPitch = 80, kColourRowHeight = kSwatch + 20;

/// Tells when its object is shown or hidden.
struct ShowWatcher : Component {
    explicit ShowWatcher(std::function<void(bool shown)> handler) : onChange(std::move(handler)) {}

    std::function<void(bool shown)> onChange;

    void OnRunningBegan() override { onChange(true); }
    void OnRunningEnded() override { onChange(false); }
};

// Keeps the label on its own object at the current balance. The label is looked up when running
// begins, so it must be on the object by then.
struct BalanceReadout : Component {
    void OnRunningBegan() override {
        const auto show = [label = Ref(Owner().Get<Label>())] {
            label->text = std::to_string(MoneyManager::Balance());
        };
        MoneyManager::onChangeMoneyValue.Subscribe(*this, show);
        // The subscription brings only later changes, so the present balance is written here.
        show();
    }
};

void BuildTitle(Object& column) {
    Image& badge = Patch(column, Pinned(Anchor::kTopLeft, {kInset, -kInset}, {76, 76}), kAccent, kCorner);
    Picture(badge.Owner(), Filling(14), Icon::Wrench, kDarkText);
    Readout(column, Pinned(Anchor::kTopLeft, {114, -20}, {250, 44}), "CAR", {40, kAccent, true, Align::Left});
    Readout(column, Pinned(Anchor::kTopLeft, {114, -60}, {250, 44}), "WORKSHOP", {40, kText, true, Align::Left});
}

/// Answers the part of the column that is shown while that car is chosen.
Object& BuildCarCard(GarageMenu& menu, Object& column, int index, const std::string& description) {
    // Needs menu.carToggles filled already, in the same order as menu.cars.
    const Ref<Toggle> toggle = menu.carToggles[index];
    toggle->onChange = [menu = Ref(menu), index](bool on) {
        // Going off is ignored: the toggle that comes on makes the switch.
        if (on) menu->SwitchCar(index);
    };
    Object& card = NewWidget(menu.cars[index].name + " card", column);
    card.SetSwitchedOn(index == 0);
    // A purchase chooses a car too.
    card.Add<ShowWatcher>([toggle](bool shown) {
        // Brings the toggle into step when the card is shown by another way than a press on it.
        if (shown) toggle->SetOn(true);
    });
    Caption(card, Across(214, 84, kInset), description, {.size = 20, .colour = kMutedText, .wrap = true});
    // The card joins the car's model, which BuildShowroom has put in the same list, so that both
    // come and go with the car.
    menu.cars[index].objectsForSpawn.emplace_back(card);
    return card;
}

// The ways to play and the purchase share the same two rows, at 316 and 400, so just one of the
// two groups may be on.
void BuildPlayButtons(GarageMenu& garageMenu, Object& column, Object& vanCard) {
    const Ref<GarageMenu> menu = garageMenu;
    constexpr float kTop = 316;
    const Anchoring first = Across(kTop, kRowHeight, kInset), second = Across(kTop + kRowPitch, kRowHeight, kInset);

    const Ref<Object> play = NewWidget("Play", column);
    const Handler resume = [menu] { menu->ContinueGameWithCurrentCar(); };
    const Handler restart = [menu] { menu->OpenWindowForNewGame(); };
    menu->ContinueButton = TextButton(*play, first, "Continue", resume, Tone::Primary, Icon::Play);
    TextButton(*play, second, "New game", restart, Tone::Plain, Icon::Add);

    // No rule checks ownership, so the way to buy stands in place of the ways to play.
    Object& purchase = NewWidget("Purchase", vanCard);
    // `purchase` hangs under the van's card. Its running therefore ends when the card is hidden as
    // well as when it is switched off itself, and either brings `play` back.
    purchase.Add<ShowWatcher>([play](bool shown) { play->SetSwitchedOn(!shown); });
    const Handler buy = [menu] { menu->OpenWindowForPurchaseCar(1); };
    TextButton(purchase, first, "Buy the van", buy, Tone::Primary, Icon::Cart);
    // The pill is 52 high in a row of 72, so 10 more centres it: its top is at 316 + 84 + 10 =
    // 410.
    BuildOfferCountdown(purchase, Across(kTop + kRowPitch + 10, 52, kInset));
    menu->buttonsForPurchaseCar = {purchase};
}

void BuildColourChoice(GarageMenu& menu, Object& canvas) {
    // Six colours give 80 * 6 + 16 = 496. The first swatch starts at 12 and the last ends at 12 +
    // 400 + 72 = 484, which leaves 12 at either end.
    const Vec2 size{kSwatchPitch * kCarColours.size() + 16, kColourRowHeight};
    Object& row = Panel(canvas, Pinned(Anchor::kBottom, {kColumnWidth / 2, kInset}, size), kWindow, kRound);
    auto& group = row.Add<ToggleGroup>();
    for (int index = 0; index < std::ssize(kCarColours); ++index) {
        Object& swatch = NewWidget(fmt::format("Colour {}", index), row,
                                   Pinned(Anchor::kLeft, {12 + kSwatchPitch * index, 0}, Vec2(kSwatch)));
        auto& toggle = swatch.Add<Toggle>();
        toggle.group = group;
        // The mark is the lowest layer. The window's colour, 4 further in, and the paint, 8 in,
        // cover all but its rim, so a chosen swatch shows a ring 4 wide.
        toggle.mark = Patch(swatch, Filling(), kText).Owner();
        toggle.mark->SetSwitchedOn(false);
        Patch(swatch, Filling(4), kWindow);
        Patch(swatch, Filling(8), kCarColours[index]);
        toggle.onChange = [menu = Ref(menu), index](bool on) {
            // The index is also the number in the texture's name, "Colors/0" and on, as
            // InstallCarColours gives it.
            if (on) menu->ChangeColorCar(index);
        };
        menu.ColorToggles.emplace_back(toggle);
    }
}

void BuildBalance(Object& canvas) {
    Object& pill = Panel(canvas, Pinned(Anchor::kTopRight, {-kInset, -kInset}, {170, 56}), kWindow, kRound);
    Picture(pill, Pinned(Anchor::kLeft, {12, 0}, {34, 34}), Icon::Coin, kAccent);
    Readout(pill, Filling(52, 4, 20, 4), "", {26, kText, true, Align::Right}).Owner().Add<BalanceReadout>();
}

}  // namespace

// The order matters. The car cards and the new-car panel take their toggles from menu.carToggles,
// so the toggle row comes first, and menu.newCarPanel is read only after BuildMenuWindows has set
// it. The names come from menu.cars, which must have both entries.
void BuildMenuScreen(GarageMenu& menu) {
    Object& canvas = NewCanvas("Menu screen", kDisplayOrder).Owner();
    Object& windows = NewCanvas("Menu windows", kWindowOrder).Owner();
    // The last button starts at 492 + 84 = 576 and ends at 648, so a height of 672 leaves one
    // inset below it.
    Object& column = Panel(canvas, Pinned(Anchor::kLeft, {kInset, 0}, {kColumnWidth, 672}), kWindow, 22);
    BuildTitle(column);

    menu.carToggles = ToggleRow(column, Across(132, kRowHeight, kInset), {menu.cars[0].name, menu.cars[1].name});
    BuildCarCard(menu, column, 0, "A small classic saloon. It is all there, in pieces.");
    Object& vanCard = BuildCarCard(menu, column, 1, "A sturdy delivery van with an engine to match.");
    BuildPlayButtons(menu, column, vanCard);

    BuildMenuWindows(menu, windows);
    // Once the van is on show, by whatever way, the news of it has done its work.
    vanCard.Add<ShowWatcher>([news = menu.newCarPanel](bool shown) {
        if (shown) news->SetSwitchedOn(false);
    });
    // The window is built once, here in the capture; a press only switches it on.
    const Handler openSettings = [settings = Ref(BuildSettingsWindow(windows))] { settings->SetSwitchedOn(true); };
    const Handler quit = [] { World::Current().RequestQuit(); };
    TextButton(column, Across(492, kRowHeight, kInset), "Settings", openSettings, Tone::Plain, Icon::Gear);
    TextButton(column, Across(492 + kRowPitch, kRowHeight, kInset), "Quit", quit, Tone::Plain, Icon::Power);

    BuildColourChoice(menu, canvas);
    BuildBalance(canvas);
    // Over the colours, clear of the news of a new car; a damaged preference file is found before the menu shows.
    AddFileNotice(canvas, Pinned(Anchor::kBottom, {kColumnWidth / 2, 2 * kInset + kColourRowHeight}, {0, 0}));
}
