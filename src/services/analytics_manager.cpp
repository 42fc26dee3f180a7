/*
 * Sends each overload, in the end, through Guarded, which looks up the service, runs the report
 * and turns an exception into a log line.
 */
#include "services/analytics_manager.h"

// The type is spelled out because a bare {} could also mean an empty JSON text.
void AnalyticsManager::ReportEvent(const std::string& message) { ReportEvent(message, AnalyticsService::Parameters{}); }

void AnalyticsManager::ReportEvent(const std::string& message, const std::string& parameter1,
                                   const std::string& parameter2) {
    Guarded([&](AnalyticsService& service) { service.Report(message, {{parameter1, parameter2}}); });
}

void AnalyticsManager::ReportEvent(const std::string& message, const std::string& json) {
    Guarded([&](AnalyticsService& service) { service.ReportWithJson(message, json); });
}

void AnalyticsManager::ReportEvent(const std::string& message, const AnalyticsService::Parameters& parameters) {
    Guarded([&](AnalyticsService& service) { service.Report(message, parameters); });
}

void AnalyticsManager::OnCreated() {
    Instance = this;
    Owner().KeepAcrossScenes();
}

// Runs the report before it returns, so the lambdas can capture the caller's arguments by
// reference. Without a service the event is dropped, not queued.
void AnalyticsManager::Guarded(const std::function<void(AnalyticsService&)>& report) {
    try {
        if (const auto& service = The<Analytics>().service) report(*service);
    } catch (const std::exception& error) {
        LogDebug("Error report event lumora {}", error.what());
    } catch (...) {
        LogDebug("Error report event lumora {}", "of an unknown kind");
    }
}
