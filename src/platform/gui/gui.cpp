/*
 * Turns the frame's mouse or finger input into a list of events, runs the components' drawing code
 * once for each of them and once more to paint, and keeps what the paint pass drew. A control
 * reacts through TakeClick, which marks the pass Spent, so of two controls under the mouse the one
 * drawn first wins. RouteInput comes before the passes and therefore judges by the items and
 * scroll views of the last paint pass. From press to release, a held control is known only by its
 * rectangle on the screen.
 */
#include "platform/gui.h"

#include "platform/input.h"
#include "platform/ui/widget_router.h"

namespace {

constexpr float kCellGap = 4;
constexpr float kBarWidth = 10, kShortestThumb = 24;
constexpr float kScrollPerNotch = 46;
constexpr float kPressedShade = 0.3f;
constexpr Colour kText = Colour::Hex(0xf5f6f8), kEdge = Colour::Hex(0xffffff, 0.14f);
// Callers can lay out content by the sum in the header, so a change to either width has to be made
// there too.
static_assert(kBarWidth + kCellGap == Gui::kScrollBarRoom);
const GuiStyle kTrackStyle{.background = Colour::Hex(0x000000, 0.3f), .cornerRadius = kBarWidth};
const GuiStyle kThumbStyle{.background = Colour::Hex(0xa9b2bf), .cornerRadius = kBarWidth};

}  // namespace

GuiSkin::GuiSkin()
    : button{{14, kText}, Colour::Hex(0x2b323e, 0.94f), Colour::Hex(0x465163), kEdge, 6, {8, 1}},
      box{{.size = 14, .colour = kText, .align = Align::Top}, Colour::Hex(0x12161d, 0.8f), {}, kEdge, 9, {6, 3}},
      label{{.size = 14, .colour = kText, .align = Align::TopLeft, .wrap = true}},
      chosen(Colour::Hex(0xd98512)) {}

// The widgets lie on top, so they get the input first.
Gui::Gui() { The<WidgetRouter>(); }

float Gui::Scale() const { return CanvasScale(); }

Int2 Gui::Screen() const { return glm::round(Vec2(ScreenSize()) / Scale()); }

void Gui::RouteInput() {
    Input& input = The<Input>();
    Vec2 pointer = input.MousePosition();
    Input::KeyState button = input.StateOf(Key::MouseLeft);
    // The first finger stands in for the mouse: landing reads as held and changed, a press, and
    // lifting as changed but not held, a release. A finger on a widget counts as withheld.
    if (!input.mouseIsFinger && !input.Fingers().empty()) {
        const Touch& touch = input.Fingers().front();
        const bool lifted = touch.phase == Touch::Phase::Lifted;
        pointer = touch.position;
        button = {!lifted, lifted || touch.phase == Touch::Phase::Landed, ControlAt(pointer) != nullptr};
    }
    // Input counts y from the bottom and the GUI from the top: on a screen 720 pixels tall at
    // scale 1, y = 700 becomes 20.
    mouse_ = Vec2(pointer.x, ScreenSize().y - pointer.y) / Scale();

    events_.clear();
    if (input.IsCovered()) return held_.reset();
    if (input.WheelNotches() != 0) {
        events_.push_back(Pass::Wheel);
        if (std::ranges::any_of(scrollViews_, [&](Rect view) { return view.Contains(mouse_); })) input.WithholdWheel();
    }
    // A release goes in even when withheld, because the press that a control took was itself
    // withheld from the game and its click must still complete.
    if (button.changed && !button.held) events_.push_back(Pass::Release);
    if (!button.changed || !button.held || button.withheld) return;

    // Listed even where no control lies, since components may ask for IsUntakenPress.
    events_.push_back(Pass::Press);
    // The game reads the mouse before the passes run, so go by where the controls were last frame.
    if (HidesBehind(mouse_, true)) input.Withhold(Key::MouseLeft);
}

bool Gui::HidesBehind(Vec2 point, bool controlsOnly) const {
    return std::ranges::any_of(shown_, [&](const GuiItem& item) {
        const bool control = item.kind == GuiItem::Kind::Button || item.kind == GuiItem::Kind::ScrollBar;
        const bool solid =
            item.kind == GuiItem::Kind::Picture || (item.kind == GuiItem::Kind::Box && item.style.background.a > 0);
        // The clip counts as well as the area: a button scrolled partly out of its view hides
        // nothing where it does not show.
        return (control || (solid && !controlsOnly)) && item.area.Contains(point) && item.clip.Contains(point);
    });
}

void Gui::RunGui() {
    for (const Pass event : events_) {
        RunPass(event);
        // Only after the pass, because TakeClick compares the released control with held_. This
        // also ends a hold whose release no control took.
        if (event == Pass::Release) held_.reset();
    }
    // Not before the event passes, so that IsMouseOnGui still answers from the last paint pass
    // during them.
    shown_.clear();
    scrollViews_.clear();
    RunPass(Pass::Paint);
}

void Gui::RunPass(Pass pass) {
    pass_ = pass;
    backgroundTint = {};
    tooltip_.clear();
    // Also drops the clip and origin of a scroll view that an earlier pass left open.
    EndScrolling();
    World::Current().RunGuiPass();
    // Outside a pass, drawing calls then neither paint nor take clicks.
    pass_ = Pass::Spent;
}

void Gui::Box(Rect area, const std::string& text, const GuiStyle& style, const std::string& tooltip) {
    if (!tooltip.empty() && IsUnderMouse(area)) tooltip_ = tooltip;
    Show(GuiItem::Kind::Box, area, text, style);
}

