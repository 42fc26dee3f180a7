#pragma once

#include <functional>
#include <string>

#include "platform/analytics.h"

/// Reports the game's events. No failure of the service ever reaches the caller.
class AnalyticsManager : public Component {
public:
    static inline Ref<AnalyticsManager> Instance;

    void ReportEvent(const std::string& message);
    /// With the one parameter `parameter1` = `parameter2`.
    void ReportEvent(const std::string& message, const std::string& parameter1, const std::string& parameter2);
    void ReportEvent(const std::string& message, const std::string& json);
    void ReportEvent(const std::string& message, const AnalyticsService::Parameters& parameters);

private:
    void OnCreated() override;
    static void Guarded(const std::function<void(AnalyticsService&)>& report);
};
