// Quitting, however early it comes, keeps what is stored: a garage that has not yet read a value must not write it.

#include "assembly/assembly_car_order.h"
#include "assembly/car_system.h"
#include "platform/files.h"
#include "platform/preferences.h"
#include "player/player_role_play.h"
#include "scenes/scenes.h"
#include "services/save_system.h"
#include "support/user.h"
#include "support/world_test.h"

namespace {

/// Every key that the game keeps, none of them at a value that the game would store of itself.
constexpr std::string_view kStored = R"({
  "health": 0.9997, "thirst": 0.8, "fatigue": 0.4, "Money": 11,
  "ScreenRes": 2, "Graph": 0, "FPS": 2, "CameraSens": 1.5, "Language": 1,
  "PurchasedCar_1": true, "ColorIndex": 3, "ActiveCar": 1, "NewCarPanel": 5,
  "SaleVandrelTimer": "2027-01-04T22:49:01", "FirstStartEngine": true, "tutorUI": 1, "checktool1": 1
})";

constexpr std::array<std::pair<std::string_view, int>, 10> kWholeNumbers{{{"Money", 11},
                                                                          {"ScreenRes", 2},
                                                                          {"Graph", 0},
                                                                          {"FPS", 2},
                                                                          {"Language", 1},
                                                                          {"ColorIndex", 3},
                                                                          {"ActiveCar", 1},
                                                                          {"tutorUI", 1},
                                                                          {"checktool1", 1},
                                                                          {"NewCarPanel", 5}}};

class Quitting : public WorldTest {
protected:
    /// Starts the game afresh on kStored and does `begin`, then quits at each frame after it, from at once until two
    /// frames after the player's survival has begun in `scene`; after each quit the next start finds what was stored.
    void QuitAtEachFrame(const std::string& scene, const std::function<void()>& begin) {
        int playerSince = -1;
        for (int frame = 0; playerSince < 0 || frame <= playerSince + 2; ++frame) {
            ASSERT_LT(frame, 600) << scene << " never stood";
            Restart();
            ASSERT_TRUE(ReplaceFile(dataFolder.Path() / Preferences::kFileName, kStored));
            for (const auto& [file, bytes] : saves) ASSERT_TRUE(ReplaceFile(file, bytes));
            Restart();
            begin();
            RunFrames(frame);
            if (playerSince < 0 && PlayerRolePLay::Instance && world->SceneName() == scene) playerSince = frame;
            world->Quit();
            Restart();
            const std::string when = fmt::format("{}, quit {} frames in", scene, frame);
            // The player's survival starts in the frame after its scene wakes.
            ExpectAsStored(playerSince >= 0 && frame > playerSince, when);
            for (const auto& [file, bytes] : saves)
                EXPECT_TRUE(ReadFile(file) == bytes) << file << " changed, " << when;
        }
    }

    /// A save of each car with its first part on, as a player leaves it, for the quits to keep.
    void SaveBothCars() {
        for (const std::string scene : {"Game", "Game_Vandrel"}) {
            Restart();
            AddScenes({.firstScene = scene});
            world->LoadScene(kLaunchScene);
            ASSERT_TRUE(RunUntil([&] { return world->SceneName() == scene && PlayerRolePLay::Instance; }, 60));
            RunFrames(2);
            CarSystem& car = *CarSystem::Instance();
            ASSERT_FALSE(car.ResolutionInstalled().empty());
            const DetailData* loose =
                AssemblyCarOrder::Instance()->DetailDataIVGetForIndexAndVersion(car.ResolutionInstalled()[0]->ID, 0);
            ASSERT_TRUE(loose && car.InstalDetail(*loose)) << scene;
            SaveSystem::SaveGame(true);
            RunFrames();
        }
        for (const char* name : {"Z19.txt", "Vandrel.txt"}) {
            const std::filesystem::path file = dataFolder.Path() / "SaveFolder" / name;
            const std::optional<std::string> bytes = ReadFile(file);
            ASSERT_TRUE(bytes) << file;
            saves.emplace_back(file, *bytes);
        }
    }

    /// For each car, from the menu: the car's button, and then `play`.
    void ThroughTheMenu(const char* play) {
        for (const auto& [scene, button] :
             {std::pair<std::string, const char*>{"Game", "Z19"}, {"Game_Vandrel", "Vandrel"}}) {
            QuitAtEachFrame(scene, [&, car = button] {
                AddScenes({});
                world->LoadScene(kLaunchScene);
                ASSERT_TRUE(RunUntil([&] { return world->SceneName() == "Menu"; }));
                RunFrames(4);
                ClickWidget(car);
                ClickWidget(play);
            });
        }
    }

    std::vector<std::pair<std::filesystem::path, std::string>> saves;

    /// `lived`: the player's survival had begun, so it has worn a little, and the player comes back rested.
    static void ExpectAsStored(bool lived, const std::string& when) {
        // What a few steps of life in the garage take at most.
        const float drain = lived ? 1e-4f : 0;
        const Preferences& stored = The<Preferences>();
        EXPECT_NEAR(stored.Float("health"), 0.9997f, drain) << when;
        EXPECT_NEAR(stored.Float("thirst"), 0.8f, drain) << when;
        EXPECT_EQ(stored.Float("fatigue"), lived ? 1 : 0.4f) << when;
        for (const auto& [key, value] : kWholeNumbers) EXPECT_EQ(stored.Int(key, -1), value) << key << ", " << when;
        EXPECT_EQ(stored.Float("CameraSens"), 1.5f) << when;
        EXPECT_TRUE(stored.Bool("PurchasedCar_1") && stored.Bool("FirstStartEngine")) << when;
        EXPECT_EQ(stored.Text("SaleVandrelTimer"), "2027-01-04T22:49:01") << when;
    }
};

TEST_F(Quitting, AtEachOfTheFirstFramesOfEitherGarageKeepsEveryStoredValueAndBothSaves) {
    SaveBothCars();
    for (const std::string scene : {"Game", "Game_Vandrel"}) {
        QuitAtEachFrame(scene, [&] {
            AddScenes({.firstScene = scene});
            world->LoadScene(kLaunchScene);
        });
    }
}

TEST_F(Quitting, AtEachFrameOfTheMenusLoadOfEitherGarageKeepsEveryStoredValue) {
    // Without a save there is nothing to ask, so the garage is loaded at once.
    ThroughTheMenu("New game");
}

TEST_F(Quitting, AtEachFrameOfTheMenusContinueOfEitherGarageKeepsEveryStoredValueAndBothSaves) {
    SaveBothCars();
    ThroughTheMenu("Continue");
}

}  // namespace
