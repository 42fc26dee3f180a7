#pragma once

#include <string_view>

#include "platform/preferences.h"

/// A preference that picks one of `count` things by its index.
struct Choice {
    std::string_view key;
    int count = 0;
    int fallback = 0;

    bool IsStored() const { return The<Preferences>().HasNumber(key); }

    /// `fallback` when it is absent or out of range.
    int Stored() const {
        const int index = The<Preferences>().Int(key, fallback);
        return index >= 0 && index < count ? index : fallback;
    }

    /// Also flushes the store.
    void Store(int index) const {
        The<Preferences>().StoreInt(key, index);
        The<Preferences>().Flush();
    }
};
