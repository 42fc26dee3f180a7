/*
 * Checks the managers for money, settings, controls, analytics and scene loading, largely through
 * what they leave in the preferences, the graphics and the driving scheme. A typical test stores a
 * value, makes the managers and runs frames so that they start, then reads the result. Restart
 * stands for a new run of the game and reads the preferences file again, so a file has to be
 * replaced before it. Objects made with New do their starting work in RunFrames, so listeners and
 * stored values must be in place before that.
 */
#include "platform/files.h"
#include "platform/rendering.h"
#include "platform/ui.h"
#include "platform/vehicle.h"
#include "player/player_look.h"
#include "services/control_system.h"
#include "services/level_manager.h"
#include "services/services_test.h"
#include "services/settings_manager.h"
#include "services/settings_window.h"

namespace {

using testing::ElementsAre;

using Managers = ServicesTest;

TEST_F(Managers, MoneyChangesOnlyBySoundAmountsAndReachesTheDiskAtOnce) {
    constexpr int kMost = std::numeric_limits<int>::max();
    MoneyManager& money = *MoneyManager::Instance;
    int changes = 0;
    // Counts announced changes, so a refused amount has to stay silent as well as leave the
    // balance alone.
    MoneyManager::onChangeMoneyValue.Subscribe(money, [&] { ++changes; });

    money.AddMoneyValue(50);
    for (const int unsound : {0, -5}) money.AddMoneyValue(unsound);
    // With a balance of 50, 51 is refused outright rather than taken down to 0. Taking exactly 50
    // is allowed, which leaves two changes in all: one add and one subtraction.
    for (const int unsound : {0, -5, 51}) money.SubstractMoneyValue(unsound);
    EXPECT_EQ(MoneyManager::Balance(), 50);
    money.SubstractMoneyValue(50);
    EXPECT_EQ(MoneyManager::Balance(), 0);
    EXPECT_EQ(changes, 2);

    money.AddMoneyValue(kMost - 1);
    // The sum would pass the largest int by 99, so it stops at that limit instead of overflowing.
    // No save is asked for before Restart, so the balance read afterwards shows that the change
    // was already on disk.
    money.AddMoneyValue(100);
    Restart();
    EXPECT_EQ(MoneyManager::Balance(), kMost);
}

TEST_F(Managers, HostileStoredValuesAreHeldToWhatTheGameCanReach) {
    constexpr int kMost = std::numeric_limits<int>::max();
    for (const auto& [stored, balance, sensitivity] : {
             // The smallest int is a negative balance and reads as 0. 7e37 still fits a float, so
             // it is held to the upper limit, unlike 1e300 below, which falls back to the default.
             std::tuple{R"({"Money": -2147483648, "CameraSens": 7e37})", 0, SettingsManager::kMostSensitivity},
             {R"({"Money": 2147483647, "CameraSens": -3.5})", kMost, SettingsManager::kLeastSensitivity},
             // Beyond any float, so as good as absent.
             {R"({"Money": 120, "CameraSens": 1e300})", 120, SettingsManager::kDefaultSensitivity},
         }) {
        ReplaceFile(dataFolder.Path() / "preferences.json", stored);
        Restart();
        EXPECT_EQ(MoneyManager::Balance(), balance) << stored;
        auto& look = New<PlayerLook>();
        look.UpdateCameraSensitivity();
        // The look uses five times the setting, so the default of 0.5 gives 2.5.
        EXPECT_EQ(look.sensitivityHor, 5 * sensitivity) << stored;
    }
}

// Preferences keep whole numbers and fractions as different kinds, and a JSON file may hold either
// under a key. Reading converts and then limits: 99.6 rounds to 100, 1e12 stops at the largest int
// and -4.5 becomes 0. Text and true are not converted, so money reads as 0 and sensitivity as its
// default.
TEST_F(Managers, StoredNumberOfTheOtherKindIsReadAsThatNumberAndKeptAsItIs) {
    constexpr int kMost = std::numeric_limits<int>::max();
    for (const auto& [stored, balance, sensitivity] : {
             std::tuple{R"({"Money": 100.0, "CameraSens": 1})", 100, 1.f},
             {R"({"Money": 99.6, "CameraSens": 0})", 100, SettingsManager::kLeastSensitivity},
             {R"({"Money": 1e12, "CameraSens": 3})", kMost, SettingsManager::kMostSensitivity},
             {R"({"Money": -4.5, "CameraSens": 2})", 0, 2.f},
             // Not numbers at all.
             {R"({"Money": "100", "CameraSens": true})", 0, SettingsManager::kDefaultSensitivity},
         }) {
        ReplaceFile(dataFolder.Path() / "preferences.json", stored);
        Restart();
        // Both managers are started here so that their starting work, too, is shown to leave the
        // stored numbers readable.
        New<MoneyManager>();
        New<SettingsManager>();
        RunFrames();
        EXPECT_EQ(MoneyManager::Balance(), balance) << stored;
        auto& look = New<PlayerLook>();
        look.UpdateCameraSensitivity();
        EXPECT_EQ(look.sensitivityHor, 5 * sensitivity) << stored;
    }
    // What was stored stays as it was written until the game changes it.
    ReplaceFile(dataFolder.Path() / "preferences.json", R"({"Money": 100.0, "CameraSens": 1})");
    Restart();
    New<MoneyManager>();
    New<SettingsManager>();
    RunFrames();
    // Checks the kinds, not the values: 100.0 is still a fraction and 1 still a whole number, so
    // neither reading nor starting wrote them back converted.
    EXPECT_TRUE(The<Preferences>().Has<float>("Money") && The<Preferences>().Has<int>("CameraSens"));
}

TEST_F(Managers, SensitivityThatIsNotFiniteReadsAsAbsent) {
    // The file can't hold such a number, and one beyond a float reads as absent as it is loaded; a value set in the
    // run can be one.
    auto& settings = New<SettingsManager>();
    RunFrames();
    auto& look = New<PlayerLook>();
    // NaN compares false with everything, so limiting by comparison would let it through, and
    // converting it to an int is undefined. Infinity counts as absent too: it gives the default
    // sensitivity, not the greatest, and a balance of 0, whereas the finite 1e12 above gives the
    // largest int.
    for (const float unsound : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                                -std::numeric_limits<float>::infinity()}) {
        settings.SetCameraSensitivity(unsound);
        look.UpdateCameraSensitivity();
        EXPECT_EQ(look.sensitivityHor, 5 * SettingsManager::kDefaultSensitivity) << unsound;
        The<Preferences>().StoreFloat("Money", unsound);
        EXPECT_EQ(MoneyManager::Balance(), 0) << unsound;
    }
}

