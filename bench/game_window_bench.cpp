// The game in a window of 1280x720 with the default settings, as a player meets it: the time from the start of the
// process to the menu's first picture, the time that "Game" takes to load from the menu, whole frames in the garage
// and on the road beside the floor reference, and the most memory the process held.

#include <SDL.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <fstream>

#include "figures.h"
#include "floor_reference.h"
#include "platform/audio.h"
#include "platform/physics.h"
#include "platform/window.h"
#include "player/player_controll.h"
#include "scenes/outdoors/ring_road.h"
#include "scenes/scenes.h"
#include "scenes/site.h"
#include "services/level_manager.h"
#include "support/temporary_folder.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr Int2 kWindowSize{1280, 720};
constexpr float kCountedFrameTime = 1.f / 60;
constexpr int kSettlingFrames = 30, kTimedFrames = 301;
constexpr double kLongestWait = 60;  // s
/// The player stands on the street in front of the yard, on the right-hand lane, looking along it.
constexpr float kLaneOffset = 2.5f;

/// Seconds since this process began, to the kernel's clock tick.
double SecondsSinceStart() {
    std::ifstream stat("/proc/self/stat");
    std::string field;
    std::getline(stat, field, ')');  // The name in brackets may hold spaces.
    for (int i = 3; i <= 22; ++i) stat >> field;
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return now.tv_sec + now.tv_nsec * 1e-9 - std::stod(field) / sysconf(_SC_CLK_TCK);
}

/// Runs frames of real time, as the game does between inputs, until `done`; false if that takes too long.
bool PlayUntil(World& world, const std::function<bool()>& done) {
    const Clock::time_point start = Clock::now();
    Clock::time_point last = start;
    while (!done()) {
        const Clock::time_point now = Clock::now();
        if (now - start > std::chrono::duration<double>(kLongestWait)) return false;
        world.Frame(std::chrono::duration<float>(now - std::exchange(last, now)).count());
    }
    return true;
}

/// The floor reference in a window and context of its own beside the game's, so that the two can take turns frame by
/// frame and a busy machine slows both alike. Its window stays hidden, lest it cover the game's and spare it the
/// showing of its frames.
class ReferenceBeside {
public:
    ReferenceBeside() : gameWindow_(SDL_GL_GetCurrentWindow()), gameContext_(SDL_GL_GetCurrentContext()) {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);
        window_ = SDL_CreateWindow("Floor reference", 0, 0, FloorReference::kWidth, FloorReference::kHeight,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        context_ = window_ ? SDL_GL_CreateContext(window_) : nullptr;
        if (context_) floor_.emplace();
        SDL_GL_MakeCurrent(gameWindow_, gameContext_);
    }
    ~ReferenceBeside() {
        if (context_) SDL_GL_DeleteContext(context_);
        if (window_) SDL_DestroyWindow(window_);
        SDL_GL_MakeCurrent(gameWindow_, gameContext_);
    }
    ReferenceBeside(const ReferenceBeside&) = delete;
    ReferenceBeside& operator=(const ReferenceBeside&) = delete;

    bool IsReady() const { return floor_.has_value(); }

    double Frame() {
        SDL_GL_MakeCurrent(window_, context_);
        const double milliseconds = MillisecondsOf([&] { floor_->DrawFrame(); });
        SDL_GL_MakeCurrent(gameWindow_, gameContext_);
        return milliseconds;
    }

private:
    SDL_Window* gameWindow_;
    SDL_GLContext gameContext_;
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    std::optional<FloorReference> floor_;
};

struct FrameTimes {
    double game, reference;  ///< Median milliseconds of a frame.
};

void RunFrames(World& world, int count) {
    for (int i = 0; i < count; ++i) world.Frame(kCountedFrameTime);
}

/// Whole frames of the game, drawn and shown, as `--frames` counts them, taking turns with frames of the reference.
FrameTimes MedianFrames(World& world, ReferenceBeside& reference) {
    RunFrames(world, kSettlingFrames);
    std::vector<double> game, floor;
    for (int i = 0; i < kTimedFrames; ++i) {
        floor.push_back(reference.Frame());
        game.push_back(MillisecondsOf([&] { world.Frame(kCountedFrameTime); }));
    }
    return {Median(game), Median(floor)};
}

