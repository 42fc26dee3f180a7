/*
 * Drives file replacement, the setting aside of damaged files, the hold on a data folder and the
 * stored preferences against files on disk, then checks what is left there after a fault.
 * InjectDiskFault is asked before a disk step and can fail it or kill the process;
 * InjectNameChance supplies the numbers that new files' names are made from. Both hooks stay armed
 * until replaced, so a test that armed a failure clears it before a write that must succeed.
 * Restart begins a new run, so what the preferences hold after it has come from the disk.
 */
#include <csignal>
#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/files.h"
#include "platform/preferences.h"
#include "support/world_test.h"

namespace {

using testing::HasSubstr;
using testing::SizeIs;

// Rename belongs here because a fault strikes before its step is carried out, so the old file is
// still in place. SyncFolder is left out, since by then the new file already bears the final name.
constexpr std::array kStepsBeforeTheSwitch{DiskStep::MakeFolder, DiskStep::Open, DiskStep::Write, DiskStep::Sync,
                                           DiskStep::Rename};

class Storage : public WorldTest {
protected:
    // Some tests end with a fault still armed, and some hooks capture locals of the test body by
    // reference. Clearing them here, before the base class is torn down, keeps them from being
    // called after those locals are gone or in the next test.
    ~Storage() override {
        InjectDiskFault({});
        InjectNameChance({});
    }

    // The hook's result is an errno value, and 0 lets the step go ahead. ENOSPC is what puts "No
    // space left" into the messages the tests look for. A second call replaces the step that fails
    // rather than adding one.
    static void FailAt(DiskStep failing) {
        InjectDiskFault([failing](DiskStep step) { return step == failing ? ENOSPC : 0; });
    }

    // EXPECT_EXIT runs the write in a child process, so neither the hook nor the kill reaches the
    // test itself, while what the child did on disk stays for the test to read. SIGKILL cannot be
    // caught, so no cleanup code runs in the child.
    void ExpectKilledAt(DiskStep fatal) const {
        const auto write = [&] {
            InjectDiskFault([fatal](DiskStep step) { return step == fatal ? std::raise(SIGKILL) : 0; });
            ReplaceFile(file, "the new one");
        };
        EXPECT_EXIT(write(), testing::KilledBySignal(SIGKILL), "");
    }

