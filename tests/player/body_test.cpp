// Walking, looking, and staying alive.

#include <limits>

#include "player/food_item.h"
#include "player/player_controll.h"
#include "player/player_test.h"
#include "services/level_manager.h"
#include "services/money_manager.h"
#include "services/services_test.h"
#include "services/settings_manager.h"
#include "workshop/shop_work.h"

PLAYER_SUITE(PlayerBody);

// The input {-1, 1} is about 1.41 long, so a walk that used it as it comes would cover 1.41 times
// maxSpeed. One lambda measures all three walks, each from where the last one ended.
TEST_P(PlayerBody, WalksNoFasterDiagonallyAndSlowlyWhenExhausted) {
    const PlayerControll& walk = *radar->playerControll;
    const auto distanceInASecond = [&](Vec2 axes) {
        const Vec3 start = player.body->Position();
        Walk(axes, 1);
        return glm::distance(player.body->Position(), start);
    };
    EXPECT_NEAR(distanceInASecond({0, 1}), walk.maxSpeed, 0.1f);
    EXPECT_NEAR(distanceInASecond({-1, 1}), walk.maxSpeed, 0.1f);
    Survival().SubstractFatigue(0.95f);
    RunFrames(2);
    EXPECT_NEAR(distanceInASecond({0, 1}), walk.minSpeed, 0.1f);
}

TEST_P(PlayerBody, LooksWithinThePitchLimitsAtTheSetSensitivity) {
    // At the 0.5 that Load stores, one unit of look axis turns the eyes by 2.5 degrees. So 4 gives
    // a yaw of 10, and 1000 would be 2500 degrees of pitch, which is held at 75 upwards and reads
    // as 360 - 75.
    Look({4, 1000});
    EXPECT_THAT(Eye().Angles(), IsNear({360 - 75, 10, 0}, 0.05f));
    The<Preferences>().StoreFloat("CameraSens", 1);
    SettingsManager::onChangeCameraSensitivity.Raise();
    // A unit is now worth 5 degrees: 4 adds 20 to the yaw of 10, and -15 lowers the pitch by 75,
    // back to level. Had the excess of the first look been kept, the eyes would still point up.
    Look({4, -15});
    EXPECT_THAT(Eye().Forward(), IsNear(AroundAxis(kUp, 30) * kForward, 0.001f));
}

TEST_P(PlayerBody, StandsStillWhileTheShopIsOpen) {
    Object& shop = NewObject("Shop");
    shop.SetSwitchedOn(false);
    ShopWork::_instance = shop.Add<ShopWork>();
    ShopWork::Instance()->IsUse = true;
    const Mat4 pose = Eye().Matrix();
    Walk({1, 1}, 0.2f);
    Look({5, 5});
    // Compared exactly, so neither the place nor the direction of the eyes may change by the least
    // amount.
    EXPECT_EQ(Eye().Matrix(), pose);
}

TEST_P(PlayerBody, CrouchesAndZooms) {
    for (const float eyeHeight : {PlayerRig::kCrouchedEyeHeight, PlayerRig::kEyeHeight}) {
        // One press changes the stance once, although it lasts 40 frames: the first pass ends
        // crouched, the second standing.
        Press(kSit, 40);
        EXPECT_NEAR(Eye().Position().y - kFloor, eyeHeight, 0.08f);
    }
    Set({"Zoom", Key::Z}, true);
    RunSeconds(1);
    EXPECT_EQ(radar->playerCamera->viewAngle, 15);
    Set({"Zoom", Key::Z}, false);
    RunSeconds(1);
    EXPECT_EQ(radar->playerCamera->viewAngle, 60);
}

TEST_P(PlayerBody, IsFedByEating) {
    Survival().SetValues(0.5f, 0.5f, 1);
    const Ref<FoodItem> food = Thing("Food", kClearing + Vec3(3, 1, 0)).Add<FoodItem>();
    food->foodValue = 0.2f;
    food->thirstValue = 0.1f;
    Take(food->Owner());
    EXPECT_FALSE(food);
    EXPECT_NEAR(Survival().health->Value(), 0.7f, 0.001f);
    EXPECT_NEAR(Survival().thirst->Value(), 0.6f, 0.001f);
}

TEST_P(PlayerBody, TakesNoAmountThatIsNotPositive) {
    PlayerRolePLay& survival = Survival();
    using Change = void (PlayerRolePLay::*)(float);
    for (const Change change :
         {&PlayerRolePLay::AddHealth, &PlayerRolePLay::AddThirst, &PlayerRolePLay::AddFatigue,
          &PlayerRolePLay::SubstractHealth, &PlayerRolePLay::SubstractThirst, &PlayerRolePLay::SubstractFatigue}) {
        // NaN compares false with everything, so a check for "amount <= 0" would let it through
        // and spoil the bar; only one that demands "amount > 0" turns it away as well.
        for (const float amount : {0.f, -0.2f, std::numeric_limits<float>::quiet_NaN()}) {
            survival.SetValues(0.5f, 0.5f, 0.5f);
            (survival.*change)(amount);
            EXPECT_EQ(Vec3(survival.health->Value(), survival.thirst->Value(), survival.fatigue->Value()), Vec3(0.5f))
                << amount;
        }
    }
}

