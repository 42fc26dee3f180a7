#pragma once

#include <random>
#include <vector>

#include "platform/input.h"

/// A player who presses, sweeps and touches at random: keys held for a while, the mouse moved, clicked and turned,
/// fingers landed anywhere or on a widget on show and dragged, the on-screen buttons and the immediate-mode GUI's
/// buttons tapped. It knows the scene only to find what is on the screen. Each act runs the frames it takes, at a frame
/// rate that wanders.
class RandomHands {
public:
    RandomHands(std::mt19937& chance, bool touch) : chance_(chance), touch_(touch) {}

    /// One act, of a few frames.
    void Act();
    /// Lifts every key and finger that it holds, and waits a frame.
    void LetGo();
    /// Forgets what it holds without lifting it, as when the window loses the keyboard and lifts it all.
    void Forget();
    /// One frame of a length that varies as a real one would.
    void Frame();
    /// With the left button mostly, now and then with the right; it is let go in a later frame.
    void Click(Vec2 point);

private:
    struct Held {
        Key key = Key::None;
        int finger = -1;
        int framesLeft = 0;
        Vec2 drift{0, 0};  ///< Pixels a frame, for a finger.
        Vec2 at{0, 0};
    };

    void HoldKey();
    void SweepMouse();
    void LandFinger(Vec2 point);
    void TapWidget();
    void TapGuiButton();

    Key AnyKey();
    Vec2 AnyPoint();
    int Frames(int least, int most);
    bool OneIn(int count) { return chance_() % count == 0; }
    bool IsHeld(Key key) const;
    void Release(const Held& held);

    std::mt19937& chance_;
    bool touch_;
    std::vector<Held> held_;
};
