#pragma once

#include <compare>

/// Names one variant of one kind of part.
struct ClassFormat {
    ClassFormat(int ind, int ver) : index(ind), version(ver) {}
    // The check mistakes the comparison's literal 0 for a null pointer.
    auto operator<=>(const ClassFormat&) const = default;  // NOLINT(modernize-use-nullptr)

    int index;    ///< The part's `ID`.
    int version;  ///< Its `Version`.
};