TEST_P(PlayerBody, WearsAndRestsByThirstAndPace) {
    struct Case {
        float thirst;
        bool walking;
        Vec3 changeInTenSeconds;  ///< Of health, thirst and fatigue.
    };
    radar->playerControll->maxSpeed = 6;
    for (const Case& each : {Case{1, false, {-0.003f, -0.002f, 0.1f}}, Case{1, true, {-0.003f, -0.0056f, -0.02f}},
                             Case{0.2f, true, {-0.003f, -0.0056f, -0.27f}}, Case{0, false, {-0.103f, 0, 0.0175f}}}) {
        // At 6 m/s, ten seconds cover at most 60 m. From z = -40 that ends by z = 20, still on the
        // ground, which reaches from -50 to 50.
        StandAt({-20, kFloor, -40});
        Survival().SetValues(0.5f, each.thirst, 0.5f);
        Walk({0, each.walking}, 10);
        const Vec3 values{Survival().health->Value(), Survival().thirst->Value(), Survival().fatigue->Value()};
        EXPECT_THAT(values - Vec3(0.5f, each.thirst, 0.5f), IsNear(each.changeInTenSeconds, 0.001f));
    }
}

TEST_P(PlayerBody, DiesRespawnsAfterTheVideoAndWakesRestedInTheNextRun) {
    // With this service in place the test itself decides when the video ends, and can look at the
    // windows before and after.
    The<Adverts>().service = std::make_unique<RecordedAdverts>();
    NewObject("Adverts").Add<AdsManager>();
    Survival().SetValues(0.02f, 0, 0.5f);
    RunSeconds(1.1f);
    EXPECT_TRUE(Survival().starvationDeathWindow->IsActive() && Survival().starvationDeathWindowVekra->IsActive());
    Survival().RespawnAds();  // The death window's button.
    RunFrames(2);
    EXPECT_TRUE(Survival().starvationDeathWindow->IsActive()) << "until the video has been watched";
    static_cast<RecordedAdverts&>(*The<Adverts>().service).FinishVideo();
    EXPECT_EQ(Survival().health->Value(), 0.5f);
    RunFrames(2);
    EXPECT_FALSE(Survival().starvationDeathWindow->IsActive() || Survival().starvationDeathWindowVekra->IsActive());

    NewObject("Money").Add<MoneyManager>().AddMoneyValue(70);
    EXPECT_EQ(Survival().moneyInShop->text, "70");
    Survival().SubstractHealth(0.1f);
    Survival().SubstractFatigue(0.8f);
    world->Quit();
    // Load replaces car, player and radar, so Survival() is the new player's from here on. Health
    // comes back as 0.5 - 0.1 = 0.4, and the balance as 70 although Load adds no MoneyManager,
    // while fatigue starts full whatever was spent.
    Load();
    EXPECT_NEAR(Survival().health->Value(), 0.4f, 0.001f);
    EXPECT_NEAR(Survival().thirst->Value(), 0.5f, 0.001f);
    EXPECT_EQ(Survival().fatigue->Value(), 1);
    EXPECT_EQ(Survival().moneyText->text, "70");
}

TEST_P(PlayerBody, DrownsOffTheShoreAndRestartsHalfSpent) {
    world->AddScene("Game", []() -> SceneBuild { co_return; });
    Object& loader = NewObject("Loader");
    auto& levels = loader.Add<LevelManager>();
    levels.canvas = NewObject("Screen", &loader);
    levels.slider_procces = levels.canvas->Add<Slider>();
    levels.proc_zagruzki = levels.canvas->Add<Label>();

    // The ground ends at z = 50, so this is one metre inside its edge, and a second's walk forward
    // leads over it.
    StandAt({-20, kFloor, 49});
    EXPECT_FALSE(player.drowning->UnderwaterDiePlayerCanvas->IsActive());
    Walk({0, 1}, 1);
    EXPECT_TRUE(player.drowning->UnderwaterDiePlayerCanvas->IsActive());
    EXPECT_TRUE(player.drowning->UnderwaterDieVekraCanvas->IsActive());

    player.drowning->RestartScene();
    EXPECT_TRUE(RunUntil([&] { return world->SceneName() == "Game"; }));
    // The "Game" scene registered above is empty and has no player whose bars could be asked, so
    // the stored values are read.
    for (const char* key : {"health", "thirst", "fatigue"}) EXPECT_EQ(The<Preferences>().Float(key), 0.5f) << key;
}
