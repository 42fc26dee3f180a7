#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/scene.h"

/// Small values that last from run to run, in "preferences.json" in the data folder. Changes reach the file on Flush,
/// and when the program quits. A number reads as a number of either kind, held to the range of the kind asked for; a
/// float that is not finite or beyond any float, and a value of another type than the one asked for, read as absent.
/// What the file holds that the game cannot read is written back as it was.
class Preferences : public System {
public:
    static constexpr std::string_view kFileName = "preferences.json";

    Preferences();

    /// Whether the key holds a value of any type.
    bool Has(std::string_view key) const { return values_.contains(key); }
    /// Whether the key holds an int, a float, a bool or a std::string.
    template <class T>
    bool Has(std::string_view key) const {
        const auto found = values_.find(key);
        return found != values_.end() && std::holds_alternative<T>(found->second);
    }
    /// Whether Int and Float read the key's value.
    bool HasNumber(std::string_view key) const { return Number(key).has_value(); }

    /// A float is rounded to the nearest.
    int Int(std::string_view key, int absent = 0) const;
    float Float(std::string_view key, float absent = 0) const;
    bool Bool(std::string_view key, bool absent = false) const { return Read(key, absent); }
    std::string Text(std::string_view key, const std::string& absent = "") const { return Read(key, absent); }

    void StoreInt(std::string_view key, int value) { Store(key, value); }
    void StoreFloat(std::string_view key, float value) { Store(key, value); }
    void StoreBool(std::string_view key, bool value) { Store(key, value); }
    void StoreText(std::string_view key, std::string value) { Store(key, std::move(value)); }

    /// Writes the file if anything has changed. After a failure, which is logged, the next Flush tries again.
    void Flush();

private:
    using Value = std::variant<int, float, bool, std::string>;

    template <class T>
    T Read(std::string_view key, const T& absent) const {
        return Has<T>(key) ? std::get<T>(values_.find(key)->second) : absent;
    }
    std::optional<double> Number(std::string_view key) const;
    void Store(std::string_view key, Value value);
    void Quit() override { Flush(); }

    std::filesystem::path file_;
    std::map<std::string, Value, std::less<>> values_;
    /// The file's values in its own words, written back as they were until the game stores a value under their key:
    /// what it holds none of (null, lists, objects, numbers beyond a float) is kept, and a number that it reads as a
    /// float or as the nearest int is not rounded.
    std::map<std::string, std::string, std::less<>> kept_;
    bool changed_ = false;
};
