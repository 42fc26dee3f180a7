#pragma once

#include <vector>

#include "platform/scene.h"

class Button;
class Widget;

/// Lets one window be open at a time. The window opened last closes the others, so quick keys never leave two open.
/// An advert that covers the game closes a window opened just before it, as a second quick key would, and none opens
/// while it lasts; but a window that the player has been using waits under it, so that a timed advert never throws
/// the player out of the shop.
class WindowKeeper : public Component {
public:
    struct Window {
        /// The window is open while this is shown: the shop's by its group, which leaves it switched on.
        Ref<Widget> root;
        /// Closes it as the player would, so that the shop is left properly.
        Ref<Button> close;
    };

    /// s: a window that has been open for less than this goes when an advert comes.
    static constexpr float kQuick = 0.5f;

    std::vector<Window> windows;

private:
    /// Where a window is in its life.
    enum class Stage {
        Shut,
        Fresh,  ///< Open for less than kQuick.
        InUse,
    };
    struct Life {
        Stage stage = Stage::Shut;
        float openFor = 0;  ///< s
    };

    /// Once the rules have opened what they open in a frame.
    void OnLateFrame() override;

    /// Whether a window at `stage` goes now, when `newest` is the window opened in this frame, if any: under an advert,
    /// any that is not in use.
    static bool Goes(const Window& window, Stage stage, const Window* newest);

    std::vector<Life> lives_;  ///< One for each window.
};
