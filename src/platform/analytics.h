#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/scene.h"

/// Whoever collects the game's events. Any operation may throw.
class AnalyticsService {
public:
    using Parameters = std::map<std::string, std::string>;

    virtual ~AnalyticsService() = default;

    virtual void Report(const std::string& event, const Parameters& parameters) = 0;
    virtual void ReportWithJson(const std::string& event, const std::string& json) = 0;
};

/// The stand-in: events go to the debug log and nowhere else.
class LoggedAnalytics : public AnalyticsService {
public:
    void Report(const std::string& event, const Parameters& parameters) override;
    void ReportWithJson(const std::string& event, const std::string& json) override;
};

/// Holds the run's analytics service, which may be absent.
class Analytics : public System {
public:
    std::unique_ptr<AnalyticsService> service = std::make_unique<LoggedAnalytics>();
};
