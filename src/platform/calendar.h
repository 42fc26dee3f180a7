#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

/// A span of calendar time.
using Duration = std::chrono::milliseconds;
/// A point in calendar time. It belongs to no time zone until it is written as text.
using Moment = std::chrono::sys_time<Duration>;

/// The time on the current world's calendar clock.
Moment CalendarNow();

/// Local date and time in ISO 8601, to the second: "2026-03-14T15:09:26".
std::string ToLocalText(Moment moment);
/// The inverse of ToLocalText; none for any other text.
std::optional<Moment> FromLocalText(std::string_view text);
