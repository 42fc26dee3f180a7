#pragma once

#include <iterator>

/// Lets a range-for walk a container from its back to its front: `for (auto& each : Reversed(list))`.
template <typename Container>
class Reversed {
public:
    explicit Reversed(Container& container) : container_(container) {}

    auto begin() const { return std::rbegin(container_); }
    auto end() const { return std::rend(container_); }

private:
    Container& container_;
};
