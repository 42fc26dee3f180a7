#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/localisation.h"
#include "player/control_scheme.h"
#include "scenes/displays/theme.h"

/// How an action is offered.
struct ActionLook {
    Action action;
    std::string term;
    Icon icon = Icon::None;
    /// The touch button's middle: from the bottom right corner if X is negative, else from the bottom left.
    Vec2 at{0, 0};
    float size = 100;
    Theme::Tone tone = Theme::Tone::Plain;
};

struct ActionWidget {
    WidgetGroup& group;  ///< On the widget's own object, which is named after the on-screen button.
    Image& icon;
    LabelTerm& caption;
    Label* key;  ///< None in the touch scheme.
};

/// Offers actions on a display: as round buttons in the touch scheme, and as lines with their keys on the desktop.
class ActionButtons {
public:
    ActionButtons(Object& display, bool touch);

    /// For what the situation allows: on the desktop, listed at the bottom of the screen.
    ActionWidget Offer(const ActionLook& look) { return touch_ ? TouchButton(look) : Line(offers_, look, true); }
    /// For what is always possible: on the desktop, listed small in the corner.
    ActionWidget List(const ActionLook& look) { return touch_ ? TouchButton(look) : Line(legend_, look, false); }
    /// A line in that corner for keys that have no button. Nothing in the touch scheme.
    void Explain(const std::string& keys, const std::string& term);
    void Explain(const Action& action, const std::string& term) { Explain(KeyName(action.DesktopKey()), term); }
    /// For a switch, such as crouching: its touch button is lit while `on` holds.
    void ShowState(const ActionWidget& widget, std::function<bool()> on) const;

private:
    ActionWidget TouchButton(const ActionLook& look);
    static ActionWidget Line(Object& list, const ActionLook& look, bool prominent);

    Object& display_;
    Object& offers_;
    Object& legend_;
    bool touch_;
};
