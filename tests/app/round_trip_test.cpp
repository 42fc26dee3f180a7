// A first evening with the real program, played with the X server's keyboard and mouse: a new game, the first part
// off the shelf and onto the car, a quit, and the part still on the car when the game is continued.
//
// The frame rate of software drawing is low and varies, so no step counts on time: each waits for what the player
// would see (the picture changing, the numbered pointer coming near) or for what the debug log says the player aims
// at, took or fitted.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <thread>

#include "app/picture_checks.h"
#include "app/screen_layout.h"
#include "assembly/assembly_car_order.h"
#include "assembly/car_system.h"
#include "assembly/detail_data.h"
#include "interface/follow_sprite_to_player.h"
#include "platform/input.h"
#include "platform/rendering.h"
#include "player/player_look.h"
#include "player/player_radar.h"
#include "scenes/displays/theme.h"
#include "scenes/menu/car_colours.h"
#include "services/save_data.h"

using namespace std::chrono_literals;

namespace {

/// What the player is after, read off the same scene built here.
struct Plan {
    std::string part;  ///< The name of the part the tutorial points at first.
    int partId = 0;
    Vec3 partPlace, mountedPlace;  ///< Of the loose part on its shelf, and of its copy on the car.
    float startYaw = 0;
    Vec3 eye;  ///< Where the player's camera starts.
    Vec3 carPlace;
    float reach = 0;            ///< From the car's origin, within which the player works on it.
    Vec2 spread;                ///< Of the camera: the tangents of half its view across and up.
    float degreesPerPixel = 0;  ///< Of mouse movement.
    Int2 screenOfMounted;       ///< Where the mounted copy would show from the start, in pixels from the top left.
};

Plan PlanFrom(ScreenLayout& layout) {
    World& world = layout.Here();
    const FollowSpriteToPlayer& pointer = *world.FindAll<FollowSpriteToPlayer>(Search::HiddenToo).at(0);
    const Object& target = *pointer.tutor.at(0);
    const DetailData& loose = *target.Get<DetailData>();
    Plan plan{.part = target.name, .partId = loose.ID, .partPlace = target.Position()};
    for (const DetailData* mounted : AssemblyCarOrder::Instance()->details) {
        if (mounted->ID == loose.ID && mounted->Version == 0) plan.mountedPlace = mounted->Owner().Position();
    }
    const PlayerLook& look = *world.FindAll<PlayerLook>().at(0);
    plan.startYaw = look.Owner().Angles().y;
    plan.degreesPerPixel = look.sensitivityHor * Input::kAxisPerPixel;
    plan.carPlace = CarSystem::Instance()->Owner().Position();
    plan.reach = world.FindAll<PlayerRadar>().at(0)->checkDistance;
    const Camera& camera = *MainCamera();
    plan.eye = camera.Owner().Position();
    plan.spread = camera.Spread();
    const Vec3 onScreen = camera.ToScreen(plan.mountedPlace);
    plan.screenOfMounted = {std::lround(onScreen.x), XServer::kHeight - std::lround(onScreen.y)};
    return plan;
}

/// The centroid and the lowest point of the numbered pointer, which is drawn flat in the accent colour.
struct Pointer {
    Vec2 centre;
    Vec2 tip;
};

std::optional<Pointer> FindPointer(const Picture& picture) {
    constexpr int kLeastPixels = 1500, kTolerance = 8;
    const Vec3 accent = Vec3(Theme::kAccent.r, Theme::kAccent.g, Theme::kAccent.b) * 255.f;
    Vec2 sum(0);
    Vec2 tip(0, -1);
    int count = 0;
    // Below the notices at the top, and clear of the display's buttons and of the prompt at the bottom.
    const auto onDisplay = [](int x, int y) {
        return (x < 200 && y < 260) || (x < 160 && y > 560) || (x > 480 && x < 800 && y > 640);
    };
    for (int y = 160; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            if (onDisplay(x, y)) continue;
            const std::uint8_t* pixel = &picture.rgb[3 * (static_cast<std::size_t>(y) * picture.width + x)];
            const Vec3 difference = glm::abs(Vec3(pixel[0], pixel[1], pixel[2]) - accent);
            if (std::max({difference.x, difference.y, difference.z}) > kTolerance) continue;
            sum += Vec2(x, y);
            ++count;
            if (y > tip.y) tip = Vec2(x, y);
        }
    }
    if (count < kLeastPixels) return std::nullopt;
    return Pointer{sum / static_cast<float>(count), tip};
}