/// The floor reference's median frame when it runs as a program of its own, for comparison; none if it fails.
std::optional<double> ReferenceProgramFrame() {
    const std::filesystem::path program =
        std::filesystem::read_symlink("/proc/self/exe").parent_path() / "floor_reference";
    std::FILE* output = popen(program.c_str(), "r");
    if (!output) return std::nullopt;
    double milliseconds = 0;
    const bool read = std::fscanf(output, "Median frame time: %lf", &milliseconds) == 1;
    return pclose(output) == 0 && read ? std::optional(milliseconds) : std::nullopt;
}

/// Puts the player on the street in front of the yard, looking along it.
void StandOnTheRoad(Object& player) {
    float nearest = 0;
    for (float along = 0; along < RoadLength(); along += 1) {
        const auto distance = [](float at) {
            return std::abs(AlongRoad(at).middle.z - Site::kStreetZ) + std::abs(AlongRoad(at).middle.x);
        };
        if (distance(along) < distance(nearest)) nearest = along;
    }
    const RoadSpot spot = AlongRoad(nearest);
    const Vec3 feet = spot.middle + spot.right * kLaneOffset;
    player.SetPosition({feet.x, Site::kGround + player.Get<Walker>()->Height() / 2, feet.z});
    player.SetAngles({0, glm::degrees(std::atan2(spot.ahead.x, spot.ahead.z)), 0});
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

int Fail(std::string_view why) {
    fmt::print(stderr, "game_window_bench: {}\n", why);
    return EXIT_FAILURE;
}

}  // namespace

int main() {
    TemporaryFolder dataFolder;
    World world(WorldSetup{.dataFolder = dataFolder.Path()});
    The<Window>().Open("Car Workshop", kWindowSize);
    The<Window>().IgnoreDisplayRate();
    The<Audio>().OpenDevice();
    AddScenes({});
    world.LoadScene(kLaunchScene);
    // The frame after the menu has been built is the one that shows it.
    if (!PlayUntil(world, [&] { return world.SceneName() == "Menu"; })) return Fail("the menu does not come");
    world.Frame(kCountedFrameTime);
    const double toMenu = SecondsSinceStart();

    PlayUntil(world, [] { return static_cast<bool>(LevelManager::instance); });
    const Clock::time_point loadStart = Clock::now();
    LevelManager::instance->LoadLevel("Game", false);
    if (!PlayUntil(world, [&] { return world.SceneName() == "Game"; })) return Fail("\"Game\" does not load");
    const double built = std::chrono::duration<double>(Clock::now() - loadStart).count();
    world.Frame(kCountedFrameTime);
    const double loading = std::chrono::duration<double>(Clock::now() - loadStart).count();

    // A first look at both places, for the memory that the game alone holds.
    Object& player = world.FindAll<PlayerControll>().front()->Owner();
    const Vec3 inTheGarage = player.Position(), facingInTheGarage = player.Angles();
    RunFrames(world, kSettlingFrames);
    StandOnTheRoad(player);
    RunFrames(world, kSettlingFrames);
    const double megabytes = PeakMegabytes();
    player.SetPosition(inTheGarage);
    player.SetAngles(facingInTheGarage);

    const std::optional<double> alone = ReferenceProgramFrame();
    ReferenceBeside reference;
    if (!alone || !reference.IsReady()) return Fail("the floor reference does not run");
    const FrameTimes garage = MedianFrames(world, reference);
    StandOnTheRoad(player);
    const FrameTimes road = MedianFrames(world, reference);

    fmt::print("\"Game\" was built in {:.3f} s, and its first frame took {:.3f} s more\n", built, loading - built);
    fmt::print(
        "Whole frames: {:.2f} ms in the garage beside {:.2f} ms of the floor reference, {:.2f} ms on the road "
        "beside {:.2f} ms; the reference alone {:.2f} ms\n",
        garage.game, garage.reference, road.game, road.reference, *alone);
    ReportFigure("Start of the process to the menu's first picture", toMenu, "s", Bound::Under, 1);
    ReportFigure("Loading \"Game\" from the menu, to its first picture", loading, "s", Bound::Under, 0.5);
    ReportFigure("Whole frame, garage, 1280x720 / floor reference", garage.game / garage.reference, "x", Bound::AtMost,
                 1.5);
    ReportFigure("Whole frame, road, 1280x720 / floor reference", road.game / road.reference, "x", Bound::AtMost, 1.5);
    ReportFigure("Most memory held by the process", megabytes, "MB", Bound::Under, 250);
    world.Quit();
    return EXIT_SUCCESS;
}