TEST_F(Managers, OfferEndsThreeHoursAfterTheVeryFirstStart) {
    // Worked out before anything runs. Neither the five seconds nor the second manager may move
    // the stored end, and the first manager must remain the instance.
    const std::string end = ToLocalText(CalendarNow() + std::chrono::hours(3));
    const MoneyManager* first = MoneyManager::Instance;
    RunSeconds(5);
    New<MoneyManager>();
    RunFrames();
    EXPECT_EQ(The<Preferences>().Text("SaleVandrelTimer"), end);
    EXPECT_EQ(MoneyManager::Instance.Get(), first);
}

TEST_F(Managers, SecondManagerOfASceneGoesWithoutEverStarting) {
    Restart();
    ControlSystem& first = New<ControlSystem>();
    first.mobileControl = true;
    // Held as a Ref because the object is destroyed during the frames; the Ref then tests false,
    // where a plain reference would dangle.
    const Ref<ControlSystem> second = New<ControlSystem>();
    RunFrames();
    EXPECT_FALSE(second);
    EXPECT_EQ(ControlSystem::Instance(), &first);
    EXPECT_EQ(The<Driver>().scheme, DrivingScheme::Touch);
}

TEST_F(Managers, VehiclesLearnTheSchemeAtTheStartAndAtEachChange) {
    for (const bool touch : {false, true}) {
        Restart();
        // Set to the opposite of what is expected, so the check below passes only if the start
        // really writes the scheme.
        The<Driver>().scheme = touch ? DrivingScheme::Keyboard : DrivingScheme::Touch;  // As another scene left it.
        ControlSystem& controls = New<ControlSystem>();
        controls.mobileControl = touch;
        RunFrames();
        EXPECT_EQ(The<Driver>().scheme, touch ? DrivingScheme::Touch : DrivingScheme::Keyboard) << touch;
        // Flips the flag and then flips it back, so both directions of change are covered from
        // either starting scheme. Nothing is called after the flag is set: running frames is
        // enough for the change to be noticed.
        for (const bool next : {!touch, touch}) {
            controls.mobileControl = next;
            RunFrames();
            EXPECT_EQ(The<Driver>().scheme, next ? DrivingScheme::Touch : DrivingScheme::Keyboard) << touch;
        }
    }
}