/// The player's side of the program: the debug log, the picture, and the hands.
class Player {
public:
    Player(const XServer& server, Program& program, const Plan& plan)
        : server_(server), program_(program), plan_(plan), yaw_(plan.startYaw) {}

    float Yaw() const { return yaw_; }

    /// Whether the middle of the view has been redrawn since `before`, which tells that the input given since has
    /// been read.
    bool WaitForRedraw(const Picture& before, Timeout limit = 10s) const {
        constexpr int kTop = 160, kBottom = 100;
        const int height = XServer::kHeight - kTop - kBottom, enough = XServer::kWidth * height / 200;
        return WaitUntil(
            [&] { return server_.Grab().ChangedPixels(before, 0, kTop, XServer::kWidth, height) > enough; }, limit);
    }

    /// Turns the view by a number of degrees; positive is right and down.
    void Turn(float yaw, float pitch) {
        const Picture before = server_.Grab();
        Look(yaw, pitch);
        WaitForRedraw(before);
    }

    /// Turns to look at `point` from `eye`.
    void TurnToward(Vec3 eye, Vec3 point) {
        const Vec3 way = point - eye;
        const float yaw = glm::degrees(std::atan2(way.x, way.z));
        const float pitch = -glm::degrees(std::atan2(way.y, glm::length(Vec2(way.x, way.z))));
        Turn(std::remainder(yaw - yaw_, 360.f), pitch - pitch_);
    }

    /// Turns to a yaw and a pitch.
    void TurnTo(float yaw, float pitch) { Turn(std::remainder(yaw - yaw_, 360.f), pitch - pitch_); }

    /// Taps the key to walk, a frame at a time, until the log says that the player has come near the car.
    bool WalkUntilNearTheCar() const {
        const std::size_t before = program_.Output().size();
        for (int step = 0; step < 10 * kMostSteps; ++step) {
            if (program_.Output().find("debug: Near the car", before) != npos) return true;
            Step("w", server_.Grab());
        }
        return false;
    }

    /// The angles from the middle of the view to a point of the screen.
    Vec2 AnglesTo(Vec2 point) const {
        const Vec2 offCentre = (point - Vec2(XServer::kWidth, XServer::kHeight) / 2.f) /
                               (Vec2(XServer::kWidth, XServer::kHeight) / 2.f) * plan_.spread;
        return glm::degrees(glm::atan(offCentre));
    }

    /// Turns until the pointer is in the middle of the view, across only or both ways.
    bool FacePointer(bool upAndDownToo) {
        for (int attempt = 0; attempt < 12; ++attempt) {
            const Picture seen = server_.Grab();
            const std::optional<Pointer> pointer = FindPointer(seen);
            if (!pointer) return false;
            const Vec2 angles = AnglesTo(upAndDownToo ? pointer->tip : pointer->centre);
            if (std::abs(angles.x) < kAimTolerance && (!upAndDownToo || std::abs(angles.y) < kAimTolerance))
                return true;
            Turn(angles.x, upAndDownToo ? angles.y : 0);
        }
        return false;
    }

    /// Walks at the pointer, facing it before each step, until it shows that the part is near.
    bool WalkToPointer() {
        for (int step = 0; step < kMostSteps; ++step) {
            const bool faced = FacePointer(false);
            const Picture before = server_.Grab();
            const std::optional<Pointer> pointer = FindPointer(before);
            // Come too near, the pointer may have sunk out of the view.
            if (!faced || !pointer) {
                Step("s", before);
                continue;
            }
            // The pointer hangs over the part, below the eye, and sinks in the view as the part comes near.
            const float below = AnglesTo(pointer->centre).y;
            if (below > kNearPointerPitch) return true;
            Step("w", before);
        }
        return false;
    }

    /// Steps back while the pointer is steeply below, as it is when the shelf above the part hides it.
    bool BackOffFromPointer() {
        for (int step = 0; step < kMostSteps; ++step) {
            const Picture before = server_.Grab();
            const std::optional<Pointer> pointer = FindPointer(before);
            if (pointer && AnglesTo(pointer->centre).y + pitch_ < kTooNearPointerPitch) return true;
            Step("s", before);
        }
        return false;
    }

    /// Taps the key, which moves the player for a frame or two, or not at all if the program did not look at the
    /// keyboard in between; then lets the picture catch up.
    void Step(const std::string& key, const Picture& before) const {
        server_.HoldKey(key, true);
        std::this_thread::sleep_for(kTap);
        server_.HoldKey(key, false);
        WaitForRedraw(before, 1s);
    }

