// The menu as a player goes through it: into a garage and back, anew, and buying the second car, by clicks alone.

#include <fstream>
#include <sstream>

#include <unistd.h>

#include "assembly/car_system.h"
#include "interface/garage_menu.h"
#include "platform/preferences.h"
#include "platform/rendering.h"
#include "platform/ui.h"
#include "scenes/menu/car_colours.h"
#include "scenes/modelling/materials.h"
#include "scenes/playthrough/scripted_player.h"
#include "scenes/scenes.h"
#include "services/money_manager.h"
#include "support/user.h"
#include "support/world_test.h"
#include "workshop/details_van_porydok.h"

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's runtime answers this; its header does not come with the compiler here.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();  // NOLINT(bugprone-reserved-identifier)
#endif

namespace {

constexpr int kVanPrice = 3000;

class MenuFlow : public WorldTest {
protected:
    void Launch() {
        AddScenes({});
        world->LoadScene(kLaunchScene);
        ASSERT_TRUE(RunUntil([&] { return world->SceneName() == "Menu"; }));
        RunFrames(4);
    }

    /// Clicks what leads into a car scene, and waits until it stands.
    void EnterBy(std::string_view widget, const std::string& scene) {
        ClickWidget(widget);
        ASSERT_TRUE(RunUntil([&] { return world->SceneName() == scene && !world->IsLoading(); }, 60)) << scene;
        RunSeconds(1);
    }

    void BackToMenu() {
        if (The<Input>().WantsMouseCaptured()) TapKey(Key::Tab);
        ClickWidget("Menu");
        ASSERT_TRUE(RunUntil([&] { return world->SceneName() == "Menu" && !world->IsLoading(); }, 60));
        RunFrames(4);
    }

    /// Fits the first part that the car takes, with keys and mouse, and saves with the save key.
    static void InstallAPartAndSave() {
        InputScript script(/*touch=*/false);
        Pedestrian onFoot(script);
        Mechanic mechanic(script, onFoot);
        mechanic.BuildUntil(PartsOnCar() + 1);
        script.Press(Commands::kSave);
        script.Wait(1);
    }

    static std::size_t PartsOnCar() {
        return CarSystem::Instance()->installedDetailsID.size() + CarSystem::Instance()->waitingScrewing.size();
    }

    /// The colour of every view in the scene that wears the first car's shell.
    static std::vector<Pixel> ShellColoursShown() {
        std::vector<Pixel> colours;
        for (const MeshView* view : World::Current().FindAll<MeshView>()) {
            for (std::size_t slot = 0; slot < view->SlotCount(); ++slot) {
                const MaterialPtr material = view->MaterialAt(slot);
                if (material->name.starts_with(Materials::Shell()->name) && material->texture) {
                    colours.push_back(material->texture->At(0, 0));
                }
            }
        }
        return colours;
    }

    static bool IsShown(std::string_view nameOrText) { return FindShownWidget(nameOrText) != nullptr; }
    static bool ContinueIsOpen() { return GarageMenu::Instance()->ContinueButton->interactable; }

    /// The save of a car as it lies on the disk; empty when it has none.
    std::string SaveOf(int car) const {
        std::ifstream file(dataFolder.Path() / "SaveFolder" / (GarageMenu::Instance()->saveFileNames.at(car) + ".txt"));
        std::ostringstream contents;
        contents << file.rdbuf();
        return contents.str();
    }

