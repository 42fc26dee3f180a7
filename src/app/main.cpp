/*
 * Starts the game from the command line, runs its frames and turns the outcome into an exit code.
 * Options become a world setup; then the data folder is held, the world built, the window and
 * sound opened, and the launch scene loaded, in that order. One of two loops drives the world:
 * paced by the clock, or a counted run of fixed, timed steps. Both ask between frames whether to
 * quit, and a standard exception on the way ends in main as a message and a failure code.
 */
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <thread>

#include "app/options.h"
#include "platform/audio.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/rendering.h"
#include "platform/window.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr float kCountedFrameTime = 1.f / 60;

volatile std::sig_atomic_t signalled = 0;

bool IsTimeToQuit() { return signalled != 0 || World::Current().IsQuitRequested() || The<Window>().IsCloseRequested(); }

/// A folder where nothing can be kept would lose every save and setting of the run, so the game does not start.
void CheckDataFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // An existing folder is no error for create_directories, so the rights to write and search it
    // are asked for separately, and errno supplies the reason.
    if (!error && access(folder.c_str(), W_OK | X_OK) != 0) error.assign(errno, std::generic_category());
    if (error) {
        throw std::runtime_error(
            fmt::format("can't keep saves and settings in {}: {}", folder.string(), error.message()));
    }
}

WorldSetup SetupFor(const Options& options) {
    WorldSetup setup;
    setup.dataFolder = options.dataFolder.empty() ? UserDataFolder("car-workshop") : options.dataFolder;
    CheckDataFolder(setup.dataFolder);
    setup.calendar = [] { return std::chrono::floor<Duration>(std::chrono::system_clock::now()); };
    // A counted run keeps the seed that the setup starts with; only a normal run draws a random
    // one.
    if (!options.frames) setup.seed = std::random_device()();
    return setup;
}

void Play(World& world) {
    Clock::time_point last = Clock::now(), due = last;
    while (!IsTimeToQuit()) {
        const Clock::time_point now = Clock::now();
        // Start of the last frame to start of this one, sleep included; the first frame gets
        // almost zero.
        world.Frame(std::chrono::duration<float>(now - std::exchange(last, now)).count());
        if (const int cap = The<Graphics>().frameRateCap; cap > 0) {
            // From the last due time, so that oversleeping does not add up; a slow frame is not made up for.
            due = std::max(due + Clock::duration(std::chrono::seconds(1)) / cap, Clock::now());
            // With a cap of 50 a frame is due every 20 ms. After a due time of 100, work done at
            // 112 sleeps until 120; work done at 135 moves the due time to 135 and does not sleep.
            std::this_thread::sleep_until(due);
        }
    }
}

void RunCountedFrames(World& world, std::size_t count) {
    The<Window>().IgnoreDisplayRate();
    std::vector<double> milliseconds;
    // Runs at least once, so that the median has a sample even when a quit was already asked for.
    do {
        const Clock::time_point start = Clock::now();
        world.Frame(kCountedFrameTime);
        milliseconds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    } while (milliseconds.size() < count && !IsTimeToQuit());
    std::ranges::sort(milliseconds);
    fmt::print("Median frame time: {:.2f} ms\n", milliseconds[milliseconds.size() / 2]);
}

int Run(Options options) {
    ShowDebugLog(options.verbose);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        // One ignored from the start, as a hang-up under nohup, is meant to pass the game by.
        struct sigaction inherited {};
        if (sigaction(signal, nullptr, &inherited) == 0 && inherited.sa_handler == SIG_IGN) continue;
        std::signal(signal, [](int) { signalled = 1; });
    }

    WorldSetup setup = SetupFor(options);
    // Two copies on one folder would write over each other's files, so the second is turned away.
    const FolderHold hold(setup.dataFolder);
    // The hold is declared first and so outlives the world; it also has to read the folder before
    // the setup is moved away.
    World world(std::move(setup));
    The<Input>().mouseIsFinger = options.game.touch;
    The<Window>().Open("Car Workshop", options.windowSize);
    The<Audio>().OpenDevice();
    options.game.touch |= The<Window>().IsTouchOnly();
    AddScenes(options.game);
    world.LoadScene(kLaunchScene);

    options.frames ? RunCountedFrames(world, *options.frames) : Play(world);

    // The failure is kept until after Quit, so that an unwritten picture does not skip the
    // shutdown.
    const std::error_code unwritten = options.screenshot.empty() ? std::error_code() : SaveSnapshot(options.screenshot);
    world.Quit();
    if (unwritten) {
        throw std::runtime_error(
            fmt::format("can't write the picture {}: {}", options.screenshot.string(), unwritten.message()));
    }
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const std::optional<Options> options = ReadOptions(argc, argv);
        return options ? Run(*options) : EXIT_SUCCESS;
    } catch (const NoDisplay& error) {
        fmt::print(stderr,
                   "car-workshop: {}. It needs X11 or Wayland; without them, run it under xvfb-run, or with "
                   "SDL_VIDEODRIVER=offscreen and --frames N --screenshot FILE\n",
                   error.what());
        return EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "car-workshop: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
