#pragma once

#include <fmt/format.h>

#include <stdexcept>
#include <string>

#include "platform/maths.h"

/// The scripted player cannot go on. It ends the test, which shows the reason.
class Stuck : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <class... Args>
void Require(bool condition, fmt::format_string<Args...> otherwise, Args&&... args) {
    if (!condition) throw Stuck(fmt::format(otherwise, std::forward<Args>(args)...));
}

/// Does `work`; if the player gets stuck in it, the reason is prefixed with `what`.
template <class Work>
void Doing(const std::string& what, const Work& work) {
    try {
        work();
    } catch (const Stuck& stuck) {
        throw Stuck(what + ": " + stuck.what());
    }
}

inline std::string Describe(Vec3 point) { return fmt::format("({:.2f}, {:.2f}, {:.2f})", point.x, point.y, point.z); }