    void BuyTheVan() {
        MoneyManager::Instance->AddMoneyValue(kVanPrice - MoneyManager::Balance());
        ClickWidget("Vandrel");
        ClickWidget("Buy the van");
        ClickWidget("Buy");
        ASSERT_TRUE(The<Preferences>().Has("PurchasedCar_1"));
    }
};

TEST_F(MenuFlow, FromAFirstStartThroughTwoGamesToBuyingTheVan) {
    Launch();
    EXPECT_TRUE(IsShown("New car"));
    EXPECT_FALSE(ContinueIsOpen());
    ClickWidget("Continue");
    RunFrames(10);
    EXPECT_EQ(world->SceneName(), "Menu");

    ClickWidget("Colour 2");

    // Without a save there is nothing to lose, so nobody is asked.
    EnterBy("New game", "Game");
    ASSERT_EQ(PartsOnCar(), 0u);
    EXPECT_THAT(ShellColoursShown(),
                testing::AllOf(testing::Not(testing::IsEmpty()), testing::Each(ToPixel(kCarColours[2]))));
    InstallAPartAndSave();
    ASSERT_EQ(PartsOnCar(), 1u);
    BackToMenu();

    EXPECT_TRUE(ContinueIsOpen());
    EnterBy("Continue", "Game");
    EXPECT_EQ(PartsOnCar(), 1u);
    The<Preferences>().StoreFloat("health", 0.25f);
    BackToMenu();

    ClickWidget("New game");
    ASSERT_TRUE(IsShown("Start anew?"));
    ClickWidget("Cancel");
    EXPECT_FALSE(IsShown("Start anew?"));
    EXPECT_NE(SaveOf(0), "");
    ClickWidget("New game");
    EnterBy("Start anew", "Game");
    EXPECT_EQ(PartsOnCar(), 0u);
    EXPECT_EQ(The<Preferences>().Float("health"), 1);
    BackToMenu();

    const int balance = MoneyManager::Balance();
    ASSERT_LT(balance, kVanPrice);
    ClickWidget("Vandrel");
    EXPECT_FALSE(IsShown("Colour 0"));
    ClickWidget("Buy the van");
    EXPECT_TRUE(IsShown("3000"));
    EXPECT_TRUE(IsShown(std::to_string(balance)));
    ClickWidget("Buy");
    EXPECT_TRUE(IsShown("Not enough money"));
    RunSeconds(1.6f);
    EXPECT_FALSE(IsShown("Not enough money"));
    EXPECT_TRUE(IsShown("Buy the Vandrel"));
    EXPECT_EQ(MoneyManager::Balance(), balance);
    EXPECT_FALSE(The<Preferences>().Has("PurchasedCar_1"));

    MoneyManager::Instance->AddMoneyValue(kVanPrice - balance);
    ClickWidget("Buy");
    EXPECT_FALSE(IsShown("Buy the Vandrel"));
    EXPECT_FALSE(IsShown("Buy the van"));
    EXPECT_EQ(GarageMenu::Instance()->indexActiveCar, 1);
    EXPECT_FALSE(ContinueIsOpen());

    // Killed at once: the purchase must already be on the disk.
    Restart();
    Launch();
    EXPECT_EQ(MoneyManager::Balance(), 0);
    EXPECT_FALSE(IsShown("New car"));
    ClickWidget("Vandrel");
    EXPECT_TRUE(IsShown("New game"));
    EXPECT_FALSE(IsShown("Buy the van"));
}

TEST_F(MenuFlow, TheTwoCarsSavesNeverTouchEachOther) {
    Launch();
    BuyTheVan();
    ClickWidget("Z19");
    EnterBy("New game", "Game");
    InstallAPartAndSave();
    BackToMenu();
    const std::string first = SaveOf(0);
    ASSERT_NE(first, "");

    // The first car's save asks nothing of the second car's new game, and loses nothing by it.
    ClickWidget("Vandrel");
    EXPECT_FALSE(ContinueIsOpen());
    EnterBy("New game", "Game_Vandrel");
    InstallAPartAndSave();
    BackToMenu();
    const std::string second = SaveOf(1);
    ASSERT_NE(second, "");
    EXPECT_NE(second, first);
    EXPECT_EQ(SaveOf(0), first);

    ClickWidget("Z19");
    EXPECT_TRUE(ContinueIsOpen());
    ClickWidget("New game");
    EnterBy("Start anew", "Game");
    EXPECT_EQ(PartsOnCar(), 0u);
    BackToMenu();
    EXPECT_EQ(SaveOf(1), second);

    ClickWidget("Vandrel");
    EnterBy("Continue", "Game_Vandrel");
    EXPECT_EQ(PartsOnCar(), 1u);
}

TEST_F(MenuFlow, TheVanPutsItselfTogetherFromTheLastPartToTheFirst) {
    Launch();
    const Refs<Object>& parts = world->FindAll<DetailsVanPorydok>(Search::HiddenToo).at(0)->part;
    ASSERT_GE(parts.size(), 3u);
    ClickWidget("Vandrel");
    const double chosen = world->Time();
    std::vector<double> appeared(parts.size(), -1);
    for (int frame = 0; frame < 60 * 0.2 * (parts.size() + 1); ++frame) {
        for (std::size_t i = 0; i < parts.size(); ++i) {
            if (appeared[i] < 0 && parts[i]->IsActive()) appeared[i] = world->Time() - chosen;
        }
        RunFrames();
    }
    for (std::size_t i = 0; i < parts.size(); ++i) {
        EXPECT_NEAR(appeared[i], 0.2 * (parts.size() - i), 0.05) << "part " << i;
    }
}

TEST_F(MenuFlow, LanguageChangesTheMenuAtOnceAndBack) {
    Launch();
    ClickWidget("Settings");
    ClickWidget("Русский");
    EXPECT_TRUE(IsShown("Новая игра"));
    ClickWidget("English");
    EXPECT_FALSE(IsShown("Новая игра"));
    EXPECT_EQ(The<Preferences>().Int("Language", -1), 0);
}

/// What the process holds. Under the address sanitizer its resident memory also keeps freed blocks back, to catch a
/// late use, and grows with how the threads happen to run; the live heap is what tells a leak there.
std::size_t HeldBytes() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
#endif
}

std::size_t ObjectsInWorld() {
    std::size_t count = 0;
    for (Object* root : World::Current().Roots()) count += root->Subtree(Search::HiddenToo).size();
    return count;
}

TEST_F(MenuFlow, FiftyTripsToTheGarageAndBackLeaveMemoryFlat) {
    constexpr int kTrips = 50, kWarmUp = 10;
    Launch();
    EnterBy("New game", "Game");
    TapKey(Key::F5);
    RunSeconds(1);
    BackToMenu();

    std::size_t objects = 0, resident = 0;
    for (int trip = 1; trip <= kTrips; ++trip) {
        EnterBy("Continue", "Game");
        BackToMenu();
        if (trip == kWarmUp) {
            objects = ObjectsInWorld();
            resident = HeldBytes();
        }
        if (trip > kWarmUp) {
            ASSERT_EQ(ObjectsInWorld(), objects) << trip;
        }
    }
    const double grownMiB = (static_cast<double>(HeldBytes()) - static_cast<double>(resident)) / (1 << 20);
    RecordProperty("HeldGrowthMiB", std::to_string(grownMiB));
    EXPECT_LT(grownMiB, 16) << "after " << kTrips - kWarmUp << " trips";
}

}  // namespace
