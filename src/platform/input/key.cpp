/*
 * Letters are computed from their distance to A, and the keys from Space on come from a table in
 * the enumeration's order.
 */
#include "platform/input/key.h"

#include <array>

std::string KeyName(Key key) {
    constexpr std::array kAfterLetters{"Space", "Tab",  "Enter", "Esc",   "Shift", "F1", "F5",
                                       "Up",    "Down", "Left",  "Right", "LMB",   "RMB"};
    // A key added after Z needs its name at the same place here; the build stops if the counts
    // differ.
    static_assert(static_cast<int>(Key::Space) + kAfterLetters.size() == kKeyCount);

    if (key == Key::None) return "";
    if (key <= Key::Z) return {static_cast<char>('A' + static_cast<int>(key) - static_cast<int>(Key::A))};
    return kAfterLetters[static_cast<int>(key) - static_cast<int>(Key::Space)];
}