    // The folder does not exist until the first ReplaceFile makes it, which is what gives the
    // MakeFolder step something to do.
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
        // Taking the errors out empties the log, so each round sees just its own message. Every
        // round has one, because a failure at another step counts as a new failure.
        EXPECT_THAT(std::exchange(log.errors, {}), testing::ElementsAre(HasSubstr("No space left")));
        // One entry means that the half-made sibling was removed again after the failure.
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
    // The same step as in the last failure told above, so without the success in between this one
    // would stay silent.
    FailAt(DiskStep::Rename);
    EXPECT_FALSE(ReplaceFile(file, "the newer one"));
    EXPECT_THAT(log.errors, SizeIs(1)) << "after a success, the same failure is news again";
    EXPECT_EQ(ReadFile(file), "the new one");
}

TEST_F(Storage, AWriteThatWorksEndsTheNoticeOfItsFileFailingOnly) {
    const std::filesystem::path other = file.parent_path() / "other";
    auto& troubles = The<FileTroubles>();
    ReplaceFile(other, "damaged");
    SetAsideDamaged(other, "testing");
    // From here `other` has two troubles, having been set aside and then not written, while `file`
    // has one. The two successful writes below take away the NotWritten ones in turn.
    FailAt(DiskStep::Write);
    for (const auto& written : {file, other}) EXPECT_FALSE(ReplaceFile(written, "lost"));
    EXPECT_EQ(troubles.FailedWrites(file), 1);
    InjectDiskFault({});
    ASSERT_TRUE(ReplaceFile(file, "the new one"));
    ASSERT_TRUE(troubles.Current());
    EXPECT_EQ(troubles.Current()->file, other);
    ASSERT_TRUE(ReplaceFile(other, "the new one"));
    ASSERT_TRUE(troubles.Current());
    EXPECT_EQ(troubles.Current()->kind, FileTrouble::Kind::SetAside) << "that it was damaged is still news";
    // The count of failed writes is not taken back by the later success, unlike the notice.
    EXPECT_EQ(troubles.FailedWrites(file), 1);
}

TEST_F(Storage, KillAtAnyStepLeavesTheWholeOldOrTheWholeNewFile) {
    ASSERT_TRUE(ReplaceFile(file, "old"));
    for (const DiskStep step : kStepsBeforeTheSwitch) {
        ExpectKilledAt(step);
        EXPECT_EQ(ReadFile(file), "old");
    }
    // Must come after the loop, as it is the one kill that leaves the new content behind: the
    // rename is done and only the folder's sync is missing.
    ExpectKilledAt(DiskStep::SyncFolder);
    EXPECT_EQ(ReadFile(file), "the new one");
}

TEST_F(Storage, NewFileIsMadeAfreshUnderANameOfItsOwnAndNeverThroughALink) {
    namespace fs = std::filesystem;
    const fs::path target = dataFolder.Path() / "target", fixedName = file.string() + ".new";
    ASSERT_TRUE(ReplaceFile(target, "precious"));
    fs::create_directories(file.parent_path());
    // Planted at the name a sibling would have if it were fixed, or left there by an old version.
    fs::create_symlink(target, fixedName);
    fs::create_directory(file.string() + ".new-");
    // Left by a copy killed while it wrote, one of them now leading elsewhere. They go at this run's first write, as
    // only this run writes in the folder.
    const fs::path leftover = file.string() + ".new-0123456789ab", leftLink = file.string() + ".new-ba9876543210";
    std::ofstream(leftover) << "half";
    fs::create_symlink(target, leftLink);
    ASSERT_TRUE(ReplaceFile(file, "old"));
    EXPECT_FALSE(FileExists(leftover) || FileExists(leftLink));

    std::vector<fs::path> siblings;
    // Used as an observer here: it returns 0 at each step, so the writes go through. At Write the
    // new sibling already exists under its own name, which is the moment to look at it.
    InjectDiskFault([&](DiskStep step) {
        if (step != DiskStep::Write) return 0;
        for (const fs::directory_entry& entry : fs::directory_iterator(file.parent_path())) {
            const std::string name = entry.path().filename().string();
            // "file.new-" has 9 characters, so the size check skips the planted folder that bears
            // the bare prefix, and the link test skips the planted link.
            if (name.starts_with("file.new-") && name.size() > 9 && entry.is_regular_file() && !entry.is_symlink()) {
                // A count of 1 shows that the file was created afresh and shares its content with
                // no other name.
                EXPECT_EQ(fs::hard_link_count(entry.path()), 1u);
                siblings.push_back(entry.path());
            }
        }
        return 0;
    });
    for (const char* content : {"the new one", "the newer one"}) {
        EXPECT_TRUE(ReplaceFile(file, content));
        EXPECT_EQ(ReadFile(file), content);
    }
    ASSERT_THAT(siblings, SizeIs(2));
    EXPECT_NE(siblings[0], siblings[1]);
    EXPECT_GE(siblings[0].filename().string().size(), std::string("file.new-").size() + 12);
    EXPECT_EQ(ReadFile(target), "precious");
    EXPECT_TRUE(fs::is_symlink(fixedName));

    // A failure names the file it failed on.
    FailAt(DiskStep::Write);
    EXPECT_FALSE(ReplaceFile(file, "lost"));
    EXPECT_THAT(log.errors, testing::ElementsAre(HasSubstr(file.string() + ".new-")));
}

TEST_F(Storage, WhatIsPlantedAtTheNewFilesVeryNameIsNeitherFollowedNorReused) {
    namespace fs = std::filesystem;
    const fs::path target = dataFolder.Path() / "target";
    ASSERT_TRUE(ReplaceFile(target, "precious"));
    ASSERT_TRUE(ReplaceFile(file, "old"));
    // Each try's name is one letter twelve times over: first 0s, then 1s, then 2s.
    std::uint32_t drawn = 0;
    // Integer division turns draws 0 to 11 into 0, 12 to 23 into 1 and 24 to 35 into 2, with one
    // draw for each letter of the name.
    InjectNameChance([&] { return drawn++ / 12; });
    const auto named = [&](char letter) { return fs::path(file.string() + ".new-" + std::string(12, letter)); };
    fs::create_symlink(target, named('0'));
    // A hard link looks like a plain file, so opening it for writing would change "precious"
    // without any link being followed.
    fs::create_hard_link(target, named('1'));

    EXPECT_TRUE(ReplaceFile(file, "the new one"));
    EXPECT_EQ(ReadFile(file), "the new one");
    EXPECT_FALSE(fs::is_symlink(file));
    EXPECT_EQ(drawn, 3 * 12u) << "the third name is the first that is free";
    EXPECT_EQ(ReadFile(target), "precious");

    // Every name it tries is taken: the write fails, and leaves the old file and what was planted as they were.
    InjectNameChance([] { return 0u; });
    EXPECT_FALSE(ReplaceFile(file, "lost"));
    EXPECT_EQ(ReadFile(file), "the new one");
    EXPECT_TRUE(fs::is_symlink(named('0')));
    EXPECT_EQ(ReadFile(target), "precious");
    EXPECT_THAT(log.errors, testing::ElementsAre(HasSubstr(named('0').string())));
}

TEST_F(Storage, OneProcessAtATimeHoldsADataFolder) {
    // Built in place so that reset() can end the hold in the middle of the test by running its
    // destructor.
    std::optional<FolderHold> first(std::in_place, dataFolder.Path());
    const auto second = [&] { const FolderHold hold(dataFolder.Path()); };
    EXPECT_THAT(second, testing::ThrowsMessage<std::runtime_error>(
                            testing::AllOf(HasSubstr("another copy"), HasSubstr(dataFolder.Path().string()))));
    first.reset();
    EXPECT_NO_THROW(second());
}

TEST_F(Storage, FileFarLargerThanAnyTheGameWritesIsNotRead) {
    // The game itself writes none such.
    std::filesystem::create_directories(file.parent_path());
    // 2 << 20 is 2097152 bytes, twice kLargestFile. It is written with a plain stream because
    // ReplaceFile refuses such a size.
    std::ofstream(file) << std::string(2 << 20, '\1');
    int reason = 0;
    EXPECT_EQ(ReadFile(file, &reason), std::nullopt);
    EXPECT_EQ(reason, EFBIG);
}

TEST_F(Storage, WhatIsWrittenIsReadBackAndAWriteTooLargeForThatKeepsTheOldFile) {
    const std::string most(kLargestFile, 'm');
    ASSERT_TRUE(ReplaceFile(file, most));
    EXPECT_EQ(ReadFile(file), most);
    // One byte past the most: 1048576 + 1 gives the 1048577 in the message. Reading and writing
    // share the limit, so a file that was written can also be read back.
    EXPECT_FALSE(ReplaceFile(file, most + "!"));
    EXPECT_EQ(ReadFile(file), most);
    EXPECT_THAT(log.errors, testing::ElementsAre(HasSubstr("1048577 bytes")));
    const FileTrouble* told = The<FileTroubles>().Current();
    ASSERT_NE(told, nullptr);
    EXPECT_EQ(*told, (FileTrouble{FileTrouble::Kind::NotWritten, file, {}, EFBIG}));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()), {}), 1);
}

