/*
 * Follows saves from the request to the file on disk. SaveGame(false) leaves the write for about
 * 0.3 seconds later, while SaveGame(true) writes at once, and the tests then decode the file
 * itself instead of asking the running game. They cover the delay, a change of scene, quitting, a
 * damaged file and a failing disk.
 */
#include "assembly/small_car.h"
#include "platform/files.h"
#include "platform/input.h"
#include "services/save_system.h"
#include "services/services_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Saving : public ServicesTest {
protected:
    // Must come before anything that uses `car`, which is empty until then. A test that needs an
    // existing save writes the file first, because the garage reads it while opening.
    void OpenGarage() {
        world->Author([&] { car.emplace(); });
        RunFrames();
    }

    void Install(int id) { ASSERT_TRUE(car->system->InstalDetail(*car->Loose(id), false)); }

    std::vector<DetailSaveData> SavedInstalls() const { return DecodeSave(ReadFile(file).value()).instalDetail; }

    const std::filesystem::path file = dataFolder.Path() / "SaveFolder" / "Small.txt";
    std::optional<SmallCar> car;
    LogCapture log;
};

TEST_F(Saving, EachRequestWritesTheStateOfThreeTenthsOfASecondLater) {
    OpenGarage();
    SaveSystem::SaveGame(false);
    RunSeconds(0.2f);
    SaveSystem::SaveGame(false);
    // The axle goes in after both requests, at 0.2 s, yet belongs in the first write at 0.3 s. The
    // seat, put in at 0.35 s, is in time only for the second write at 0.5 s.
    Install(kAxle);
    EXPECT_FALSE(SaveSystem::CheckSaveData("Small"));
    RunSeconds(0.15f);
    EXPECT_THAT(SavedInstalls(), ElementsAre(DetailSaveData{kAxle}));
    Install(kSeat);
    RunSeconds(0.2f);
    EXPECT_EQ(SavedInstalls().size(), 2u);

    SaveSystem::DeleteSavedGame("Small");
    EXPECT_FALSE(FileExists(file));
}

TEST_F(Saving, SaveButtonWorksUnlessTheSceneForbidsIt) {
    OpenGarage();
    // The forbidden case has to come first, since the file written in the other one would still be
    // there.
    for (const bool forbidden : {true, false}) {
        car->controls->noSave = forbidden;
        The<ScreenControls>().SetButton("Save", true);
        RunSeconds(0.4f);
        The<ScreenControls>().SetButton("Save", false);
        EXPECT_EQ(FileExists(file), !forbidden);
    }
}

TEST_F(Saving, PendingSaveIsWrittenFromItsOwnSceneWhenThatIsLeft) {
    world->AddScene("Another garage", []() -> SceneBuild {
        SmallCar().controls->saveFileName = "Another";
        co_return;
    });
    OpenGarage();
    Install(kAxle);
    SaveSystem::SaveGame(false);
    world->LoadScene(0);
    // Longer than the delay, so a late write under the new scene's name would show up.
    RunSeconds(1);
    EXPECT_THAT(SavedInstalls(), ElementsAre(DetailSaveData{kAxle}));
    EXPECT_FALSE(SaveSystem::CheckSaveData("Another"));
}

TEST_F(Saving, PendingSaveIsWrittenOnQuit) {
    OpenGarage();
    Install(kAxle);
    SaveSystem::SaveGame(false);
    world->Quit();
    EXPECT_THAT(SavedInstalls(), ElementsAre(DetailSaveData{kAxle}));
}

TEST_F(Saving, UnreadableSaveIsSetAsideIntactAndAFreshCarStarts) {
    const std::string cutShort = EncodeSave({.instalDetail = {{kAxle}}}).substr(0, 900);
    ReplaceFile(file, cutShort);
    OpenGarage();
    EXPECT_THAT(log.warnings, ElementsAre(testing::HasSubstr("set aside")));
    SaveSystem::SaveGame(true);
    EXPECT_THAT(SavedInstalls(), IsEmpty());
    EXPECT_EQ(ReadFile(file.string() + ".damaged"), cutShort);
}

TEST_F(Saving, FailedWriteKeepsTheOldSaveAndPlayGoesOn) {
    OpenGarage();
    SaveSystem::SaveGame(true);
    // The file on disk now lists no installs while the car has one, so a failed write that touched
    // the file would show.
    Install(kAxle);
    for (const auto& [failing, error] : {std::pair{DiskStep::MakeFolder, EROFS},
                                         {DiskStep::Open, EACCES},
                                         {DiskStep::Write, ENOSPC},
                                         {DiskStep::Sync, EIO},
                                         {DiskStep::Rename, EROFS}}) {
        InjectDiskFault([failing = failing, error = error](DiskStep step) { return step == failing ? error : 0; });
        SaveSystem::SaveGame(true);
        InjectDiskFault({});
        // Emptying the log each time ties exactly one error to each failing step.
        EXPECT_EQ(std::exchange(log.errors, {}).size(), 1u);
        EXPECT_THAT(SavedInstalls(), IsEmpty());
    }
    SaveSystem::SaveGame(true);
    EXPECT_THAT(SavedInstalls(), ElementsAre(DetailSaveData{kAxle}));
}

}  // namespace
