#pragma once

#include <chrono>

#include "platform/scene.h"

class FollowSpriteToPlayer;
class Image;
class Label;

/// Paces a car scene's adverts, and runs its two offers: the hint window and the money bonus.
class AdsMapContoller : public Component {
public:
    static constexpr float kHintSeconds = 30;

    Ref<Object> promptButton;      ///< Shown while the hint window runs.
    Ref<Image> promptButtonImage;  ///< Its radial countdown.
    Ref<Object> promptButton2;     ///< The offer of a hint.
    Ref<FollowSpriteToPlayer> tutorial;
    Ref<Label> timeSpanText;

    int CountInstalledDetails = 0;      ///< Since the last interstitial that installs brought on.
    std::chrono::seconds timerSpan{0};  ///< Since the last interstitial.
    float seconds = 0;                  ///< The same, as the timer counts it.
    int rew = 0;                        ///< 1 while a hint video asked for here is pending.
    float secondsFromReward = kHintSeconds;

    void InstallDetail();
    /// Opens the hint window, if its video was asked for here.
    void RewardedEvent();

    void ShowRewardForPrompt();
    void ShowRewForAddMoney();
    void ShowInter();
    void RespawnAfterDeath() {}

private:
    void OnRunningBegan() override;
    void OnStart() override;
    void OnRunningEnded() override;

    void ShowPacedInterstitial();
    Routine CountSeconds();
    Routine HintWindow();
    void ShowHints(bool show);
    Routine CountHintDown();
};