TEST_F(Storage, DamagedFilesAreNeverOverwritten) {
    for (const char* content : {"first", "second"}) {
        ReplaceFile(file, content);
        SetAsideDamaged(file, "testing");
    }
    EXPECT_EQ(ReadFile(file.string() + ".damaged"), "first");
    EXPECT_EQ(ReadFile(file.string() + ".damaged-2"), "second");

    ReplaceFile(file, "stuck");
    // With the rename failing, the damaged file cannot be moved out of the way and stays under its
    // own name. The next write is then refused even though the disk works again, since it would
    // destroy the sole copy.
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
    // The first Flush fails, and the values must stay pending for the second to write them.
    FailAt(DiskStep::Write);
    The<Preferences>().Flush();
    InjectDiskFault({});
    The<Preferences>().Flush();
    // Stored after the last Flush and followed by Restart without Quit, so it does not reach the
    // disk.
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
    // A whole number stored as a float must still be a float in the next run, not turn into an
    // int.
    EXPECT_FALSE(preferences.Has<int>("float"));
    EXPECT_EQ(preferences.Int("text", 3), 3);
}

TEST_F(Storage, PreferencesNearTheMostThatIsReadAreWrittenBackWithinItOrNotAtAll) {
    struct Full {
        std::string text, key;
    };
    // A key that the game does not use fills the file up to `room` bytes short of the most that is read.
    const auto near = [](std::size_t room) {
        constexpr std::string_view kBefore = R"({"Money":11,")", kAfter = R"(":1})";
        // The fixed parts take 13 + 4 bytes, so the key is 1048576 - room - 17 long. The new
        // value, "health":0.5 with its comma, needs 13 bytes more, which fit into a room of 16 but
        // not of 8.
        std::string key(kLargestFile - room - kBefore.size() - kAfter.size(), 'k');
        return Full{fmt::format("{}{}{}", kBefore, key, kAfter), key};
    };
    for (const auto& [full, takesTheChange] : {
             // Indents would take it over the most, but without them there is room for one more value.
             std::pair{near(16), true},
             // Not even without them.
             {near(8), false},
         }) {
        const auto& [stored, fillingKey] = full;
        std::ofstream(preferenceFile) << stored;
        Restart();
        ASSERT_EQ(The<Preferences>().Int("Money"), 11);
        The<Preferences>().StoreFloat("health", 0.5f);
        The<Preferences>().Flush();
        EXPECT_LE(std::filesystem::file_size(preferenceFile), kLargestFile);
        if (!takesTheChange) {
            EXPECT_EQ(ReadFile(preferenceFile), stored);
        }
        EXPECT_EQ(The<FileTroubles>().FailedWrites(preferenceFile), takesTheChange ? 0 : 1);

        Restart();
        // A file this close to the limit must still be read as sound, whether or not the change
        // went in.
        EXPECT_FALSE(FileExists(preferenceFile.string() + ".damaged"));
        EXPECT_EQ(The<Preferences>().Int("Money"), 11);
        EXPECT_EQ(The<Preferences>().Int(fillingKey, -1), 1);
        EXPECT_EQ(The<Preferences>().Float("health", -1), takesTheChange ? 0.5f : -1);
    }
}

