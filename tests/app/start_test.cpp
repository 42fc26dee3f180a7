// Starting the real program: what it answers to bad input, and that each scene comes up in a window and draws.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <sstream>

#include "app/picture_checks.h"
#include "app/x_session.h"
#include "support/temporary_folder.h"

using namespace std::chrono_literals;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

// One refused start. Without a display, DISPLAY is taken out of the program's environment; outside
// a session, XDG_RUNTIME_DIR is.
struct BadStart {
    const char* what;
    std::vector<std::string> arguments;
    const char* named;  ///< What the message must name.
    bool withDisplay = true;
    bool inSession = true;
};

// Blank lines are dropped, so that a match against a single element demands one line of text but
// doesn't mind empty ones around it.
std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        if (!line.empty()) lines.push_back(line);
    }
    return lines;
}

TEST(Start, BadInputIsRefusedInOneLineAndFails) {
    // With a display, so that each fails by its argument alone.
    const XServer server;
    // A row that leaves out the last two fields runs with a display and in a session. The order
    // matters where both are given: the first is the display.
    const std::vector<BadStart> starts{
        {"an unknown option", {"--colour", "blue"}, "--colour"},
        {"an unknown scene", {"--scene", "Garage"}, "Garage"},
        {"a window too small", {"--window", "120x90"}, "120x90"},
        {"no display", {"--window", "640x480"}, "display", false},
        {"no display outside a session", {"--window", "640x480"}, "SDL_VIDEODRIVER=offscreen", false, false},
        {"an empty data folder", {"--data-dir", ""}, "--data-dir: the value is empty"},
        {"an empty picture file", {"--screenshot", ""}, "--screenshot: the value is empty"},
        // Written with the sign, an option would take the next word for its value.
        {"an empty data folder after the sign", {"--data-dir=", "--verbose"}, "--data-dir: the value is empty"},
        {"an empty picture file after the sign", {"--screenshot=", "--touch"}, "--screenshot: the value is empty"},
        {"an empty frame count after the sign", {"--frames=", "5"}, "--frames: the value is empty"},
        {"a flag with the sign", {"--touch="}, "--touch: the option takes no value"},
        {"another flag with the sign", {"--verbose=", "--touch"}, "--verbose: the option takes no value"},
        {"an empty scene", {"--scene", ""}, "--scene: the value is empty"},
        {"a data folder that is the next option", {"--data-dir", "--verbose"}, "--verbose is an option"},
        {"a picture file that is the next option", {"--screenshot", "--touch"}, "--touch is an option"},
        {"a window size that is the next option", {"--window", "--touch"}, "--window: --touch is an option"},
        {"a frame count that is the next option", {"--frames", "--verbose"}, "--frames: --verbose is an option"},
    };
    for (const BadStart& start : starts) {
        // A new folder for each row, so that files left by one start can't change the next or
        // upset the check for swallowed options.
        const TemporaryFolder folder;
        std::vector<std::string> arguments = start.arguments;
        // The prefix matches both "--data-dir" and "--data-dir=", so rows that test this option
        // keep their own form. The others get a usable folder at the end, where it can't come
        // between the words under test.
        if (std::ranges::none_of(arguments, [](const std::string& word) { return word.starts_with("--data-dir"); })) {
            arguments.insert(arguments.end(), {"--data-dir", folder.Path() / "data"});
        }
        Program program(start.withDisplay ? server.Name() : "", arguments, folder.Path(), start.inSession);
        EXPECT_EQ(program.WaitForExit(60s), EXIT_FAILURE) << start.what;
        // A single matcher in ElementsAre means exactly one line: a second message fails the test
        // as much as a missing one.
        EXPECT_THAT(LinesOf(program.Output()), ElementsAre(AllOf(StartsWith("car-workshop: "), HasSubstr(start.named))))
            << start.what;
        // The program runs in this folder. Had it taken the next option for a path, as with
        // "--screenshot --touch", a file or folder of that name would turn up here.
        for (const char* swallowed : {"--verbose", "--touch"}) {
            EXPECT_FALSE(std::filesystem::exists(folder.Path() / swallowed)) << start.what;
        }
    }

    // A data folder where nothing can be kept: a file stands in its place.
    const TemporaryFolder folder;
    const std::filesystem::path inTheWay = folder.Path() / "data";
    // The unnamed stream is closed at the end of the statement, so the file is there before the
    // program starts.
    std::ofstream(inTheWay) << "not a folder";
    // The path asked for lies below a plain file, so no folder can be created there.
    Program program(server.Name(), {"--window", "640x480", "--data-dir", inTheWay / "saves"}, folder.Path());
    EXPECT_EQ(program.WaitForExit(60s), EXIT_FAILURE);
    EXPECT_THAT(LinesOf(program.Output()),
                ElementsAre(AllOf(StartsWith("car-workshop: "), HasSubstr(inTheWay.string()), HasSubstr("directory"))));
}

