#include <csignal>

#include "platform/files.h"
#include "platform/preferences.h"
#include "support/world_test.h"

namespace {

using testing::HasSubstr;
using testing::SizeIs;

constexpr std::array kStepsBeforeTheSwitch{DiskStep::MakeFolder, DiskStep::Open, DiskStep::Write, DiskStep::Sync,
                                           DiskStep::Rename};

class Storage : public WorldTest {
protected:
    ~Storage() override { InjectDiskFault({}); }

    static void FailAt(DiskStep failing) {
        InjectDiskFault([failing](DiskStep step) { return step == failing ? ENOSPC : 0; });
    }

    void ExpectKilledAt(DiskStep fatal) const {
        const auto write = [&] {
            InjectDiskFault([fatal](DiskStep step) { return step == fatal ? std::raise(SIGKILL) : 0; });
            ReplaceFile(file, "the new one");
        };
        EXPECT_EXIT(write(), testing::KilledBySignal(SIGKILL), "");
    }

    const std::filesystem::path file = dataFolder.Path() / "folder" / "file";
    const std::filesystem::path preferenceFile = dataFolder.Path() / "preferences.json";
    LogCapture log;
};

TEST_F(Storage, FailedWriteKeepsTheOldFileAndSaysWhy) {
    ASSERT_TRUE(ReplaceFile(file, "old"));
    for (const DiskStep step : kStepsBeforeTheSwitch) {
        FailAt(step);
        EXPECT_FALSE(ReplaceFile(file, "the new one"));
        EXPECT_EQ(ReadFile(file), "old");
        EXPECT_THAT(std::exchange(log.errors, {}), testing::ElementsAre(HasSubstr("No space left")));
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()), {}), 1);
    }
}

TEST_F(Storage, AFailureThatRepeatsIsToldOnceUntilAWriteSucceeds) {
    FailAt(DiskStep::Write);
    for (int frame = 0; frame < 3; ++frame) EXPECT_FALSE(ReplaceFile(file, "the new one"));
    EXPECT_THAT(std::exchange(log.errors, {}), SizeIs(1));
    FailAt(DiskStep::Rename);
    EXPECT_FALSE(ReplaceFile(file, "the new one"));
    EXPECT_THAT(std::exchange(log.errors, {}), SizeIs(1)) << "a failure elsewhere is told again";

    InjectDiskFault({});
    EXPECT_TRUE(ReplaceFile(file, "the new one"));
    FailAt(DiskStep::Rename);
    EXPECT_FALSE(ReplaceFile(file, "the newer one"));
    EXPECT_THAT(log.errors, SizeIs(1)) << "after a success, the same failure is news again";
    EXPECT_EQ(ReadFile(file), "the new one");
}

TEST_F(Storage, KillAtAnyStepLeavesTheWholeOldOrTheWholeNewFile) {
    ASSERT_TRUE(ReplaceFile(file, "old"));
    for (const DiskStep step : kStepsBeforeTheSwitch) {
        ExpectKilledAt(step);
        EXPECT_EQ(ReadFile(file), "old");
    }
    ExpectKilledAt(DiskStep::SyncFolder);
    EXPECT_EQ(ReadFile(file), "the new one");
}

TEST_F(Storage, FileFarLargerThanAnyTheGameWritesIsNotRead) {
    ASSERT_TRUE(ReplaceFile(file, std::string(2 << 20, '\1')));
    EXPECT_EQ(ReadFile(file), std::nullopt);
}

TEST_F(Storage, DamagedFilesAreNeverOverwritten) {
    for (const char* content : {"first", "second"}) {
        ReplaceFile(file, content);
        SetAsideDamaged(file, "testing");
    }
    EXPECT_EQ(ReadFile(file.string() + ".damaged"), "first");
    EXPECT_EQ(ReadFile(file.string() + ".damaged-2"), "second");

    ReplaceFile(file, "stuck");
    FailAt(DiskStep::Rename);
    SetAsideDamaged(file, "testing");
    InjectDiskFault({});
    EXPECT_FALSE(ReplaceFile(file, "fresh"));
    EXPECT_EQ(ReadFile(file), "stuck");
}

TEST_F(Storage, PreferencesKeepTheirTypesAcrossRunsOnceFlushedOrQuit) {
    The<Preferences>().StoreInt("int", -7);
    The<Preferences>().StoreFloat("float", 1);
    The<Preferences>().StoreText("text", "гараж");
    FailAt(DiskStep::Write);
    The<Preferences>().Flush();
    InjectDiskFault({});
    The<Preferences>().Flush();
    The<Preferences>().StoreBool("lost", true);
    Restart();
    The<Preferences>().StoreBool("bool", true);
    world->Quit();
    Restart();

    const auto& preferences = The<Preferences>();
    EXPECT_EQ(preferences.Int("int"), -7);
    EXPECT_EQ(preferences.Float("float"), 1);
    EXPECT_EQ(preferences.Text("text"), "гараж");
    EXPECT_TRUE(preferences.Bool("bool"));
    EXPECT_FALSE(preferences.Has("lost"));
    EXPECT_FALSE(preferences.Has<int>("float"));
    EXPECT_EQ(preferences.Int("text", 3), 3);
}

TEST_F(Storage, DamagedPreferencesAreSetAsideAndUnusableValuesReadAsAbsent) {
    ReplaceFile(preferenceFile, R"({"Money": 12)");
    EXPECT_FALSE(The<Preferences>().Has("Money"));
    EXPECT_EQ(ReadFile(preferenceFile.string() + ".damaged"), R"({"Money": 12)");
    EXPECT_THAT(log.warnings, SizeIs(1));

    ReplaceFile(preferenceFile, R"({"wide": 99999999999, "vast": 1e300, "list": [1], "fine": 2})");
    Restart();
    for (const char* key : {"wide", "vast", "list"}) EXPECT_FALSE(The<Preferences>().Has(key)) << key;
    EXPECT_EQ(The<Preferences>().Int("fine"), 2);
}

}  // namespace
