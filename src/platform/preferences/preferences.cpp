#include "platform/preferences.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "platform/files.h"

namespace {

/// The number that the file shows as the shortest text that reads back as `value`: 0.1, not 0.10000000149011612.
double Printable(float value) {
    std::array<char, 32> text{};
    const char* end = std::to_chars(text.data(), text.data() + text.size(), value).ptr;
    double shortest = 0;
    std::from_chars(text.data(), end, shortest);
    // Beyond the largest float, though it rounds to it, the text would read as no float at all.
    const bool same = static_cast<float>(shortest) == value && std::abs(shortest) <= std::numeric_limits<float>::max();
    return same ? shortest : value;
}

}  // namespace

Preferences::Preferences() : file_(World::Current().DataFolder() / kFileName) {
    if (!FileExists(file_)) return;
    int reason = 0;
    const std::optional<std::string> text = ReadFile(file_, &reason);
    if (!text) {
        SetAsideUnread(file_, reason);
        return;
    }
    const auto stored = nlohmann::json::parse(*text, nullptr, false);
    if (!stored.is_object()) {
        SetAsideDamaged(file_, "it is not a JSON object");
        return;
    }

    for (const auto& [key, value] : stored.items()) {
        if (value.is_boolean()) values_[key] = value.get<bool>();
        if (value.is_string()) values_[key] = value.get<std::string>();
        if (value.is_number()) {
            constexpr double kLeast = std::numeric_limits<int>::min(), kMost = std::numeric_limits<int>::max();
            const auto number = value.get<double>();
            if (value.is_number_float()) {
                // Not a number, or none that a float holds, reads as absent.
                if (std::isfinite(number) && std::abs(number) <= std::numeric_limits<float>::max()) {
                    values_[key] = static_cast<float>(number);
                }
            } else {
                // A whole number beyond an int reads as the nearest one.
                values_[key] = static_cast<int>(std::clamp(number, kLeast, kMost));
            }
        }
        kept_[key] = value.dump();
    }
}

std::optional<double> Preferences::Number(std::string_view key) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return {};
    if (const int* whole = std::get_if<int>(&found->second)) return *whole;
    // Not finite, as a float set in this run may be (the file holds none such), it is no number to go by.
    const float* number = std::get_if<float>(&found->second);
    if (number && std::isfinite(*number)) return *number;
    return {};
}

int Preferences::Int(std::string_view key, int absent) const {
    constexpr double kLeast = std::numeric_limits<int>::min(), kMost = std::numeric_limits<int>::max();
    const std::optional<double> number = Number(key);
    return number ? static_cast<int>(std::clamp(std::round(*number), kLeast, kMost)) : absent;
}

float Preferences::Float(std::string_view key, float absent) const {
    return static_cast<float>(Number(key).value_or(absent));
}

void Preferences::Store(std::string_view key, Value value) {
    if (const auto kept = kept_.find(key); kept != kept_.end()) kept_.erase(kept);
    const auto [entry, isNew] = values_.try_emplace(std::string(key), value);
    changed_ = changed_ || isNew || entry->second != value;
    entry->second = std::move(value);
}

void Preferences::Flush() {
    if (!changed_) return;
    auto stored = nlohmann::json::object();
    for (const auto& [key, held] : values_) {
        std::visit(
            [&, &key = key](const auto& value) {
                if constexpr (std::is_same_v<std::decay_t<decltype(value)>, float>) {
                    stored[key] = Printable(value);
                } else {
                    stored[key] = value;
                }
            },
            held);
    }
    for (const auto& [key, text] : kept_) stored[key] = nlohmann::json::parse(text);
    std::string text = stored.dump(2) + "\n";
    // A file that was read near the most that is read back could grow past it by the indents alone; without them it
    // stays about the size that it was read at, with what the game has added.
    if (text.size() > kLargestFile) text = stored.dump() + "\n";
    changed_ = !ReplaceFile(file_, text);
}
