/*
 * Drives the game's menu by clicks, touches and direct calls, and checks what the display, the
 * preferences, the balance and the files on the disk show for it. Tests launch into the menu
 * first, some after laying down damaged or extreme stored values for that launch to meet. Where
 * something has to outlive the process, the world is restarted and launched again over the same
 * data folder, so what the second launch shows must have come from the disk.
 */
#include <fstream>

#include "interface/garage_menu.h"
#include "interface/menu_button.h"
#include "interface/timer_for_sale_car.h"
#include "platform/files.h"
#include "platform/localisation.h"
#include "platform/preferences.h"
#include "platform/ui.h"
#include "scenes/menu/car_colours.h"
#include "scenes/modelling/materials.h"
#include "scenes/scenes.h"
#include "services/ads_manager.h"
#include "services/analytics_manager.h"
#include "services/money_manager.h"
#include "services/rating_popup.h"
#include "support/user.h"
#include "support/world_test.h"

namespace {

class Menu : public WorldTest {
protected:
    // The launch scene has to hand over to the menu within four frames. A failed assertion leaves
    // only this helper, not the test that called it.
    void Launch() {
        AddScenes({});
        world->LoadScene(kLaunchScene);
        RunFrames(4);
        ASSERT_EQ(world->SceneName(), "Menu");
    }

    void KillAndLaunch() {
        Restart();
        Launch();
    }