TEST_F(Managers, SettingsStartFromTheirDefaultsAndApplyEachMode) {
    // The height is chosen to show rounding: 1082 / 4 * 3 in whole numbers is 810, while 1082 * 3
    // / 4 would be 811.
    world->SetScreenSize({1920, 1082});
    int sensitivityChanges = 0;
    auto& settings = New<SettingsManager>();
    // Subscribed before the first frames, because the event comes from the manager's start and
    // would otherwise be missed.
    SettingsManager::onChangeCameraSensitivity.Subscribe(settings, [&] { ++sensitivityChanges; });
    RunFrames();
    New<SettingsManager>();  // Every copy starts, and now finds the sensitivity stored.
    RunFrames();
    EXPECT_EQ(sensitivityChanges, 1) << "only the first run tells the look of the default sensitivity";
    EXPECT_EQ(The<Graphics>().Resolution(), Int2(1440, 810));
    EXPECT_EQ(The<Graphics>().frameRateCap, 30);
    for (const auto& [key, value] : {std::pair{"ScreenRes", 1}, {"Graph", 1}, {"FPS", 0}, {"Language", 0}}) {
        // The fallback of -1 tells a stored 0 from a key that was not written, which matters for
        // FPS and Language.
        EXPECT_EQ(The<Preferences>().Int(key, -1), value) << key;
    }
    EXPECT_EQ(The<Preferences>().Float("CameraSens"), 0.5f);

    // Sizes come from the screen, not from the current resolution: full size follows half size
    // without loss. Mode 7 is out of range and gives the full size and a cap of 30; it comes after
    // a cap of 0, so the 30 has to be set anew.
    for (const auto& [mode, size, cap] : {std::tuple{0, Int2(960, 541), 30},
                                          {2, Int2(1920, 1082), 0},
                                          {7, Int2(1920, 1082), 30},
                                          {1, Int2(1440, 810), 60}}) {
        settings.SetResolution(mode, false);
        settings.SetFPS(mode, false);
        EXPECT_EQ(The<Graphics>().Resolution(), size);
        EXPECT_EQ(The<Graphics>().frameRateCap, cap);
    }
}

TEST_F(Managers, StoredChoiceOutOfRangeFallsBackToTheDefault) {
    // Quality 9 does not exist and becomes 1, both in the graphics and in the window's toggles.
    // The rate choice 2 is valid and must survive, which shows that one bad value does not reset
    // the others.
    The<Preferences>().StoreInt("Graph", 9);
    The<Preferences>().StoreInt("FPS", 2);
    New<SettingsManager>();
    auto& window = New<SettingsWindow>();
    window.SensSlider = New<Slider>();
    window.SliderValue = New<Label>();
    // The other toggle groups stay empty here, so the window also has to start without them.
    for (int i = 0; i < 3; ++i) {
        window.GraphToggles.emplace_back(New<Toggle>());
        window.FPSToggles.emplace_back(New<Toggle>());
    }
    RunFrames();
    EXPECT_EQ(The<Graphics>().Quality(), 1);
    EXPECT_TRUE(window.GraphToggles[1]->IsOn());
    EXPECT_TRUE(window.FPSToggles[2]->IsOn());
    EXPECT_EQ(window.SliderValue->text, "0.5");
}

