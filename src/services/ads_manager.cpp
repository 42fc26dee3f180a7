/*
 * Shows adverts through the advert service, grants what a watched video was offered for, and
 * delays saves. An offer stores its reward before the video is shown, and the finishing callback
 * grants and clears it. Save requests are numbered, and two counters tell which are already
 * written. The object outlives scene changes, so it writes waiting saves whenever a scene is left.
 */
#include "services/ads_manager.h"

#include "player/player_role_play.h"
#include "services/ads_map_contoller.h"
#include "services/analytics_manager.h"
#include "services/money_manager.h"
#include "services/save_system.h"
#include "workshop/work_system.h"

namespace {

constexpr int kInterstitialPolls = 30;
constexpr float kPollInterval = 0.1f;  // s
constexpr float kSaveDelay = 0.3f;     // s
constexpr int kMoneyForAVideo = 100;

AdvertService& Service() { return *The<Adverts>().service; }

}  // namespace

void AdsManager::OnCreated() {
    Instance = this;
    Owner().KeepAcrossScenes();
    World::Current().leavingScene.Subscribe(*this, [self = Ref(this)] { self->WritePendingSaves(); });
}

void AdsManager::OnStart() {
    Service().Initialise(androidTervixKey, {AdvertKind::Interstitial, AdvertKind::Banner, AdvertKind::RewardedVideo},
                         /*consent=*/false);
    Service().KeepLoaded(AdvertKind::RewardedVideo);
    Service().listener = this;
}

void AdsManager::ShowBanner() { Service().Show(AdvertKind::Banner); }

void AdsManager::HideBanner() { Service().HideBanner(); }

void AdsManager::ShowInter() {
    LogDebug("showAds");
    ShowInterstitial();
}

void AdsManager::ShowInterstitial() { Run(ShowInterstitialOnceLoaded()); }

bool AdsManager::CanShowInterstitial() const { return Service().IsLoaded(AdvertKind::Interstitial); }

Routine AdsManager::ShowInterstitialOnceLoaded() {
    // Tries 30 times, 0.1 s apart, and gives up quietly after about 3 s.
    for (int poll = 0; poll < kInterstitialPolls; ++poll) {
        if (CanShowInterstitial()) {
            Service().Show(AdvertKind::Interstitial);
            co_return;
        }
        co_await Seconds(kPollInterval);
    }
}

void AdsManager::ShowRewarded() {
    if (!Service().IsLoaded(AdvertKind::RewardedVideo)) return LogDebug("No rewarded video now");
    Service().Show(AdvertKind::RewardedVideo);
}

void AdsManager::Offer(Reward reward, const std::string& event) {
    // Stored first, because the finishing callback learns from this field alone what to grant.
    rew = reward;
    if (AnalyticsManager::Instance) AnalyticsManager::Instance->ReportEvent(event);
    ShowRewarded();
}

void AdsManager::onRewardedVideoFinished(double amount, const std::string& name) {
    LogDebug("Reward: {} {}", amount, name);
    // A reward whose receiver is not found is dropped. The amount and name are only logged.
    switch (rew) {
        case kHintReward:
            if (auto* controller = FindInScene<AdsMapContoller>()) controller->RewardedEvent();
            break;
        case kJobReward:
            if (auto* work = FindInScene<WorkSystem>()) work->AcceptedWithAds();
            break;
        case kMoneyReward:
            if (MoneyManager::Instance) MoneyManager::Instance->AddMoneyValue(kMoneyForAVideo);
            break;
        case kRespawnReward:
            if (PlayerRolePLay::Instance) PlayerRolePLay::Instance->RespawnAfterDeath();
            break;
    }
    // Cleared so that a second callback grants nothing.
    rew = kNoReward;
}

void AdsManager::WaitSave() { Run(SaveAfterDelay(++savesRequested_)); }

Routine AdsManager::SaveAfterDelay(int request) {
    LogDebug("waits");
    co_await Seconds(kSaveDelay);
    // True only when WritePendingSaves has overtaken this request; otherwise each request saves
    // for itself.
    if (request <= savesWritten_) co_return;
    LogDebug("waits1");
    savesWritten_ = request;
    SaveSystem::SaveGame(true);
}

void AdsManager::WritePendingSaves() {
    // With 3 written and 5 requested, this saves once and sets the count to 5. Requests 4 and 5
    // then wake, find themselves covered and stop.
    if (std::exchange(savesWritten_, savesRequested_) < savesRequested_) SaveSystem::SaveGame(true);
}
