/*
 * Checks when adverts appear and when a watched video pays, with two fixtures over the same
 * services base. The first asks the ads manager for adverts and counts what a recording advertiser
 * was told to show, ending videos by hand. The second puts the local adverts service in its place,
 * so videos run on a clock and appear on a board of screens. Tests ask, move time on with
 * RunSeconds or RunFrames, then compare. Counts and balances add up within a test, so later
 * expectations include earlier steps.
 */
#include "platform/adverts/local_adverts.h"
#include "platform/localisation.h"
#include "platform/ui.h"
#include "player/player_radar.h"
#include "services/ads_map_contoller.h"
#include "services/audio_game_manager.h"
#include "services/services_test.h"

namespace {

using testing::ElementsAre;

class Advertising : public ServicesTest {
protected:
    // The button is the object that owns the image, so switching it off hides the image too. It
    // starts off so that a test can tell whether a reward switched it on.
    static AdsMapContoller& NewController() {
        auto& controller = New<AdsMapContoller>();
        controller.promptButtonImage = New<Image>();
        controller.promptButton = controller.promptButtonImage->Owner();
        controller.promptButton->SetSwitchedOn(false);
        controller.promptButton2 = NewObject("offer");
        return controller;
    }

    static int Interstitials() { return Advertiser().Count(AdvertKind::Interstitial); }

    // Raises the event in a tight loop with no frame between, so the installs fall at one moment.
    // Zero or a negative number raises nothing.
    static void Install(int parts) {
        while (parts-- > 0) PlayerRadar::onInstalledDetail.Raise();
    }

    // Bound once as the fixture is built, after the base constructor, so the manager has to exist
    // by then.
    AdsManager& ads = *AdsManager::Instance;
};

TEST_F(Advertising, OnlyAFinishedVideoGrantsAndThenOnlyOnce) {
    Advertiser().loaded = false;
    ads.ShowRewardedForAddMoney();
    // Reports a close without a finished video. The event was still recorded on asking, though
    // nothing was loaded and no video was shown.
    ads.onRewardedVideoClosed(false);
    EXPECT_THAT(Events(), testing::ElementsAre("Rewarded for money"));
    EXPECT_EQ(Advertiser().Count(AdvertKind::RewardedVideo), 0);
    EXPECT_EQ(MoneyManager::Balance(), 0);

    // The unfinished close kept the reward pending, so the first finish pays 100. The second finds
    // nothing pending and the balance stays at 100, not 200.
    Advertiser().FinishVideo();
    Advertiser().FinishVideo();
    EXPECT_EQ(MoneyManager::Balance(), 100);
}

TEST_F(Advertising, RewardWhoseReceiverIsGoneIsCleared) {
    // No controller or other receiver is made in this test, so these rewards have nobody to take
    // them. The pending reward must still go back to 0.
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
    // The count carries over between cases, so the expired wait comes first: after 3.1 s the
    // request is dropped and the count stays 0. In the second case the advert loads at 2.7 s and
    // is noticed by 2.81 s, within the three seconds, which makes 1.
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
    auto& sounds = New<AudioGameManager>();
    sounds.audioFX = sounds.Owner().Add<Speaker>();
    // One second of samples keeps each voice playing while they are counted, as no time runs
    // between the installs and the count.
    sounds.MontajeDetail = std::make_shared<const Sound>(Sound{std::vector<float>(Sound::kSampleRate)});
    RunSeconds(135.5f);
    EXPECT_EQ(Advertiser().Count(AdvertKind::Banner), 1);
    Install(7);
    EXPECT_EQ(Interstitials(), 0);
    EXPECT_EQ(std::ranges::count(The<Audio>().Voices(), sounds.MontajeDetail, &Audio::Voice::sound), 7)
        << "every install sounds, overlapping";
    // Seven installs at 135.5 s bring no interstitial; one more install at 136.5 s does.
    RunSeconds(1);
    Install(1);
    EXPECT_EQ(Interstitials(), 1);

    // Counted from the interstitial just shown: 419 s is one second short of seven minutes, and
    // the next second completes 420 s without a further install.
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
    // Gets past the opening stretch in which installs bring no interstitial, so that the zero at
    // the end is due to the hint window.
    RunSeconds(140);

    // The step runs 1, 2, then 3 frames, so rounds don't begin at the same distance from the last
    // one.
    for (int round = 0; round < 3; ++round, RunFrames(round)) {
        controller.ShowRewardForPrompt();
        Advertiser().FinishVideo();
        RunSeconds(15);
        // Ten installs are more than the eight that brought an interstitial in the test above. At
        // 15 of 30 seconds the fill is 0.5.
        Install(10);
        EXPECT_NEAR(controller.promptButtonImage->fill, 0.5f, 0.01f);
        EXPECT_FALSE(controller.promptButton2->IsActive());
        // 15 + 16 = 31 s, just past the end of the window: the offer returns and the counter is
        // back at 30 for the next round.
        RunSeconds(16);
        EXPECT_TRUE(controller.promptButton2->IsActive());
        EXPECT_EQ(controller.secondsFromReward, 30);
    }
    EXPECT_EQ(Interstitials(), 0);
}

class LocalAdvertising : public ServicesTest {
protected:
    // Members are initialised before this body, so the board and the log exist already. The
    // listener is set before the service is moved into place, as the local pointer is empty
    // afterwards.
    LocalAdvertising() {
        for (AdvertBoard::Screen* screen : {&board.banner, &board.interstitial, &board.video}) {
            Object& root = NewObject("screen");
            root.SetSwitchedOn(false);
            Object& tip = NewObject("tip", &root);
            tip.Add<Label>();
            *screen = {root, tip.Add<LabelTerm>()};
        }
        board.videoProgress = New<Slider>();
        board.videoCountdown = New<Label>();
        board.tips = {"first tip", "second tip"};
        auto service = std::make_unique<LocalAdverts>(board);
        service->Initialise("", {AdvertKind::Interstitial, AdvertKind::Banner, AdvertKind::RewardedVideo}, false);
        service->listener = AdsManager::Instance;
        The<Adverts>().service = std::move(service);
        RunFrames();
    }