TEST_F(Managers, EachToggleGroupAppliesTheLastToggleThatIsOnOrTheFirstWhenNoneIs) {
    New<SettingsManager>();
    auto& window = New<SettingsWindow>();
    window.SensSlider = New<Slider>();
    window.SliderValue = New<Label>();
    for (Refs<Toggle>* toggles : {&window.ScreenToggles, &window.GraphToggles, &window.FPSToggles,
                                  &window.ShadowToggles, &window.LanguageToggles}) {
        for (int i = 0; i < 3; ++i) toggles->emplace_back(New<Toggle>());
    }
    // Lets the window start and show the stored choices first; otherwise its start could overwrite
    // the toggles set below.
    RunFrames();
    const auto apply = [&] {
        window.SetResolution();
        window.SetQuality();
        window.SetFPS();
        window.SetShadowSettings();
        window.SetLanguage();
    };
    // Shadows are read from the graphics, the other four from the preferences. The order does not
    // matter, as the five values are expected to be equal.
    const auto applied = [] {
        const Preferences& stored = The<Preferences>();
        return std::vector{stored.Int("ScreenRes"), stored.Int("Graph"), stored.Int("FPS"),
                           static_cast<int>(The<Graphics>().shadows), stored.Int("Language")};
    };
    // With 0 and 2 on, 2 wins; with 0 and 1 on, 1 wins. The case with none on follows one that
    // chose 1, so its 0 must have been applied and can't be a leftover.
    for (const auto& [on, chosen] : {std::pair{std::vector{0, 2}, 2}, {{1}, 1}, {{}, 0}, {{0, 1}, 1}}) {
        for (Refs<Toggle>* toggles : {&window.ScreenToggles, &window.GraphToggles, &window.FPSToggles,
                                      &window.ShadowToggles, &window.LanguageToggles}) {
            for (int i = 0; i < 3; ++i) (*toggles)[i]->SetOn(std::ranges::count(on, i) > 0);
        }
        apply();
        EXPECT_THAT(applied(), testing::Each(chosen)) << "toggles on: " << testing::PrintToString(on);
    }
}

TEST_F(Managers, FailingOrAbsentAnalyticsNeverReachesTheCaller) {
    // Throws a standard exception, whose text ends up in the log line.
    struct Failing : RecordedAnalytics {
        void Report(const std::string&, const Parameters&) override { throw std::runtime_error("offline"); }
    };
    const LogCapture log;
    The<Analytics>().service = nullptr;
    // With no service the report is dropped without a log line; the two lines expected at the end
    // come from the two throwing services.
    AnalyticsManager::Instance->ReportEvent("Start Engine");
    The<Analytics>().service = std::make_unique<Failing>();
    AnalyticsManager::Instance->ReportEvent("DetailInstalled", "DetailName", "Hood");
    struct FailingOddly : RecordedAnalytics {
        // An int is not a std::exception, so a handler for that type alone would let it escape to
        // the caller. It has no text, hence the different log line.
        void Report(const std::string&, const Parameters&) override { throw 404; }
    };
    The<Analytics>().service = std::make_unique<FailingOddly>();
    AnalyticsManager::Instance->ReportEvent("Start Engine");
    EXPECT_THAT(log.debug,
                ElementsAre("Error report event lumora offline", "Error report event lumora of an unknown kind"));
}

TEST_F(Managers, LoaderShowsTrueProgressAndOutlivesItsSceneUntilItsAdvert) {
    // The yielded values are the loading progress. The lambda captures nothing, which matters for
    // a coroutine: captures live in the lambda object and not in the coroutine's own frame.
    world->AddScene("Next", []() -> SceneBuild {
        co_yield 0.456f;
        co_yield 0.999f;
    });
    const Ref<LevelManager> loader = New<LevelManager>();
    loader->canvas = NewObject("screen", &loader->Owner());
    loader->slider_procces = loader->canvas->Add<Slider>();
    loader->proc_zagruzki = loader->canvas->Add<Label>();
    loader->canvas->SetSwitchedOn(false);

    const LogCapture log;
    // An unknown scene must leave the loading screen hidden, or the player would be stuck behind
    // it.
    loader->LoadLevel("Nowhere", false);
    EXPECT_FALSE(loader->canvas->IsActive());

    loader->LoadLevel("Next", true);
    std::set<std::string> shown;
    // Records the text before running frames, so the initial 0 % is caught; the set drops repeats.
    // The loop reaches through the loader after the scene has changed, so the loader has to
    // outlive its scene and hide the canvas itself for the loop to end.
    for (; loader->canvas->IsActive(); RunFrames()) shown.insert(loader->proc_zagruzki->text);
    // Progress is cut down, not rounded: 0.456 shows 45 rather than 46, and 0.999 shows 99, not a
    // premature 100.
    EXPECT_THAT(shown, ElementsAre("0 %", "45 %", "99 %"));
    EXPECT_EQ(world->SceneName(), "Next");
    EXPECT_THAT(Advertiser().shown, testing::IsEmpty());
    // The advert comes shortly after the screen is hidden, not with it. Once it has been shown the
    // loader is gone, so the Ref tests false.
    RunSeconds(0.15f);
    EXPECT_THAT(Advertiser().shown, ElementsAre(AdvertKind::Interstitial));
    EXPECT_FALSE(loader);
}

}  // namespace
