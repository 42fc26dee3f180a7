#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "platform/maths.h"

/// A scene as it is played: in which control scheme, and on which screen.
struct Edition {
    std::string name;
    std::string scene;
    bool touch;
    Int2 screen;
};

inline void PrintTo(const Edition& edition, std::ostream* stream) { *stream << edition.name; }

/// Both cars in both schemes, on screens from the smallest to the widest.
inline const std::vector<Edition> kCarEditions{{"Z19ByTouch", "Game", true, {2340, 1080}},
                                               {"Z19OnTheDesktop", "Game", false, {1280, 720}},
                                               {"VandrelByTouch", "Game_Vandrel", true, {800, 480}},
                                               {"VandrelOnTheDesktop", "Game_Vandrel", false, {1024, 768}}};