TEST(Start, APictureThatCannotBeWrittenFailsTheRunAndSaysWhy) {
    const XServer server;
    const TemporaryFolder folder;
    const std::filesystem::path inTheWay = folder.Path() / "file", written = folder.Path() / "picture.png";
    std::ofstream(inTheWay) << "not a folder";
    // Program can't be copied; returning it straight from the expression builds it in the caller's
    // variable. Each run truncates the same output file, so Output() tells of the latest run
    // alone.
    const auto takePicture = [&](const std::filesystem::path& picture) {
        return Program(
            server.Name(),
            {"--window", "640x480", "--frames", "1", "--data-dir", folder.Path() / "data", "--screenshot", picture},
            folder.Path());
    };
    // Three different failures: /dev/full opens but refuses the bytes written, a folder can't be
    // opened as a file, and a path below a plain file can't be reached.
    const std::pair<std::filesystem::path, const char*> unwritable[]{{"/dev/full", "No space left"},
                                                                     {folder.Path(), "Is a directory"},
                                                                     {inTheWay / "picture.png", "Not a directory"}};
    for (const auto& [picture, why] : unwritable) {
        Program program = takePicture(picture);
        EXPECT_EQ(program.WaitForExit(120s), EXIT_FAILURE) << picture;
        // Contains, unlike ElementsAre, lets the run print other lines as well, since it gets as
        // far as drawing a frame before it fails.
        EXPECT_THAT(LinesOf(program.Output()),
                    testing::Contains(
                        AllOf(StartsWith("car-workshop: can't write the picture " + picture.string()), HasSubstr(why))))
            << program.Output();
    }

    // The same arguments with a path that can be written must succeed, which shows that the
    // failures above came from the path alone.
    Program program = takePicture(written);
    EXPECT_EQ(program.WaitForExit(120s), EXIT_SUCCESS) << program.Output();
    std::ifstream picture(written, std::ios::binary);
    // These are the first six bytes of the PNG signature. The file is read as binary, so that they
    // arrive unchanged.
    EXPECT_THAT(std::string(std::istreambuf_iterator<char>(picture), {}), StartsWith("\x89PNG\r\n"));
}

TEST(Start, SecondCopyOnOneDataFolderIsRefusedAndAHangUpKeepsTheFirstsPreferences) {
    const XServer server;
    const TemporaryFolder folder;
    // Both copies get the same data folder, but each has its own working folder below, as
    // otherwise the second would truncate the output file of the first.
    const std::vector<std::string> arguments{"--window", "800x480", "--data-dir", folder.Path() / "data",
                                             "--scene",  "Game"};
    Program first(server.Name(), arguments, folder.Path() / "first");
    // The wait also ends when the program has exited, so an early crash doesn't cost the full two
    // minutes.
    ASSERT_TRUE(WaitUntil([&] { return !first.IsRunning() || ShowsAWorld(server.Grab()); }, 120s));
    // The survival values are stored as the game quits; they can only come back by that.
    const std::filesystem::path preferences = folder.Path() / "data" / "preferences.json";
    std::filesystem::remove(preferences);

    Program second(server.Name(), arguments, folder.Path() / "second");
    // The first copy is still up at this point, so the refusal has to come from the folder being
    // in use.
    EXPECT_EQ(second.WaitForExit(60s), EXIT_FAILURE);
    EXPECT_THAT(LinesOf(second.Output()), ElementsAre(AllOf(StartsWith("car-workshop: "), HasSubstr("another copy"),
                                                            HasSubstr((folder.Path() / "data").string()))));

    // Quit returns after the program has ended, so the file read next is no longer being written.
    EXPECT_EQ(first.Quit(30s, SIGHUP), EXIT_SUCCESS) << first.Output();
    std::ifstream stored(preferences);
    EXPECT_THAT(std::string(std::istreambuf_iterator<char>(stored), {}), HasSubstr("\"thirst\""));
}

TEST(Start, AHangUpIgnoredFromTheStartStaysIgnored) {
    const XServer server;
    const TemporaryFolder folder;
    // As nohup starts it: the program inherits the hang-up ignored.
    const auto before = std::signal(SIGHUP, SIG_IGN);
    // An ignored signal stays ignored in a started process, whereas a handler would be reset to
    // the default. The X server was started earlier and so doesn't inherit this.
    Program program(server.Name(),
                    {"--window", "800x480", "--data-dir", folder.Path() / "data", "--scene", "Constructor"},
                    folder.Path());
    // Put back at once, because the setting belongs to the whole test process and every program
    // started later would inherit it.
    std::signal(SIGHUP, before);
    ASSERT_TRUE(WaitUntil([&] { return !program.IsRunning() || ShowsAWorld(server.Grab()); }, 120s));
    // -1 stands for two outcomes: still running after three seconds, or killed by a signal. The
    // IsRunning check that follows tells them apart.
    EXPECT_EQ(program.Quit(3s, SIGHUP), -1) << "it ended on the hang-up";
    EXPECT_TRUE(program.IsRunning()) << program.Output();
    // The default signal is SIGTERM, which must still end it in good order although the hang-up is
    // ignored.
    EXPECT_EQ(program.Quit(), EXIT_SUCCESS);
}

class SceneStart : public testing::TestWithParam<const char*> {};

// Runs once for each scene name listed below, each time with a new server and an empty data
// folder.
TEST_P(SceneStart, ComesUpAndDrawsAWorldUntilAskedToQuit) {
    const XServer server;
    const TemporaryFolder folder;
    Program program(server.Name(),
                    {"--window", "1280x720", "--data-dir", folder.Path() / "data", "--scene", GetParam()},
                    folder.Path());
    EXPECT_TRUE(WaitUntil([&] { return !program.IsRunning() || ShowsAWorld(server.Grab()); }, 120s));
    // The wait above also succeeds if the program exits early, so this is what catches a crash on
    // the way to the first picture.
    EXPECT_TRUE(program.IsRunning()) << program.Output();
    EXPECT_EQ(program.Quit(), EXIT_SUCCESS);
    // Read after the exit, so that messages printed while shutting down count too. The match is
    // case-sensitive.
    EXPECT_THAT(program.Output(), testing::Not(HasSubstr("error"))) << program.Output();
}

INSTANTIATE_TEST_SUITE_P(EachScene, SceneStart, testing::Values("Game", "Game_Vandrel", "Constructor"));

}  // namespace