    static bool IsShown(std::string_view nameOrText) { return FindShownWidget(nameOrText) != nullptr; }
    // Reads one texel of the shared shell material, so it needs no view that wears it.
    static Pixel ShellColour() { return Materials::Shell()->texture->At(0, 0); }
};

TEST_F(Menu, VanIsBoughtOnlyWithEnoughMoneyAndAKillDoesNotLoseIt) {
    struct Events : AnalyticsService {
        std::vector<std::string> names;
        void Report(const std::string& name, const Parameters& /*parameters*/) override { names.push_back(name); }
        void ReportWithJson(const std::string& name, const std::string& /*json*/) override { names.push_back(name); }
    };
    The<Analytics>().service = std::make_unique<Events>();
    // Points into the service that Analytics owns, so it holds only while that service stays in
    // place; it is last read before the restart.
    const std::vector<std::string>& reported = static_cast<Events&>(*The<Analytics>().service).names;
    Launch();
    // One short of the price: the 1 added later makes 3000, and buying then leaves 0.
    MoneyManager::Instance->AddMoneyValue(2999);
    ClickWidget("Vandrel");
    EXPECT_FALSE(IsShown("New game") || IsShown("Colour 0"));
    ClickWidget("Buy the van");
    ClickWidget("Buy");
    // Brackets how long the refusal stays up: still there after 1.3 s, gone by 1.6 s.
    RunSeconds(1.3f);
    EXPECT_TRUE(IsShown("Not enough money"));
    RunSeconds(0.3f);
    EXPECT_FALSE(IsShown("Not enough money"));
    EXPECT_EQ(MoneyManager::Balance(), 2999);

    // A refused purchase must not be reported as one.
    EXPECT_THAT(reported, testing::IsEmpty());

    MoneyManager::Instance->AddMoneyValue(1);
    ClickWidget("Buy");
    EXPECT_TRUE(IsShown("New game"));
    EXPECT_THAT(reported, testing::ElementsAre("PurchasedCarForMoney_1"));

    // Nothing here flushes or quits first, so the purchase itself must have put both the car and
    // the new balance on the disk.
    KillAndLaunch();
    EXPECT_EQ(MoneyManager::Balance(), 0);
    EXPECT_FALSE(IsShown("New car"));
    ClickWidget("Vandrel");
    EXPECT_TRUE(IsShown("New game"));
    EXPECT_FALSE(IsShown("Buy the van"));
}

TEST_F(Menu, NewCarPanelShowsOnTheFirstSixStarts) {
    Launch();
    for (int start = 1; start <= 7; ++start) {
        EXPECT_EQ(IsShown("New car"), start <= 6) << start;
        // Each load of the menu counts as a start, without a restart: the sixth still shows the
        // panel, the seventh does not.
        world->LoadScene(1);
        RunFrames();
    }
}

TEST_F(Menu, DamagedPreferencesAreToldInTheMenuWithWhereTheyWereKept) {
    const std::filesystem::path file = dataFolder.Path() / "preferences.json";
    // Breaks off inside the last value, so even the well-formed money before it is not taken over.
    ASSERT_TRUE(ReplaceFile(file, R"({"Money": 500, "PurchasedCar_1": tr)"));
    Launch();
    EXPECT_TRUE(IsShown("Settings and money could not be read, so they start afresh"));
    // The notice follows a change of language.
    The<Localisation>().SetLanguage(Language::Russian);
    RunFrames();
    EXPECT_TRUE(IsShown("Настройки и деньги не прочитаны и сброшены"));
    EXPECT_TRUE(IsShown("Повреждённый файл переименован в preferences.json.damaged"));
}

TEST_F(Menu, PreferencesTooLargeAreToldSoWhetherTooLargeToReadOrToWriteBack) {
    const std::filesystem::path file = dataFolder.Path() / "preferences.json";
    // Valid JSON of 14 characters and then padding, so size alone can be what is wrong with it.
    std::ofstream(file) << R"({"Money": 500})" << std::string(kLargestFile, ' ');
    Launch();
    EXPECT_TRUE(IsShown("Settings and money could not be read, so they start afresh"));
    EXPECT_TRUE(IsShown("It is too large to read, and was kept as preferences.json.damaged"));
    The<Localisation>().SetLanguage(Language::Russian);
    RunFrames();
    EXPECT_TRUE(IsShown("Файл слишком велик для чтения и переименован в preferences.json.damaged"));

    // Full to the last byte that is read, it is read, but the menu's first values would take it over.
    Restart();
    std::filesystem::remove(file.string() + ".damaged");
    // The fixed text takes 18 bytes, 14 before the run of k and 4 after it, so the file is exactly
    // kLargestFile long. Doubled braces are how fmt writes single ones.
    const std::string full = fmt::format(R"({{"Money":500,"{}":1}})", std::string(kLargestFile - 18, 'k'));
    std::ofstream(file, std::ios::trunc) << full;
    Launch();
    EXPECT_EQ(MoneyManager::Balance(), 500);
    EXPECT_TRUE(IsShown("Settings and money could not be saved"));
    EXPECT_TRUE(IsShown("The file would grow too large to be read back."));
    // A save that is refused must leave the old file as it was, byte for byte.
    EXPECT_EQ(ReadFile(file), full);
}

TEST_F(Menu, NewCarPanelCountOutOfRangeIsHeldToTheCountsTheMenuStores) {
    constexpr int kLeast = std::numeric_limits<int>::min(), kMost = std::numeric_limits<int>::max();
    // The least int counts as no starts yet, so this one is stored as 1. The greatest stays as it
    // is, since one more would overflow.
    for (const auto& [stored, shown, next] : {std::tuple{kLeast, true, 1}, {kMost, false, kMost}, {4, true, 5}}) {
        Restart();
        The<Preferences>().StoreInt("NewCarPanel", stored);
        Launch();
        EXPECT_EQ(IsShown("New car"), shown) << stored;
        EXPECT_EQ(The<Preferences>().Int("NewCarPanel"), next) << stored;
    }
}

TEST_F(Menu, ColourIsRememberedAndStoredIndicesOutOfRangeFallBackToTheFirst) {
    Launch();
    TouchWidget("Colour 3");
    KillAndLaunch();
    EXPECT_EQ(ShellColour(), ToPixel(kCarColours[3]));

    The<Preferences>().StoreInt("ColorIndex", 99);
    The<Preferences>().StoreInt("ActiveCar", -1);
    // Quits in order this time; the touched colour above had to survive a restart without that.
    world->Quit();
    KillAndLaunch();
    EXPECT_EQ(ShellColour(), ToPixel(kCarColours[0]));
    EXPECT_EQ(GarageMenu::Instance()->indexActiveCar, 0);
}

TEST_F(Menu, SettingsApplyAtOnceAndAllButShadowsAreRemembered) {
    Launch();
    // The language comes last, because the labels before it are looked up in English; from then on
    // the Russian ones are.
    for (const char* control : {"Settings", "50 %", "High", "60", "Off", "Русский"}) ClickWidget(control);
    // The slider is reached through its caption: up to the parent they share, then down to the
    // first slider below it.
    ClickWidget(FindShownWidget("Чувствительность обзора")->Parent()->GetAllBelow<Slider>().at(0)->Owner());
    EXPECT_EQ(The<Graphics>().shadows, Shadows::Off);

    KillAndLaunch();
    EXPECT_EQ(The<Graphics>().Resolution(), Int2(640, 360));
    EXPECT_EQ(The<Graphics>().Quality(), 2);
    EXPECT_EQ(The<Graphics>().frameRateCap, 60);
    // Off held only for the session; shadows are back at Medium.
    EXPECT_EQ(The<Graphics>().shadows, Shadows::Medium);
    EXPECT_NEAR(The<Preferences>().Float("CameraSens"), 1.05f, 0.01f);
    EXPECT_TRUE(IsShown("Новая игра"));
}

// The countdown leaves out whole days: 26 hours ahead is a day and 2 hours, which reads 01:59:59 a
// moment later.
TEST_F(Menu, OfferCountsDownAndHidesWhenItIsOverOrUnreadable) {
    for (const auto& [end, shown] : {std::pair{ToLocalText(CalendarNow() + std::chrono::hours(26)), "01:59:59"},
                                     {ToLocalText(CalendarNow() - std::chrono::hours(1)), ""},
                                     {"some day", " time out"}}) {
        Restart();
        The<Preferences>().StoreText("SaleVandrelTimer", end);
        Launch();
        ClickWidget("Vandrel");
        RunFrames(3);
        const auto& timer = *world->FindAll<TimerForSaleCar>(Search::HiddenToo).at(0);
        EXPECT_EQ(timer.timerText->text, shown);
        // Only the running countdown begins with the digit 0; the empty text and " time out" both
        // mean a hidden timer.
        EXPECT_EQ(timer.Owner().IsActive(), shown[0] == '0');
    }
}

TEST_F(Menu, ChoosingACarPutsItsPropsBack) {
    Launch();
    GarageMenu& menu = *GarageMenu::Instance();
    const Object& prop = *menu.cars[0].objectsForDrop.back();
    const Vec3 start = menu.cars[0].transformDroppedObjects.back();
    RunSeconds(2);
    EXPECT_LT(prop.Position().y, start.y - 0.3f);
    ClickWidget("Vandrel");
    EXPECT_FALSE(prop.IsActive());
    // No frame runs before the check, so the switch itself must put the prop back, exactly where
    // it started.
    menu.SwitchCar(0);
    EXPECT_EQ(prop.Position(), start);
}

TEST_F(Menu, NewGameOverASaveWritesTheSurvivalValuesRestedAndWithoutOneLeavesThem) {
    Launch();
    const auto onDisk = [] {
        // A fresh Preferences sees only what was written out, not values still held in memory by
        // the shared one.
        const Preferences stored;  // Reads the file as it stands.
        return std::vector{stored.Float("health"), stored.Float("thirst"), stored.Float("fatigue")};
    };
    for (const char* key : {"health", "thirst", "fatigue"}) The<Preferences>().StoreFloat(key, 0.25f);
    The<Preferences>().Flush();
    GarageMenu& menu = *GarageMenu::Instance();
    menu.StartNewGame("Game_Vandrel");
    EXPECT_THAT(onDisk(), testing::Each(0.25f)) << "the van has no save";

    const std::filesystem::path save = dataFolder.Path() / "SaveFolder" / (menu.saveFileNames.at(0) + ".txt");
    std::filesystem::create_directories(save.parent_path());
    // The contents do not matter here: that the file exists is what makes this a new game over a
    // save.
    std::ofstream(save) << "{}";
    menu.StartNewGame("Game");
    EXPECT_FALSE(std::filesystem::exists(save));
    EXPECT_THAT(onDisk(), testing::Each(1.f));
}

TEST_F(Menu, ButtonOfOneCarLeadsToThatCarWhicheverIsActive) {
    Launch();
    auto& button = NewObject("button").Add<NewGameButton>();
    button.sceneAssets = {"Game", "Game_Vandrel"};
    button.selectScene = MenuButton::Scenes::Vandrel;
    RunFrames();
    // A scene that belongs to neither car is refused by throwing, and the van's game must still
    // start afterwards.
    EXPECT_THROW(GarageMenu::Instance()->StartNewGame("Constructor"), std::out_of_range);
    button.NewGame();
    EXPECT_TRUE(RunUntil([&] { return world->SceneName() == "Game_Vandrel"; }));
}

TEST_F(Menu, VideoCoversTheGameAndPaysOnlyWhenWatchedToTheEnd) {
    Launch();
    AdsManager::Instance->ShowRewardedForAddMoney();
    RunSeconds(4);
    // Quit serves as a probe: had the click reached the menu through the video, a quit would have
    // been requested.
    ClickWidget("Quit");
    EXPECT_FALSE(world->IsQuitRequested());
    TapKey(Key::Escape);
    // With the 4 s before, this passes the 5.1 s in which a full viewing pays, so a late payment
    // would show too.
    RunSeconds(2);
    EXPECT_EQ(MoneyManager::Balance(), 0);

    AdsManager::Instance->ShowRewardedForAddMoney();
    RunSeconds(5.1f);
    EXPECT_TRUE(IsShown("100"));
    AdsManager::Instance->ShowInter();
    RunFrames();
    ClickWidget("Back to work");
    ClickWidget("Quit");
    EXPECT_TRUE(world->IsQuitRequested());
}

TEST_F(Menu, RatingIsReportedOnceAndThenNeverAskedForAgain) {
    Launch();
    // Must stand before the rating is sent, to catch the report in the debug log.
    const LogCapture log;
    RatingPopup::Instance->Show();
    RunFrames();
    // There is nothing to send until a star is chosen.
    EXPECT_FALSE(IsShown("Send"));
    ClickWidget("Star 4");
    ClickWidget("Send");
    EXPECT_THAT(log.debug, testing::Contains("Analytics: Submit a rating: 4"));
    RatingPopup::Instance->Show();
    EXPECT_FALSE(IsShown("Star 4"));
}

}  // namespace