    /// The last thing the log says the player aimed at.
    std::string Aimed() const { return LastAfter("debug: Aiming at "); }
    bool Took(const std::string& part) const { return program_.Output().find("debug: Took " + part) != npos; }

    /// Sweeps the view down from where it looks now, in columns ever farther to either side, until `wanted` says yes
    /// to what is aimed at.
    bool SearchBelow(const std::function<bool(const std::string&)>& wanted, float stepDegrees, int down, int across) {
        if (wanted(Aimed())) return true;
        Vec2 at(0);
        for (int column = 0; column <= 2 * across; ++column) {
            const int side = (column + 1) / 2 * (column % 2 ? 1 : -1);  // 0, 1, -1, 2, -2 ...
            const float x = static_cast<float>(side);
            for (int row = 0; row <= down; ++row) {
                const Vec2 next(x, column % 2 ? static_cast<float>(row) : static_cast<float>(down - row));
                Turn((next.x - at.x) * stepDegrees, (next.y - at.y) * stepDegrees);
                at = next;
                if (wanted(Aimed())) return true;
            }
        }
        return false;
    }

    static constexpr std::size_t npos = std::string::npos;
    // In degrees below the middle of the view. Between them, the part is near, and in sight under the shelf above.
    static constexpr float kNearPointerPitch = 12, kTooNearPointerPitch = 18;
    static constexpr float kAimTolerance = 1.5f;  // degrees: a few pixels
    static constexpr int kMostSteps = 100;
    static constexpr auto kTap = std::chrono::milliseconds(60);

private:
    std::string LastAfter(const std::string& prefix) const {
        const std::string output = program_.Output();
        const std::size_t at = output.rfind(prefix);
        if (at == npos) return "";
        const std::size_t start = at + prefix.size();
        return output.substr(start, output.find('\n', start) - start);
    }

    /// Moves the mouse by as much as turns the view so, and keeps count of where the view has turned.
    void Look(float yaw, float pitch) {
        const Int2 move(std::lround(yaw / plan_.degreesPerPixel), std::lround(pitch / plan_.degreesPerPixel));
        if (move == Int2(0)) return;
        server_.MoveMouseBy(move.x, move.y);
        yaw_ += static_cast<float>(move.x) * plan_.degreesPerPixel;
        pitch_ += static_cast<float>(move.y) * plan_.degreesPerPixel;
    }

    const XServer& server_;
    Program& program_;
    const Plan& plan_;
    float yaw_ = 0, pitch_ = 0;  ///< Of the view, in degrees; positive pitch looks down.
};

std::optional<SaveData> SaveIn(const std::filesystem::path& data) {
    std::ifstream file(data / "SaveFolder" / "Z19.txt", std::ios::binary);
    if (!file) return std::nullopt;
    std::stringstream bytes;
    bytes << file.rdbuf();
    try {
        return DecodeSave(bytes.str());
    } catch (const std::exception&) {
        return std::nullopt;  // Caught while it was being replaced.
    }
}

bool IsOnCar(const SaveData& save, int id) {
    const auto has = [id](const std::vector<DetailSaveData>& list) {
        return std::ranges::any_of(list, [id](const DetailSaveData& part) { return part.detailID == id; });
    };
    return has(save.instalDetail) || has(save.waitingScreawingDetail);
}

/// The middle of the first colour swatch shows its colour.
bool ShowsMenu(const XServer& server, const Rect& swatch) {
    return ShareOfColour(
               server.Grab(),
               {swatch.x + swatch.width / 3, swatch.y + swatch.height / 3, swatch.width / 3, swatch.height / 3},
               kCarColours[0]) > 0.9f;
}

/// Where the player stands after taking a part, in front of its shelf, in metres from it.
constexpr float kFromShelf = 1;
/// The yaw of a clear way from the shelves to where the car can be worked on.
constexpr float kWayToTheCar = 330;

/// Where the way from `eye` at kWayToTheCar comes within reach of the car.
Vec3 WhereTheCarIsNear(Vec3 eye, const Plan& plan) {
    const Vec3 way = AroundAxis(kUp, kWayToTheCar) * kForward;
    const Vec3 car = Vec3(plan.carPlace.x, eye.y, plan.carPlace.z);
    for (float along = 0; along < 30; along += 0.05f) {
        if (glm::distance(eye + way * along, car) <= plan.reach) return eye + way * along;
    }
    return eye;
}

