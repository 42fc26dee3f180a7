/*
 * Writes each event as one debug line, such as "Analytics: buy, count = 2, item = bolt", with
 * parameters in key order.
 */
#include "platform/analytics.h"

void LoggedAnalytics::Report(const std::string& event, const Parameters& parameters) {
    std::string line = event;
    for (const auto& [key, value] : parameters) line += fmt::format(", {} = {}", key, value);
    LogDebug("Analytics: {}", line);
}

void LoggedAnalytics::ReportWithJson(const std::string& event, const std::string& json) {
    LogDebug("Analytics: {}, {}", event, json);
}