    static std::string TipOn(const AdvertBoard::Screen& screen) { return screen.tip->Owner().Get<Label>()->text; }

    AdvertBoard& board = New<AdvertBoard>();
    AdsManager& ads = *AdsManager::Instance;
    LogCapture log;
};

TEST_F(LocalAdvertising, VideoRunsFiveSecondsAndOnlyItsEndPays) {
    ads.ShowRewardedForAddMoney();
    EXPECT_TRUE(board.CoversTheGame());
    EXPECT_FALSE(ads.CanShowInterstitial()) << "nothing goes over a video";
    // A second ask while a video runs is refused and logged; it neither restarts the video nor
    // pays.
    ads.ShowRewardedForAddMoney();
    board.ClickVideo();
    EXPECT_EQ(TipOn(board.video), "second tip");
    RunSeconds(4.5f);
    // Half a second is left of five, and the countdown rounds it up to 1.
    EXPECT_EQ(board.videoCountdown->text, "1");
    board.CloseVideo();
    EXPECT_FALSE(board.CoversTheGame());
    EXPECT_EQ(MoneyManager::Balance(), 0);
    // Closing early pays nothing but leaves the reward pending; the finished video below clears
    // it.
    EXPECT_EQ(ads.rew, AdsManager::kMoneyReward);

    ads.ShowRewardedForAddMoney();
    RunSeconds(4.9f);
    EXPECT_EQ(MoneyManager::Balance(), 0);
    RunSeconds(0.2f);
    EXPECT_EQ(MoneyManager::Balance(), 100);
    EXPECT_FALSE(board.CoversTheGame());
    EXPECT_EQ(ads.rew, AdsManager::kNoReward);

    EXPECT_THAT(log.debug, ElementsAre("Video shown", "No rewarded video now", "Video clicked", "Video closed",
                                       "Video loaded", "Video shown", "Reward: 1 tip", "Video closed", "Video loaded"));
}

TEST_F(LocalAdvertising, InterstitialWaitsForTheVideoAndIsDismissed) {
    ads.ShowBanner();
    ads.ShowRewardedForAddMoney();
    RunSeconds(3);
    // Asked for at 3 s while the video runs until 5 s. At 4.5 s it is still held back; by 5.2 s it
    // has appeared, after about two of the three seconds it may wait.
    ads.ShowInter();
    RunSeconds(1.5f);
    EXPECT_FALSE(board.interstitial.root->IsActive());
    RunSeconds(0.7f);
    EXPECT_TRUE(board.interstitial.root->IsActive()) << "it was awaited";
    EXPECT_TRUE(board.banner.root->IsActive());
    EXPECT_TRUE(board.CoversTheGame());
    board.CloseInterstitial();
    // The banner was not hidden yet, so a banner alone does not count as covering the game.
    EXPECT_FALSE(board.CoversTheGame());
    ads.HideBanner();
    EXPECT_FALSE(board.banner.root->IsActive());
}

}  // namespace