TEST(RoundTrip, FirstPartFittedInANewGameIsOnTheCarWhenTheGameIsContinued) {
    ScreenLayout layout;
    const Int2 newGame = layout.CentreOf("New game"), proceed = layout.CentreOf("Continue");
    const Rect swatch = layout.AreaOf("Colour 0");
    layout.Click("New game");
    layout.WaitForScene("Game");
    const Plan plan = PlanFrom(layout);
    const Rect advice = layout.AreaOf("Walk to the numbered part, aim at it and click");
    const Rect adviceIcon{advice.x - 50, advice.y, 50, advice.height};
    ASSERT_FALSE(plan.part.empty());

    const XServer server;
    const TemporaryFolder folder;
    const std::filesystem::path data = folder.Path() / "data";
    const std::vector<std::string> arguments{"--window", "1280x720", "--data-dir", data, "--verbose"};
    const auto inGarage = [&] { return ShareOfColour(server.Grab(), adviceIcon, Theme::kAccent) > 0.004f; };
    Picture fresh;
    {
        Program program(server.Name(), arguments, folder.Path() / "first");
        Player player(server, program, plan);
        ASSERT_TRUE(WaitUntil([&] { return ShowsMenu(server, swatch); }, 120s)) << program.Output();
        server.Click(newGame.x, newGame.y);
        ASSERT_TRUE(WaitUntil(inGarage, 120s)) << program.Output();
        fresh = server.Grab();

        // Round to the pointer, which is behind the player at the start, and up to its shelf.
        const Vec3 way = plan.partPlace - plan.eye;
        float turn = glm::degrees(std::atan2(way.x, way.z)) - plan.startYaw;
        turn = std::remainder(turn, 360.f);
        player.Turn(turn, 0);
        ASSERT_TRUE(player.FacePointer(false)) << "no pointer in sight";
        ASSERT_TRUE(player.WalkToPointer());
        ASSERT_TRUE(player.BackOffFromPointer());
        ASSERT_TRUE(player.FacePointer(true));

        const auto isPart = [&](const std::string& aimed) { return aimed == plan.part; };
        ASSERT_TRUE(player.SearchBelow(isPart, 2, 15, 3)) << "the part is not to be aimed at; last: " << player.Aimed();
        server.ClickHere();
        ASSERT_TRUE(WaitUntil([&] { return player.Took(plan.part); }, 20s)) << player.Aimed();

        // To the car: north-west at first, clear of the jack and the lift's post, until the player is near enough to
        // fit the part, and there at its ghost.
        const Vec3 eye = plan.partPlace + Vec3(0, plan.eye.y - plan.partPlace.y, 0) -
                         AroundAxis(kUp, player.Yaw()) * kForward * kFromShelf;
        player.TurnTo(kWayToTheCar, 0);
        ASSERT_TRUE(player.WalkUntilNearTheCar());
        player.TurnToward(WhereTheCarIsNear(eye, plan), plan.mountedPlace);
        player.Turn(0, -15);
        const auto isGhost = [&](const std::string& aimed) { return aimed.starts_with(plan.part); };
        ASSERT_TRUE(player.SearchBelow(isGhost, 3, 12, 4)) << "no ghost to be aimed at; last: " << player.Aimed();
        server.PressKey("e");
        ASSERT_TRUE(WaitUntil(
            [&] {
                const std::optional<SaveData> save = SaveIn(data);
                return save && IsOnCar(*save, plan.partId);
            },
            20s))
            << program.Output();
        EXPECT_EQ(program.Quit(), EXIT_SUCCESS);
    }

    // Started again and continued, the player stands where a new game starts, and sees the part on the car.
    Program program(server.Name(), arguments, folder.Path() / "again");
    ASSERT_TRUE(WaitUntil([&] { return ShowsMenu(server, swatch); }, 120s)) << program.Output();
    server.Click(proceed.x, proceed.y);
    ASSERT_TRUE(WaitUntil(inGarage, 120s)) << program.Output();
    const Picture continued = server.Grab();
    const auto changedAround = [&](Int2 centre) {
        constexpr int kSide = 100;
        const int changed = continued.ChangedPixels(fresh, centre.x - kSide / 2, centre.y - kSide / 2, kSide, kSide);
        return static_cast<float>(changed) / (kSide * kSide);
    };
    EXPECT_GT(changedAround(plan.screenOfMounted), 0.2f) << "where the part goes on the car";
    EXPECT_LT(changedAround(plan.screenOfMounted + Int2(-250, 150)), 0.02f) << "the floor in front of the car";
    EXPECT_EQ(program.Quit(), EXIT_SUCCESS);
    const std::optional<SaveData> save = SaveIn(data);
    ASSERT_TRUE(save);
    EXPECT_TRUE(IsOnCar(*save, plan.partId));
}

}  // namespace
