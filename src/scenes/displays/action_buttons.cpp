/*
 * Builds the two looks of an offered action: a round button in a bottom corner by touch, or a row
 * in one of two bottom lists on the desktop. Both builders answer the same ActionWidget, so a
 * display can work with the result without asking which scheme it is in. The lists are made in
 * either scheme but stay empty by touch, where the public calls put nothing into them.
 */
#include "scenes/displays/action_buttons.h"

#include "interface/live_widget.h"

using namespace Theme;

namespace {

constexpr Vec2 kOfferLine{290, 42}, kLegendLine{250, 28};
constexpr float kKeyWidth = 50;

/// A touch button's face and what is drawn on it: light ones stand out, for the main action or a switch that is on.
Colour TouchFace(bool light) { return light ? kAccent.WithOpacity(0.94f) : kGlass.WithOpacity(0.62f); }
Colour TouchInk(bool light) { return light ? kDarkText : kText; }

/// It grows upward.
Object& NewList(const std::string& name, Object& display, Vec2 anchor, Vec2 offset, Vec2 line) {
    Object& list = NewWidget(name, display, Pinned(anchor, offset, line));
    list.Add<GridArranger>(line, Vec2{0, 5});
    return list;
}

}  // namespace

// The members are references and the callbacks made here do not capture this object, so it can be
// a local that ends once a display is built. The display itself must outlive it.
ActionButtons::ActionButtons(Object& display, bool touch)
    : display_(display),
      offers_(NewList("Offers", display, Anchor::kBottom, {0, 2 * kMargin}, kOfferLine)),
      legend_(NewList("Legend", display, Anchor::kBottomLeft, Vec2(kMargin), kLegendLine)),
      touch_(touch) {}

void ActionButtons::Explain(const std::string& keys, const std::string& term) {
    // The key cap first shows the action's own key, then SetTerm replaces it with the given text,
    // such as "WASD". Line fills `key`, which TouchButton leaves null.
    if (!touch_) Line(legend_, {.action = {keys}, .term = term}, false).key->Owner().Get<LabelTerm>()->SetTerm(keys);
}

void ActionButtons::ShowState(const ActionWidget& widget, std::function<bool()> on) const {
    if (!touch_) return;
    Object& button = widget.group.Owner();
    // TouchButton puts the face's Image on the same object as the group; a plain desktop row has
    // none there. Face and icon change together, so that the icon keeps its contrast in both
    // states.
    button.Add<LiveWidget>([face = Ref(button.Get<Image>()), icon = Ref(widget.icon), on = std::move(on)] {
        const bool lit = on();
        face->colour = TouchFace(lit);
        icon->colour = TouchInk(lit);
    });
}

ActionWidget ActionButtons::TouchButton(const ActionLook& look) {
    const bool primary = look.tone == Tone::Primary;
    // With `at` {-108, 132} the middle lies 108 in from the right edge, with {104, 116} it lies
    // 104 in from the left.
    const Vec2 corner = look.at.x < 0 ? Anchor::kBottomRight : Anchor::kBottomLeft;
    Object& button = NewWidget(std::string(look.action.button), display_, CentredOn(corner, look.at, Vec2(look.size)));
    button.Add<Image>(Sprite{}, TouchFace(primary), PanelShape{kRound, 2, kText.WithOpacity(0.45f)});
    button.Add<ScreenButton>(look.action.button);
    Image& icon = Picture(button, {.from = Vec2(0.25f), .to = Vec2(0.75f)}, look.icon, TouchInk(primary));
    Label& caption = Caption(button, CentredOn(Anchor::kBottom, {0, -14}, {look.size + 44, 22}), look.term,
                             {kSmallSize, kText, true});
    caption.shadowed = true;
    return {button.Add<WidgetGroup>(), icon, *caption.Owner().Get<LabelTerm>(), nullptr};
}

ActionWidget ActionButtons::Line(Object& list, const ActionLook& look, bool prominent) {
    Object& line = NewWidget(std::string(look.action.button), list);
    if (prominent) line.Add<Image>(Sprite{}, kGlass, PanelShape{10, 1, kEdge});
    // A row without a button key gets no ScreenButton: it only tells which key to press.
    if (look.action.buttonKey != Key::None) line.Add<ScreenButton>(look.action.button).key = look.action.buttonKey;

    const float inset = prominent ? 7 : 0;
    Label& key =
        KeyCap(line, Pinned(Anchor::kLeft, {inset, 0}, {kKeyWidth, prominent ? 28 : 26}), look.action.DesktopKey());
    // A prominent row keeps 42 free on the right for the icon, which takes up 26 plus its distance
    // of 10 from the edge.
    Label& caption = Caption(line, Filling(inset + kKeyWidth + 10, 0, prominent ? 42 : 0, 0), look.term,
                             {prominent ? 20.f : 17.f, kText, true, Align::Left});
    caption.shadowed = !prominent;
    Image& icon = Picture(line, Pinned(Anchor::kRight, {-10, 0}, {26, 26}), look.icon, kAccent);
    // A plain row's icon is made but switched off, so that ActionWidget::icon has an image to
    // refer to and callers may recolour it in either scheme.
    icon.Owner().SetSwitchedOn(prominent);
    return {line.Add<WidgetGroup>(), icon, *caption.Owner().Get<LabelTerm>(), &key};
}
