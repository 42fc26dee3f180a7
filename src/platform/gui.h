#pragma once

// The immediate-mode GUI: a component draws its screen afresh in every OnGuiPass and reacts on the spot. A frame has
// one pass for each event (a press, a release, the wheel) and then one that paints. Rectangles count from the top left.

#include <optional>
#include <string>
#include <vector>

#include "platform/scene.h"
#include "platform/text.h"

struct GuiStyle {
    TextStyle text{.size = 14};
    Colour background{0, 0, 0, 0};
    std::optional<Colour> hovered;  ///< The background under the mouse.
    Colour border{0, 0, 0, 0};
    float cornerRadius = 0;
    Vec2 padding{0, 0};
};

/// The styles of whatever is drawn without one of its own. Changes last.
struct GuiSkin {
    GuiSkin();

    GuiStyle button, box, label;
    Colour chosen;  ///< The background of a toggle that is on, and of a grid's chosen cell.
};

/// What a control shows: a text or a picture.
struct GuiFace {
    GuiFace(std::string caption) : text(std::move(caption)) {}
    GuiFace(const char* caption) : text(caption) {}
    GuiFace(TexturePtr image) : picture(std::move(image)) {}

    std::string text;
    TexturePtr picture;
};

/// Something that a paint pass drew.
struct GuiItem {
    enum class Kind { Box, Label, Button, Picture, ScrollBar };

    Kind kind;
    Rect area;  ///< On the GUI's screen, after scrolling.
    Rect clip;
    GuiFace face;
    GuiStyle style;     ///< With the background it had just then.
    Colour tint;        ///< Gui::backgroundTint just then.
    float degrees = 0;  ///< Clockwise about the middle of `area`.
};

/// No pass runs until this system exists: a component that draws calls The<Gui>() when it is created.
class Gui : public System {
public:
    Gui();

    GuiSkin skin;
    /// Colours the backgrounds of what follows. Every pass begins with white, which leaves them as styled.
    Colour backgroundTint;

    /// The GUI's units are pixels of a 1280 x 720 screen, and grow or shrink with the screen, keeping its shape: the
    /// screen is at least 1280 wide and 720 tall in them.
    float Scale() const;
    Int2 Screen() const;
    /// From the top left.
    Vec2 Mouse() const { return mouse_; }
    /// Whether the mouse is on a control, box or picture of the last paint pass: on something that hides what lies
    /// behind it. Bare text hides nothing.
    bool IsMouseOnGui() const { return HidesBehind(mouse_, false); }
    /// Whether that point, in GUI units from the top left, lies on a control, box or picture of the last paint pass.
    bool HidesWhatLiesAt(Vec2 point) const { return HidesBehind(point, false); }

    // Boxes, labels and pictures take no clicks.

    void Box(Rect area, const std::string& text) { Box(area, text, skin.box); }
    void Box(Rect area, const std::string& text, const GuiStyle& style, const std::string& tooltip = "");
    /// A box at the top of `area`, as wide as that and as tall as its wrapped text. One that does not hide what lies
    /// behind it looks the same, but lets the mouse through as a label does.
    void FittedBox(Rect area, const std::string& text, bool hidesBehind = true);
    void Label(Rect area, const std::string& text) { Label(area, text, skin.label); }
    void Label(Rect area, const std::string& text, const GuiStyle& style);
    /// Stretched over `area`, and turned clockwise about its middle.
    void Picture(Rect area, TexturePtr picture, float degrees = 0);

    // The first control under the mouse takes a press, which the game then does not see either; it acts on release.

    bool Button(Rect area, const GuiFace& face);
    /// Looks like a button. Returns the new state.
    bool Toggle(Rect area, bool on, const GuiFace& face);
    /// Returns the index of the chosen cell.
    int ChoiceGrid(Rect area, int chosen, const std::vector<GuiFace>& cells, int columns);

    /// What a scroll bar and its gap take of the width of a view whose content is taller than it.
    static constexpr float kScrollBarRoom = 14;
    /// Until EndScrolling, rectangles count from the top left of content that is `contentHeight` tall and is seen
    /// through `view`. The wheel and the scroll bar change `scroll.y`; the game does not see the wheel turned over the
    /// view.
    void BeginScrolling(Rect view, Vec2& scroll, float contentHeight);
    void EndScrolling();

    /// Of the last box so far in this pass that has one and shows under the mouse; else empty.
    const std::string& Tooltip() const { return tooltip_; }
    /// This pass is a press of the left button that no control has taken so far.
    bool IsUntakenPress() const { return pass_ == Pass::Press; }
    /// This is the frame's one paint pass.
    bool IsPainting() const { return pass_ == Pass::Paint; }

    /// What the last paint pass drew, in order.
    const std::vector<GuiItem>& Shown() const { return shown_; }

private:
    /// An event's pass becomes Spent when a control takes the event.
    enum class Pass { Press, Release, Wheel, Paint, Spent };

    void RouteInput() override;
    void RunGui() override;
    void RunPass(Pass pass);

    Rect OnScreen(Rect area) const { return {area.x + origin_.x, area.y + origin_.y, area.width, area.height}; }
    bool HidesBehind(Vec2 point, bool controlsOnly) const;
    bool IsUnderMouse(Rect area) const;
    bool IsHeld(Rect area) const;
    bool TakeClick(Rect area);
    bool Pressable(Rect area, const GuiFace& face, bool lit);
    void ScrollBar(Rect view, float& scroll, float contentHeight);
    void Show(GuiItem::Kind kind, Rect area, const GuiFace& face, GuiStyle style, float degrees = 0);

    Pass pass_ = Pass::Spent;
    std::vector<Pass> events_;
    Vec2 mouse_{-1, -1}, origin_{0, 0};
    Rect clip_;
    std::optional<Rect> held_;  ///< Where the control that took the last press lies on the screen.
    std::string tooltip_;
    std::vector<GuiItem> shown_;
    std::vector<Rect> scrollViews_;  ///< Of the last paint pass, on the screen.
};
