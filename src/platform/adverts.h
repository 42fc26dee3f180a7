#pragma once

#include <initializer_list>
#include <memory>
#include <string>

#include "platform/scene.h"

enum class AdvertKind { Banner, Interstitial, RewardedVideo };

/// A component that hears how rewarded videos fare.
class RewardedVideoListener : public Component {
public:
    virtual void onRewardedVideoLoaded(bool isPrecache) = 0;
    virtual void onRewardedVideoFailedToLoad() = 0;
    virtual void onRewardedVideoShowFailed() = 0;
    virtual void onRewardedVideoShown() = 0;
    /// The video was watched to its end.
    virtual void onRewardedVideoFinished(double amount, const std::string& name) = 0;
    virtual void onRewardedVideoClosed(bool finished) = 0;
    virtual void onRewardedVideoExpired() = 0;
    virtual void onRewardedVideoClicked() = 0;
};

/// Whoever supplies adverts. This base has none to show.
class AdvertService {
public:
    virtual ~AdvertService() = default;

    virtual void Initialise(const std::string& /*appKey*/, std::initializer_list<AdvertKind> /*kinds*/,
                            bool /*consent*/) {}
    /// Keeps the next advert of that kind loaded without being asked.
    virtual void KeepLoaded(AdvertKind /*kind*/) {}
    virtual bool IsLoaded(AdvertKind /*kind*/) const { return false; }
    /// A banner goes at the top of the screen.
    virtual void Show(AdvertKind /*kind*/) {}
    virtual void HideBanner() {}

    Ref<RewardedVideoListener> listener;
};

/// Holds the run's advertising service.
class Adverts : public System {
public:
    std::unique_ptr<AdvertService> service = std::make_unique<AdvertService>();
};
