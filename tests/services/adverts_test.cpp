#include "platform/ui.h"
#include "player/player_radar.h"
#include "services/ads_map_contoller.h"
#include "services/services_test.h"

namespace {

class Advertising : public ServicesTest {
protected:
    static AdsMapContoller& NewController() {
        auto& controller = New<AdsMapContoller>();
        controller.promptButtonImage = New<Image>();
        controller.promptButton = controller.promptButtonImage->Owner();
        controller.promptButton->SetActive(false);
        controller.promptButton2 = NewObject("offer");
        return controller;
    }

    static int Interstitials() { return Advertiser().Count(AdvertKind::Interstitial); }

    static void Install(int parts) {
        while (parts-- > 0) PlayerRadar::onInstalledDetail.Raise();
    }

    AdsManager& ads = *AdsManager::Instance;
};

TEST_F(Advertising, OnlyAFinishedVideoGrantsAndThenOnlyOnce) {
    Advertiser().loaded = false;
    ads.ShowRewardedForAddMoney();
    ads.onRewardedVideoClosed(false);
    EXPECT_THAT(Events(), testing::ElementsAre("Rewarded for money"));
    EXPECT_EQ(Advertiser().Count(AdvertKind::RewardedVideo), 0);
    EXPECT_EQ(MoneyManager::Balance(), 0);

    Advertiser().FinishVideo();
    Advertiser().FinishVideo();
    EXPECT_EQ(MoneyManager::Balance(), 100);
}

TEST_F(Advertising, RewardWhoseReceiverIsGoneIsCleared) {
    const std::function<void()> asks[] = {[this] { ads.ShowRewardedForPrompt(); },
                                          [this] { ads.ShowRewardedForWork(); }, [this] { ads.RespawnAfterDeath(); }};
    for (const auto& ask : asks) {
        ask();
        EXPECT_NE(ads.rew, 0);
        Advertiser().FinishVideo();
        EXPECT_EQ(ads.rew, 0);
    }
}

TEST_F(Advertising, InterstitialIsAwaitedForThreeSeconds) {
    for (const auto& [delay, expected] : {std::pair{3.1f, 0}, {2.7f, 1}}) {
        Advertiser().loaded = false;
        ads.ShowInter();
        RunSeconds(delay);
        Advertiser().loaded = true;
        RunSeconds(0.11f);
        EXPECT_EQ(Interstitials(), expected);
    }
}

TEST_F(Advertising, InterstitialsComeAfterSevenInstallsOrSevenMinutes) {
    NewController();
    RunSeconds(135.5f);
    EXPECT_EQ(Advertiser().Count(AdvertKind::Banner), 1);
    Install(7);
    EXPECT_EQ(Interstitials(), 0);
    RunSeconds(1);
    Install(1);
    EXPECT_EQ(Interstitials(), 1);

    RunSeconds(419);
    EXPECT_EQ(Interstitials(), 1);
    RunSeconds(1);
    EXPECT_EQ(Interstitials(), 2);
}

TEST_F(Advertising, HintWindowRunsThirtySecondsEachTimeAndHoldsBackInterstitials) {
    AdsMapContoller& controller = NewController();
    ads.ShowRewardedForPrompt();
    Advertiser().FinishVideo();
    EXPECT_FALSE(controller.promptButton->IsActive()) << "it was not asked for here";
    RunSeconds(140);

    for (int round = 0; round < 3; ++round, RunFrames(round)) {
        controller.ShowRewardForPrompt();
        Advertiser().FinishVideo();
        RunSeconds(15);
        Install(10);
        EXPECT_NEAR(controller.promptButtonImage->fill, 0.5f, 0.01f);
        EXPECT_FALSE(controller.promptButton2->IsActive());
        RunSeconds(16);
        EXPECT_TRUE(controller.promptButton2->IsActive());
        EXPECT_EQ(controller.secondsFromReward, 30);
    }
    EXPECT_EQ(Interstitials(), 0);
}

}  // namespace