void Gui::FittedBox(Rect area, const std::string& text, bool hidesBehind) {
    GuiStyle style = skin.box;
    style.text.wrap = true;
    // The width must match the one in which the painter lays out the text, or the lines would
    // break elsewhere than measured. Text 40 tall at size 14 makes a box 54 tall, unless `area` is
    // shorter.
    const float textHeight = MeasureText(text, style.text, area.width - 2 * style.padding.x).y;
    area.height = std::min(area.height, textHeight + style.text.size);
    if (hidesBehind) return Box(area, text, style);
    Label(area, text, style);
}

void Gui::Label(Rect area, const std::string& text, const GuiStyle& style) {
    Show(GuiItem::Kind::Label, area, text, style);
}

void Gui::Picture(Rect area, TexturePtr picture, float degrees) {
    if (picture) Show(GuiItem::Kind::Picture, area, std::move(picture), {}, degrees);
}

bool Gui::Button(Rect area, const GuiFace& face) { return Pressable(area, face, false); }

// A completed click flips the state; in every other pass Pressable returns false and `on` comes
// back unchanged.
bool Gui::Toggle(Rect area, bool on, const GuiFace& face) { return on != Pressable(area, face, on); }

int Gui::ChoiceGrid(Rect area, int chosen, const std::vector<GuiFace>& cells, int columns) {
    const int count = static_cast<int>(cells.size());
    if (count == 0 || columns <= 0) return chosen;
    // A row has one gap fewer than cells, so one is added before dividing: 296 wide in 3 columns
    // gives a pitch of 100 and cells of 96. Rows round up, so 7 cells in 3 columns make 3.
    const Vec2 pitch = (Vec2(area.width, area.height) + kCellGap) / Vec2(columns, (count + columns - 1) / columns);
    for (int i = 0; i < count; ++i) {
        const Vec2 corner = Vec2(area.x, area.y) + pitch * Vec2(i % columns, i / columns);
        if (Pressable({corner.x, corner.y, pitch.x - kCellGap, pitch.y - kCellGap}, cells[i], i == chosen)) chosen = i;
    }
    return chosen;
}

void Gui::BeginScrolling(Rect view, Vec2& scroll, float contentHeight) {
    if (pass_ == Pass::Wheel && IsUnderMouse(view)) {
        // May overshoot either end; ScrollBar clamps it below, or it becomes 0 when the content
        // fits.
        scroll.y -= The<Input>().WheelNotches() * kScrollPerNotch;
        pass_ = Pass::Spent;
    }
    if (IsPainting()) scrollViews_.push_back(OnScreen(view));
    if (contentHeight > view.height) {
        ScrollBar(view, scroll.y, contentHeight);
        view.width -= kBarWidth + kCellGap;
    } else {
        scroll.y = 0;
    }
    // Set last, because the wheel test and the scroll bar above must stay put while the content
    // moves.
    clip_ = view;
    origin_ = {view.x, view.y - scroll.y};
}

void Gui::EndScrolling() {
    // Returns to the whole screen, not to an enclosing view, so scroll views do not nest.
    origin_ = {0, 0};
    clip_ = {0, 0, static_cast<float>(Screen().x), static_cast<float>(Screen().y)};
}

// Needs content taller than the view, or `range` would not be positive. A view of 200 on content
// of 800 has a thumb of 50, a travel of 150 and a range of 600, so a scroll of 300 puts the thumb
// 75 down.
void Gui::ScrollBar(Rect view, float& scroll, float contentHeight) {
    const Rect track{view.x + view.width - kBarWidth, view.y, kBarWidth, view.height};
    const float thumb = std::max(kShortestThumb, view.height * view.height / contentHeight);
    const float travel = std::max(1.f, view.height - thumb), range = contentHeight - view.height;
    TakeClick(track);
    // Brings the thumb's middle to the mouse, which may leave the track while the button is held;
    // the clamp then keeps the scroll in range.
    if (IsHeld(track)) scroll = (mouse_.y - view.y - thumb / 2) / travel * range;
    scroll = std::clamp(scroll, 0.f, range);
    Show(GuiItem::Kind::ScrollBar, track, "", kTrackStyle);
    Show(GuiItem::Kind::ScrollBar, {track.x, track.y + scroll / range * travel, kBarWidth, thumb}, "", kThumbStyle);
}

bool Gui::IsUnderMouse(Rect area) const { return OnScreen(area).Contains(mouse_) && clip_.Contains(mouse_); }

// A control that moves or changes size between press and release is no longer the held one, and
// its click is lost.
bool Gui::IsHeld(Rect area) const { return held_ == OnScreen(area); }

// A press is recorded in held_ and spent but returns false; only a release over the same rectangle
// returns true. Sliding off before letting go therefore cancels the click.
bool Gui::TakeClick(Rect area) {
    const bool presses = pass_ == Pass::Press, completes = pass_ == Pass::Release && IsHeld(area);
    if (!(presses || completes) || !IsUnderMouse(area)) return false;
    held_ = OnScreen(area);
    pass_ = Pass::Spent;
    return completes;
}

bool Gui::Pressable(Rect area, const GuiFace& face, bool lit) {
    GuiStyle style = skin.button;
    if (lit) {
        style.background = skin.chosen;
        style.hovered.reset();
    }
    if (IsHeld(area)) {
        style.background = Blend(style.background, Colour{0, 0, 0}, kPressedShade);
        // Otherwise Show would replace the pressed shade with the hover colour, as the mouse is
        // usually still on the control.
        style.hovered.reset();
    }
    Show(GuiItem::Kind::Button, area, face, style);
    return TakeClick(area);
}

void Gui::Show(GuiItem::Kind kind, Rect area, const GuiFace& face, GuiStyle style, float degrees) {
    if (!IsPainting()) return;
    if (style.hovered && IsUnderMouse(area)) style.background = *style.hovered;
    shown_.push_back({kind, OnScreen(area), clip_, face, style, backgroundTint, degrees});
}
