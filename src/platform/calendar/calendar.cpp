/*
 * Converts between moments and local date text through the C library, using the machine's time
 * zone. Milliseconds are dropped on the way to text, so a moment comes back rounded down to its
 * second.
 */
#include "platform/calendar.h"

#include <array>
#include <ctime>

#include "platform/scene.h"

namespace {

constexpr const char* kIsoFormat = "%Y-%m-%dT%H:%M:%S";

}  // namespace

Moment CalendarNow() { return World::Current().Now(); }

std::string ToLocalText(Moment moment) {
    const std::time_t seconds = std::chrono::floor<std::chrono::seconds>(moment).time_since_epoch().count();
    std::tm fields{};
    localtime_r(&seconds, &fields);
    std::array<char, 64> text{};
    return {text.data(), std::strftime(text.data(), text.size(), kIsoFormat, &fields)};
}

std::optional<Moment> FromLocalText(std::string_view text) {
    // strptime needs a terminated string, which a view does not promise.
    const std::string terminated(text);
    std::tm fields{};
    // The whole text has to match: a "Z" after the seconds gives none.
    if (strptime(terminated.c_str(), kIsoFormat, &fields) != terminated.c_str() + terminated.size()) return {};
    const int day = fields.tm_mday;
    // Lets mktime work out whether summer time applies on that date.
    fields.tm_isdst = -1;
    const std::time_t seconds = std::mktime(&fields);
    if (fields.tm_mday != day) return {};  // The 30th of February, carried into March.
    return Moment(std::chrono::seconds(seconds));
}
