/*
 * Makes the widgets from which the screens are put together, up to whole windows. Panel, Patch,
 * Picture, Caption and Readout each create one object with its graphic, and the larger pieces are
 * stacked from these. Buttons are made in two steps: ButtonFace or IconDisc draws the look, then
 * MakeClickable names the object and adds the behaviour, so a face can also be used alone. The
 * functions keep no state; what they return belongs to the widget tree under the given parent.
 */
#include "scenes/displays/theme.h"

#include "platform/localisation.h"

namespace Theme {
namespace {

constexpr Colour kButton = Colour::Hex(0x39424f);
constexpr Colour kTrack = Colour::Hex(0xffffff, 0.16f);
constexpr Colour kDimming = Colour::Hex(0x080a0e, 0.55f);
constexpr float kButtonCorner = 12;
constexpr float kTitleHeight = 88, kWindowMargin = 28, kWindowShadow = 28;

Colour FaceOf(Tone tone) { return tone == Tone::Primary ? kAccent : tone == Tone::Danger ? kDanger : kButton; }

// Light text goes on the dark plain face, dark text on the bright accent and danger faces.
Colour InkOf(Tone tone) { return tone == Tone::Plain ? kText : kDarkText; }

Button& MakeClickable(Object& face, const std::string& name, Handler onClick) {
    // Replaces the name "Panel" that the face was made with.
    face.name = name;
    return face.Add<Button>(std::move(onClick));
}

}  // namespace

Object& Panel(Object& parent, Anchoring place, Colour colour, float corner) {
    Object& panel = NewWidget("Panel", parent, place);
    panel.Add<Image>(Sprite{}, colour, PanelShape{corner, 1, kEdge});
    return panel;
}

Image& Patch(Object& parent, Anchoring place, Colour colour, float corner) {
    return NewWidget("Patch", parent, place).Add<Image>(Sprite{}, colour, PanelShape{corner});
}

Image& Picture(Object& parent, Anchoring place, Sprite sprite, Colour tint) {
    return NewWidget("Picture", parent, place).Add<Image>(std::move(sprite), tint);
}

Label& Caption(Object& parent, Anchoring place, const std::string& term, TextStyle style) {
    Label& label = NewWidget("Caption", parent, place).Add<Label>(term, style);
    // Makes the text follow the language. A text that other code writes belongs in a Readout,
    // which has no LabelTerm to compete with.
    label.Owner().Add<LabelTerm>(term);
    return label;
}

Label& Readout(Object& parent, Anchoring place, std::string text, TextStyle style) {
    return NewWidget("Readout", parent, place).Add<Label>(std::move(text), style);
}

Label& KeyCap(Object& parent, Anchoring place, Key key) {
    Object& cap = Patch(parent, place, Colour::Hex(0x8f98a6), 6).Owner();
    cap.name = "Key cap";
    // Stops 3 units short of the cap's bottom, so that a darker strip shows there and the key
    // looks raised.
    Object& top = Patch(cap, Filling(0, 0, 0, 3), Colour::Hex(0xeef0f4), 6).Owner();
    return Caption(top, Filling(2, 0, 2, 0), KeyName(key), {16, kDarkText, true});
}

Object& ButtonFace(Object& parent, Anchoring place, const std::string& term, Tone tone, Icon icon) {
    Object& face = Panel(parent, place, FaceOf(tone), kButtonCorner);
    const bool pictured = icon != Icon::None;
    if (pictured) Picture(face, Pinned(Anchor::kLeft, {16, 0}, {32, 32}), icon, InkOf(tone));
    // Beside an icon the text starts at 54, which is the icon's 16 + 32 and a gap of 6; without
    // one it has 14 on both sides.
    Caption(face, Filling(pictured ? 54 : 14, 2, pictured ? 22 : 14, 2), term, {kBodySize, InkOf(tone), true});
    return face;
}

Object& IconDisc(Object& parent, Anchoring place, Icon icon, Tone tone) {
    // A plain disc is see-through glass, where a plain text button has the solid kButton.
    Object& face = Panel(parent, place, tone == Tone::Plain ? kGlass : FaceOf(tone), kRound);
    // Set by fractions, the icon takes 54% of the disc whatever its size: about 29 units of 54, or
    // 42 of 78.
    Picture(face, {.from = Vec2(0.23f), .to = Vec2(0.77f)}, icon, InkOf(tone));
    return face;
}

Button& TextButton(Object& parent, Anchoring place, const std::string& term, Handler onClick, Tone tone, Icon icon) {
    return MakeClickable(ButtonFace(parent, place, term, tone, icon), term, std::move(onClick));
}

Button& IconButton(Object& parent, Anchoring place, const std::string& name, Icon icon, Handler onClick, Tone tone) {
    return MakeClickable(IconDisc(parent, place, icon, tone), name, std::move(onClick));
}

Button& CloseButton(Object& parent, Anchoring place, Handler onClick) {
    // The Button sits on this area and not on the disc it shows. In the 84 x 84 that NewWindow
    // gives it, the disc is 84 - 2 * 16 = 52 wide and the cross 52 - 2 * 11 = 30.
    Object& area = NewWidget("Close", parent, place);
    Picture(Patch(area, Filling(16), kButton).Owner(), Filling(11), Icon::Close);
    Button& button = area.Add<Button>(std::move(onClick));
    button.key = Actions::kClose.DesktopKey();
    return button;
}

void GiveKey(Control& control, const Action& action, std::optional<Anchoring> cap) {
    control.key = action.DesktopKey();
    // A name of one character, such as "E", gets a nearly square cap; longer ones get 54.
    const float width = KeyName(control.key).size() > 1 ? 54 : 28;
    // By default the cap straddles the top edge, its right side 10 in from the control's corner.
    // The width counts only here: a caller's `cap` brings its own size.
    KeyCap(control.Owner(), cap.value_or(CentredOn(Anchor::kTopRight, {-width / 2 - 10, 0}, {width, 26})), control.key);
}

Refs<Toggle> ToggleRow(Object& parent, Anchoring place, const std::vector<std::string>& terms) {
    Object& row = Panel(parent, place, kCard, kButtonCorner);
    ToggleGroup& group = row.Add<ToggleGroup>();
    Refs<Toggle> toggles;
    const float share = 1.f / terms.size();
    for (const std::string& term : terms) {
        // Counts on one toggle being added per round. With three terms the cells start at 0, 1/3
        // and 2/3 of the row.
        const float left = toggles.size() * share;
        Object& cell = NewWidget(term, row, {.from = {left, 0}, .to = {left + share, 1}});
        Caption(cell, Filling(12, 4, 12, 4), term, {20, kText});
        // Covers the plain caption with an accent patch that repeats the term in bold, so the
        // switched-on look needs no recolouring.
        Object& mark = Patch(cell, Filling(4), kAccent, kButtonCorner - 3).Owner();
        Caption(mark, Filling(8, 0, 8, 0), term, {20, kDarkText, true});
        mark.SetSwitchedOn(false);

        Toggle& toggle = cell.Add<Toggle>();
        toggle.mark = mark;
        toggle.group = group;
        toggles.emplace_back(toggle);
    }
    return toggles;
}

Slider& DragSlider(Object& parent, Anchoring place, float least, float most) {
    Object& area = NewWidget("Slider", parent, place);
    Object& track = Patch(area, {.from = Anchor::kLeft, .to = Anchor::kRight, .size = {0, 8}}, kTrack).Owner();
    // On the whole area and not on the track, which is just 8 high and hard to hit.
    Slider& slider = area.Add<Slider>();
    slider.least = least;
    slider.most = most;
    slider.fill = Patch(track, Filling(), kAccent).Owner().Get<Widget>();
    Image& handle = Patch(track, CentredOn(Anchor::kLeft, {0, 0}, {32, 32}), kText);
    handle.shape.shadow = 6;
    slider.handle = handle.Owner().Get<Widget>();
    // Comes last, once the range, the fill and the handle are in place for it to act on.
    slider.SetValue(least);
    return slider;
}

Slider& Bar(Object& parent, Anchoring place, Colour colour) {
    Object& track = Patch(parent, place, kTrack).Owner();
    Slider& bar = track.Add<Slider>();
    // With this off and no handle, the bar shows a value that the player can't drag.
    bar.interactable = false;
    bar.fill = Patch(track, Filling(), colour).Owner().Get<Widget>();
    bar.SetValue(0);
    return bar;
}

Window NewWindow(Object& parent, const std::string& term, Vec2 size) {
    // Reaches one unit past each edge of the parent, so that no undimmed line is left there. The
    // corner is given as 0 because Patch rounds by default.
    Image& dimming = Patch(parent, Filling(-1), kDimming, 0);
    // Keeps clicks beside the window from reaching what lies under it.
    dimming.blocksPointer = true;
    Object& root = dimming.Owner();
    root.name = term;
    root.SetSwitchedOn(false);

    Object& frame = Panel(root, Pinned(Anchor::kCentre, {0, -8}, size), kWindow, 20);
    frame.Get<Image>()->shape.shadow = kWindowShadow;
    Object& title = NewWidget("Title", frame, Across(0, kTitleHeight));
    // The right inset of 88 is the room of the close button: 84 wide and 4 from the edge.
    Caption(title, Filling(kWindowMargin, 4, kTitleHeight, 0), term, {kTitleSize, kText, true, Align::Left});

    Button& close = CloseButton(title, Pinned(Anchor::kRight, {-4, -2}, {84, 84}),
                                [root = Ref(root)] { root->SetSwitchedOn(false); });
    return {root, NewWidget("Body", frame, Filling(kWindowMargin, kTitleHeight, kWindowMargin, kWindowMargin)), close};
}

}  // namespace Theme
