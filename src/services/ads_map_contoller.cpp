/*
 * Counts the seconds since the last paced interstitial and the parts installed, and decides from
 * both when to show another. The timer asks for one at seven minutes; an install can ask sooner.
 * Both go through ShowPacedInterstitial, which restarts the clock. Hints take a separate path:
 * ShowRewardForPrompt marks the request in rew, RewardedEvent consumes the mark, and HintWindow
 * shows the hints for thirty seconds while CountHintDown empties the dial.
 */
#include "services/ads_map_contoller.h"

#include "assembly/assembly_car_order.h"
#include "interface/follow_sprite_to_player.h"
#include "platform/ui.h"
#include "player/player_radar.h"
#include "services/ads_manager.h"
#include "services/audio_game_manager.h"

namespace {

constexpr std::chrono::minutes kLongestPause{7};
constexpr std::chrono::seconds kShortestPause{135};
constexpr int kInstallsPerInterstitial = 7;

}  // namespace

void AdsMapContoller::OnRunningBegan() {
    PlayerRadar::onInstalledDetail.Subscribe(*this, [self = Ref(this)] { self->InstallDetail(); });
}

void AdsMapContoller::OnRunningEnded() { PlayerRadar::onInstalledDetail.Unsubscribe(*this); }

void AdsMapContoller::OnStart() {
    Run(CountSeconds());
    if (AdsManager::Instance) AdsManager::Instance->ShowBanner();
}

Routine AdsMapContoller::CountSeconds() {
    for (;;) {
        co_await Seconds(1);
        timerSpan = std::chrono::seconds(static_cast<int>(++seconds));
        if (timerSpan >= kLongestPause) ShowPacedInterstitial();
    }
}

void AdsMapContoller::ShowPacedInterstitial() {
    // CountSeconds keeps running, so both fields must go back: with timerSpan alone cleared, the
    // next tick would rebuild it from the old seconds.
    seconds = 0;
    timerSpan = {};
    ShowInter();
}

void AdsMapContoller::ShowInter() {
    if (AdsManager::Instance) AdsManager::Instance->ShowInter();
}

void AdsMapContoller::InstallDetail() {
    ++CountInstalledDetails;
    LogDebug("{}", timerSpan.count());
    // Seven installs within 100 s show nothing, but the count is kept, so the next install at 136
    // s or later does. promptButton2 is off during the hint window, which holds this advert back
    // but not the timer's.
    if (CountInstalledDetails >= kInstallsPerInterstitial && timerSpan > kShortestPause &&
        promptButton2->IsSwitchedOn()) {
        ShowPacedInterstitial();
        CountInstalledDetails = 0;
    }
    LogDebug("Установлена деталь");
    if (AudioGameManager* hub = AudioGameManager::instance) hub->PlayAudio(hub->MontajeDetail);
}

void AdsMapContoller::ShowRewardForPrompt() {
    rew = AdsManager::kHintReward;
    LogDebug("ads hints");
    if (AdsManager::Instance) AdsManager::Instance->ShowRewardedForPrompt();
}

void AdsMapContoller::ShowRewForAddMoney() {
    if (AdsManager::Instance) AdsManager::Instance->ShowRewardedForAddMoney();
}

void AdsMapContoller::RewardedEvent() {
    if (rew != AdsManager::kHintReward) return;
    // Cleared before the window opens, so a further event without a new request does nothing.
    rew = AdsManager::kNoReward;
    Run(HintWindow());
}

Routine AdsMapContoller::HintWindow() {
    if (tutorial) tutorial->Owner().SetSwitchedOn(true);
    ShowHints(true);
    Run(CountHintDown());
    co_await Seconds(kHintSeconds);
    ShowHints(false);
    secondsFromReward = kHintSeconds;
}

void AdsMapContoller::ShowHints(bool show) {
    if (tutorial) tutorial->rewardTutor = show;
    promptButton->SetSwitchedOn(show);
    promptButton2->SetSwitchedOn(!show);
    if (AssemblyCarOrder* registry = AssemblyCarOrder::Instance()) registry->ShowPrompt(show);
}

// It also ends with the window. Were it a step late, it would find the seconds refilled and count them down unseen.
Routine AdsMapContoller::CountHintDown() {
    while (secondsFromReward > 0) {
        co_await NextStep();
        if (!promptButton->IsSwitchedOn()) co_return;
        secondsFromReward -= kStepTime;
        promptButtonImage->fill = secondsFromReward / kHintSeconds;
    }
}
