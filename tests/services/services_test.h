/*
 * Gives tests a world in which adverts and analytics go to recorders instead of outside services.
 * The managers call the recorders as they would the real thing, and tests read back what arrived
 * through Advertiser() and Events().
 */
#pragma once

#include "platform/adverts.h"
#include "platform/analytics.h"
#include "platform/preferences.h"
#include "services/ads_manager.h"
#include "services/analytics_manager.h"
#include "services/money_manager.h"
#include "support/world_test.h"

/// Remembers what it was asked to show.
struct RecordedAdverts : AdvertService {
    bool loaded = true;
    std::vector<AdvertKind> shown;

    bool IsLoaded(AdvertKind /*kind*/) const override { return loaded; }
    void Show(AdvertKind kind) override { shown.push_back(kind); }
    int Count(AdvertKind kind) const { return static_cast<int>(std::ranges::count(shown, kind)); }
    // Show only records, so a rewarded video ends when the test calls this. It needs a listener to
    // be set.
    void FinishVideo() const { listener->onRewardedVideoFinished(1, "test"); }
};

struct RecordedAnalytics : AnalyticsService {
    std::vector<std::string> events;

    // Both kinds of report land in one list and their details are dropped, so tests can check
    // names and order only.
    void Report(const std::string& event, const Parameters& /*parameters*/) override { events.push_back(event); }
    void ReportWithJson(const std::string& event, const std::string& /*json*/) override { events.push_back(event); }
};

/// A world with the run-long managers, whose outside services are recorded.
class ServicesTest : public WorldTest {
protected:
    ServicesTest() {
        // The recorders go in before the managers exist, so that no manager starts out with
        // another service.
        The<Adverts>().service = std::make_unique<RecordedAdverts>();
        The<Analytics>().service = std::make_unique<RecordedAnalytics>();
        NewObject("Money").Add<MoneyManager>();
        NewObject("Analytics").Add<AnalyticsManager>();
        NewObject("Adverts").Add<AdsManager>();
        RunFrames();
    }

    static RecordedAdverts& Advertiser() { return static_cast<RecordedAdverts&>(*The<Adverts>().service); }
    static std::vector<std::string>& Events() {
        return static_cast<RecordedAnalytics&>(*The<Analytics>().service).events;
    }

    /// A component on a new object.
    template <class T>
    static T& New() {
        return NewObject("part of the test").Add<T>();
    }
};
