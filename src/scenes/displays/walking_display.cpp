/*
 * Builds the on-screen display for a player on foot and wires it to an InterfaceSystem, which is
 * created first because the helpers store their widgets in its fields. Visibility works in two
 * ways. The Paint button and the On foot group poll the player through captured lambdas, while the
 * context buttons and the fuel gauge start hidden and are handed over through those fields, since
 * nothing here shows them. BuildWalkingDisplay reads the player's radar and its playerLook at
 * once, so both must be set before it runs.
 */
#include "interface/button_class.h"
#include "interface/interaction.h"
#include "interface/interface_system.h"
#include "interface/live_widget.h"
#include "interface/localize_detail_name_crutch.h"
#include "player/player_look.h"
#include "player/player_radar.h"
#include "scenes/displays/action_buttons.h"
#include "scenes/displays/pieces.h"

using namespace Theme;
using namespace Actions;

namespace {

// Touch buttons share a place only if they are never offered together.
constexpr Vec2 kThumb{-150, 140}, kBeside{-318, 92}, kAbove{-292, 236};
constexpr float kThumbSize = 148;

void AddStick(Object& display) {
    Object& area = NewWidget("Stick", display, CentredOn(Anchor::kBottomLeft, {170, 160}, {320, 300}));
    Image& ring = Patch(area, Pinned(Anchor::kCentre, {0, 0}, {200, 200}), kGlass.WithOpacity(0.3f));
    ring.shape = {kRound, 2, kText.WithOpacity(0.4f)};
    Image& knob = Patch(area, Pinned(Anchor::kCentre, {0, 0}, {92, 92}), kText.WithOpacity(0.85f));
    knob.shape.shadow = 8;
    Picture(knob.Owner(), Filling(24), Icon::Walk, kDarkText.WithOpacity(0.7f));
    // The Stick sits on the 320 by 300 area, not on the 200-wide ring, and is given the knob's
    // widget, so the knob has to be made first.
    area.Add<Stick>("Horizontal", "Vertical").knob = knob.Owner().Get<Widget>();
}

void AddCentreDot(Object& parent) {
    Image& dot = Patch(parent, Pinned(Anchor::kCentre, {0, 0}, {9, 9}), kText);
    dot.shape = {kRound, 2, kDarkText.WithOpacity(0.75f)};
}

void AddNameLabel(Object& display, InterfaceSystem& rules) {
    Label& label = Caption(display, CentredOn(Anchor::kCentre, {0, -52}, {560, 34}), "", {26, kText, true});
    label.Owner().name = "Aimed thing";
    label.shadowed = true;
    // The driver and the rules both receive this one label, so either can write its text. The
    // LabelTerm is looked up on the label's object and not added here, so it has to come with
    // Caption.
    auto& driver = label.Owner().Add<LocalizeDetailNameCrutch>();
    driver.titleText = label;
    driver._localize = label.Owner().Get<LabelTerm>();
    rules.localizeDetailNameCrutch = driver;
    rules.thingDetectedText = label;
}

void AddInteractButton(ActionButtons& buttons, InterfaceSystem& rules, const Ref<PlayerRadar>& player) {
    // By the action whose key presses the button, which the tool case's latches and wrench slots read.
    const ActionWidget button = buttons.Offer({kUseCase, "Take", Icon::Hand, kThumb, kThumbSize, Tone::Primary});
    rules.interactButton = button.group;
    rules.interactButtonSprites = {Icon::Puzzle, Icon::Hand, Icon::Door, Icon::Wrench, Icon::FuelPump, Icon::OilCan};
    Object& widget = button.group.Owner();
    widget.Add<ButtonClass>().buttonIcon = button.icon;
    // The lambda outlives this function, so it captures copies of the handles. The key label is
    // tested because a button may come without one, while the caption is used unchecked. An
    // interaction with Key::None shows a dash.
    widget.Add<LiveWidget>([player, caption = Ref(button.caption), key = Ref(button.key)] {
        const Interaction interaction = InteractionOf(*player);
        caption->SetTerm(std::string(interaction.term));
        if (key) key->text = interaction.key == Key::None ? "—" : Translate(KeyName(interaction.key));
    });

    const ActionWidget paint = buttons.Offer({kPaint, "Paint", Icon::Paint, kThumb, kThumbSize, Tone::Primary});
    ShowWhile(paint.group.Owner(), [player] { return AimsSprayAtCar(*player); });
}

void AddContextButtons(ActionButtons& buttons, InterfaceSystem& rules) {
    // The explicit return type matters: plain deduction would return a copy of the group, and the
    // fields would not refer to the widget on the screen.
    const auto hidden = [&](const ActionLook& look) -> WidgetGroup& {
        WidgetGroup& group = buttons.Offer(look).group;
        group.SetShown(false);
        return group;
    };
    rules.getCarButton = hidden({kGetInOrOut, "Get in", Icon::Car, kAbove});
    rules.putCargoButton = hidden({kPutCargo, "Load the cargo", Icon::Box, kAbove});
    rules.joinTrailerButton = hidden({kHitch, "Hitch", Icon::Trailer, {-180, 330}});
    // The two jack buttons have places of their own, 144 units apart, so they can be offered
    // together. The pairs that share kAbove or kBeside cannot.
    rules.jackRaiseButton = hidden({kRaiseJack, "Raise the jack", Icon::DoubleUp, {-460, 236}});
    rules.jackLowerButton = hidden({kLowerJack, "Lower the jack", Icon::DoubleDown, {-460, 92}});
    rules.removeDetailButton = hidden({kTakeOffCar, "Take off", Icon::Upload, kBeside});
    rules.dropButton = hidden({kDrop, "Drop", Icon::Download, kBeside});
    rules.shopButton = hidden({kOrder, "Order", Icon::Cart, {410, 92}, 100, Tone::Primary});
    rules.moveAwayButton = hidden({kLeaveCloseUp, "Step back", Icon::ArrowBack, kThumb, 120});
}

}  // namespace

