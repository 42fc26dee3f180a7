#pragma once

#include <compare>

/// Names one variant of one kind of part.
struct ClassFormat {
    ClassFormat(int ind, int ver) : index(ind), version(ver) {}
    auto operator<=>(const ClassFormat&) const = default;

    int index;    ///< The part's `ID`.
    int version;  ///< Its `Version`.
};