TEST_F(Storage, FloatsAreStoredInTheFewestDigitsThatReadBackTheSame) {
    // Holds the awkward ones: a third, which has no short decimal form, the smallest float above
    // zero and the largest finite one.
    constexpr std::array kFloats{0.1f, 0.9997f, 1.f / 3, 1e-45f, std::numeric_limits<float>::max(), -2.5e-7f};
    for (std::size_t i = 0; i < kFloats.size(); ++i) The<Preferences>().StoreFloat(fmt::format("f{}", i), kFloats[i]);
    world->Quit();
    Restart();
    for (std::size_t i = 0; i < kFloats.size(); ++i) {
        EXPECT_EQ(The<Preferences>().Float(fmt::format("f{}", i)), kFloats[i]) << kFloats[i];
    }
    // 0.1f printed by way of a double would read 0.10000000149..., which the search for a run of
    // zeros catches.
    EXPECT_THAT(ReadFile(preferenceFile).value_or(""),
                testing::AllOf(HasSubstr(": 0.1,"), HasSubstr(": 0.9997,"), testing::Not(HasSubstr("00000"))));
}

TEST_F(Storage, DamagedPreferencesAreSetAsideAndUnusableValuesReadAsAbsent) {
    // The closing brace is missing. The file is in place before this test first asks for a
    // preference, so no Restart is needed to have it read.
    ReplaceFile(preferenceFile, R"({"Money": 12)");
    EXPECT_FALSE(The<Preferences>().Has("Money"));
    EXPECT_EQ(ReadFile(preferenceFile.string() + ".damaged"), R"({"Money": 12)");
    EXPECT_THAT(log.warnings, SizeIs(1));

    ReplaceFile(preferenceFile, R"({"wide": 99999999999, "vast": 1e300, "list": [1, {"a": null}], "none": null,
                                    "fine": 2, "held": -99999999999, "exact": 0.123456789012345, "tiny": -1e-50})");
    Restart();
    for (const char* key : {"vast", "list", "none"}) EXPECT_FALSE(The<Preferences>().Has(key)) << key;
    // Out of range for an int, so it is held at the nearest int, 2147483647, whereas 1e300 has no
    // float to stand for it and reads as absent.
    EXPECT_EQ(The<Preferences>().Int("wide"), std::numeric_limits<int>::max());
    EXPECT_EQ(The<Preferences>().Int("fine"), 2);

    // What the game could not read goes back into the file as it was, until the game stores a value of its own there.
    The<Preferences>().StoreInt("held", -3);
    The<Preferences>().Flush();
    // The last argument turns exceptions off: text that does not parse gives a discarded value,
    // which fails the comparison below instead of throwing.
    const auto written = nlohmann::json::parse(ReadFile(preferenceFile).value_or(""), nullptr, false);
    EXPECT_EQ(written, nlohmann::json::parse(R"({"wide": 99999999999, "vast": 1e300, "list": [1, {"a": null}],
                                                 "none": null, "fine": 2, "held": -3, "exact": 0.123456789012345,
                                                 "tiny": -1e-50})"));
}

}  // namespace
