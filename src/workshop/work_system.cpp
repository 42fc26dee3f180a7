/*
 * Runs the job panel and the wait that follows an accepted job. Accept starts the selected giver's
 * job and stamps the time; IsCoolingDown works from that stamp alone, and ShowCooldown brings the
 * buttons and the countdown into line with it once a second until the wait is over.
 */
#include "workshop/work_system.h"

#include "platform/ui.h"
#include "services/ads_manager.h"
#include "services/analytics_manager.h"
#include "services/money_manager.h"
#include "workshop/item_work.h"
#include "workshop/work.h"

namespace {

constexpr std::chrono::minutes kCooldown{5};

}  // namespace

void WorkSystem::OnCreated() {
    instance = this;
    ClosePanelWork();
}

void WorkSystem::OpenPanelWorkStart(Work& workSelected) {
    SelectWork = workSelected;
    PanelStartWork->SetSwitchedOn(true);
    AcceptWithAdsButton->Owner().SetSwitchedOn(false);
    if (IsCoolingDown()) Run(ShowCooldown());
}

void WorkSystem::ClosePanelWork() {
    SelectWork = nullptr;
    if (PanelStartWork) PanelStartWork->SetSwitchedOn(false);
}

void WorkSystem::Accept() {
    // Closing the panel clears the selection, so an acceptance that arrives after that starts
    // nothing.
    if (!SelectWork) return;
    SelectWork->StartWork();
    // Stamped before ShowCooldown runs, whose first pass could otherwise find no wait and end.
    lastAcceptedTime = CalendarNow();
    if (AnalyticsManager::Instance) AnalyticsManager::Instance->ReportEvent("Accepted work");
    Run(ShowCooldown());
}

void WorkSystem::AcceptWithAds() {
    rew = AdsManager::kJobReward;
    if (AdsManager::Instance) AdsManager::Instance->ShowRewardedForWork();
}

void WorkSystem::DeliveryItem(const ItemWork& item) {
    if (AnalyticsManager::Instance) AnalyticsManager::Instance->ReportEvent("Delivered Cargo");
    if (MoneyManager::Instance) MoneyManager::Instance->AddMoneyValue(item.GetPrise());
}

// The initial Moment::min() plus five minutes is still long past, so the first job needs no wait.
bool WorkSystem::IsCoolingDown() const { return lastAcceptedTime + kCooldown > CalendarNow(); }

Routine WorkSystem::ShowCooldown() {
    for (;;) {
        const bool waiting = IsCoolingDown();
        AcceptWithAdsButton->Owner().SetSwitchedOn(waiting);
        AcceptButton->interactable = !waiting;
        WaitingTimeForAccept->SetEnabled(waiting);
        // Tested after the widgets are set, so the last pass makes the accept button usable again
        // and hides the countdown.
        if (!waiting) co_return;

        const std::chrono::hh_mm_ss left(lastAcceptedTime + kCooldown - CalendarNow());
        WaitingTimeForAccept->text = fmt::format("{}:{}", left.minutes().count(), left.seconds().count());
        co_await Seconds(1);
    }
}
