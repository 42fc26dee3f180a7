#pragma once

#include <string>

#include "platform/adverts.h"

/// The game's gateway to the advertising service. It lasts the whole run, so it also hosts the deferred save.
class AdsManager : public RewardedVideoListener {
public:
    /// The values of `rew`.
    enum Reward { kNoReward, kHintReward, kJobReward, kMoneyReward, kRespawnReward };

    static inline Ref<AdsManager> Instance;

    std::string androidTervixKey;  ///< The application key handed to the service.
    std::string iosTervixKey, appKey;
    int rew = kNoReward;  ///< What the next finished video grants.

    void ShowBanner();
    void HideBanner();

    void ShowInter();
    /// Shows one now, or as soon as one loads within three seconds.
    void ShowInterstitial();
    bool CanShowInterstitial() const;
    /// The service loads them by itself.
    void LoadInterstitial() {}

    void ShowRewarded();
    void ShowRewardedForPrompt() { Offer(kHintReward, "Rewarded for prompt"); }
    void ShowRewardedForWork() { Offer(kJobReward, "Rewarded for extra work"); }
    void ShowRewardedForAddMoney() { Offer(kMoneyReward, "Rewarded for money"); }
    void RespawnAfterDeath() { Offer(kRespawnReward, "Rewarded after death"); }

    /// Saves in 0.3 s, or sooner if the scene is left or the game quits.
    void WaitSave();

    void onRewardedVideoLoaded(bool /*isPrecache*/) override { LogDebug("Video loaded"); }
    void onRewardedVideoFailedToLoad() override { LogDebug("Video failed"); }
    void onRewardedVideoShowFailed() override { LogDebug("Video show failed"); }
    void onRewardedVideoShown() override { LogDebug("Video shown"); }
    void onRewardedVideoFinished(double amount, const std::string& name) override;
    void onRewardedVideoClosed(bool /*finished*/) override { LogDebug("Video closed"); }
    void onRewardedVideoExpired() override { LogDebug("Video expired"); }
    void onRewardedVideoClicked() override { LogDebug("Video clicked"); }

private:
    void OnCreated() override;
    void OnStart() override;
    void OnQuit() override { WritePendingSaves(); }

    void Offer(Reward reward, const std::string& event);
    Routine ShowInterstitialOnceLoaded();
    Routine SaveAfterDelay(int request);
    void WritePendingSaves();

    int savesRequested_ = 0;
    int savesWritten_ = 0;  ///< Requests up to this one need no further write.
};