void BuildWalkingDisplay(DisplayWork& work) {
    Object& display = work.walking;
    InterfaceSystem& rules = NewObject("Interface").Add<InterfaceSystem>();
    // Taken once, at build time: walks keeps this handle and would not follow a later change of
    // the radar's playerLook.
    const Ref<PlayerLook> look = work.player.radar->playerLook;
    // One test drives two opposite things: the On foot group shows while it is true, and the
    // notice gives its bolt advice while it is false, that is, with normal and trailer both unset.
    const auto walks = [look] { return look->normal || look->trailer; };

    Object& onFoot = NewWidget("On foot", display);
    ShowWhile(onFoot, walks);
    work.markers.container->SetParent(&onFoot);
    AddCentreDot(onFoot);
    if (work.touch) {
        NewWidget("Look pad", onFoot).Add<LookPad>("ViewH", "ViewV");
        AddStick(onFoot);
    }
    // The label hangs from the display and not from onFoot, so walks does not govern it.
    AddNameLabel(display, rules);
    // The notice keeps just a view, so the text behind it must outlive this function, as a string
    // literal does.
    const std::string_view advice = work.ByScheme("Tap each bolt to turn it", "Click each bolt to turn it");
    AddNotice(display, Pinned(Anchor::kTop, {0, -52}, {0, 44}), Icon::Wrench,
              [walks, advice] { return walks() ? "" : advice; });

    ActionButtons buttons(display, work.touch);
    AddInteractButton(buttons, rules, work.player.radar);
    AddContextButtons(buttons, rules);
    buttons.Explain("WASD", "Walk");
    const ActionWidget crouch = buttons.List({kSit, "Crouch", Icon::Crouch, {-64, 320}, 84});
    buttons.ShowState(crouch, [player = work.player.radar] { return player->IsCrouching(); });
    rules.sitDownButton = crouch.group;
    buttons.List({kZoom, "Zoom", Icon::ZoomIn, {-64, 440}, 84});
    buttons.Explain(kSwitchPointer, "Pointer");
    // This field gets a bare group with no caption, icon or key, unlike the buttons above.
    rules.jumpButton = NewWidget("Jump", display).Add<WidgetGroup>();

    Object& gauge = BuildFuelGauge(display, CentredOn(Anchor::kCentre, {-240, 30}, {150, 150}));
    rules.refuelIndicator = gauge.Add<WidgetGroup>();
    rules.refuelIndicator->SetShown(false);
}
