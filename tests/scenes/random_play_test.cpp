// Each scene played at random through every device, with saves, reloads, kills, stalls, resized screens and lost focus
// along the way; nothing may break, and the car can still be finished from what was saved.
//
// RANDOM_PLAY_MINUTES sets the simulated minutes of play in each scene and scheme (a few by default; 60 for a soak).
// RANDOM_PLAY_SEED replays the run that a failure names.

#include <cstdlib>
#include <deque>

#include "assembly/assembly_car_order.h"
#include "assembly/car_system.h"
#include "constructor/car_constructor_core.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/rendering.h"
#include "scenes/editions.h"
#include "scenes/playthrough/scripted_player.h"
#include "scenes/playthrough/stuck.h"
#include "scenes/random_play/random_hands.h"
#include "scenes/random_play/soundness.h"
#include "scenes/scenes.h"
#include "scenes/site.h"
#include "services/control_system.h"
#include "services/money_manager.h"
#include "services/save_system.h"
#include "support/user.h"
#include "support/world_test.h"

using namespace Commands;

namespace {

constexpr double kDefaultMinutes = 3;
constexpr std::size_t kNotesKept = 16;
constexpr std::array kErrandNames{
    "take a loose part", "fit the part in hand", "build", "take a part off", "move the lift", "walk", "drop"};
/// Simulated seconds between the checks of every number in the scene; the parts are checked after every act.
constexpr double kStretch = 30;
/// Simulated seconds between the times the car is finished from the save, and at the end.
constexpr double kFinishingStretch = 600;
/// From the smallest screen the display serves to the widest, and 4:3.
constexpr std::array<Int2, 6> kScreens{
    {{800, 480}, {1024, 768}, {1280, 720}, {1600, 1200}, {1920, 1080}, {2340, 1080}}};

std::string Listing(const std::vector<DetailSaveData>& parts) {
    std::string text;
    for (const DetailSaveData& part : parts)
        text += fmt::format(" {}.{}/{}", part.detailID, part.detailVersion, part.colorID);
    return text;
}

/// A save, to be read: each part as ID.version/colour. Loose parts come back in the scene's order, whatever order they
/// were saved in.
std::string Readable(SaveData save) {
    std::ranges::sort(save.interactDetail, {}, [](const DetailSaveData& part) {
        return std::tuple(part.detailID, part.detailVersion, part.colorID);
    });
    std::string text =
        fmt::format("installed:{}\npermitted:{}\nwaiting:{}\nloose:{}", Listing(save.instalDetail),
                    Listing(save.resolutionDetail), Listing(save.waitingScreawingDetail), Listing(save.interactDetail));
    for (const PremiliniaryData& bench : save.premiliniaryDatas) {
        text += fmt::format("\nbase {}: fitted:{}; places:{}; permitted: {}", bench.IDDetail,
                            Listing(bench.installedDetail), Listing(bench.directlyConnectedDetail),
                            fmt::join(bench.resolutionInstalDetail, " "));
    }
    return text;
}

/// Where a restore must put each part of a save. The save keeps a part that waits for its bolts on a sub-assembly
/// among the loose ones, and so it comes back loose.
Placements PlacesIn(const SaveData& save) {
    Placements places;
    for (const auto* list : {&save.instalDetail, &save.waitingScreawingDetail}) {
        for (const DetailSaveData& part : *list) places.emplace("car", ClassFormat(part.detailID, part.detailVersion));
    }
    for (const DetailSaveData& part : save.interactDetail) {
        places.emplace("loose", ClassFormat(part.detailID, part.detailVersion));
    }
    for (const PremiliniaryData& bench : save.premiliniaryDatas) {
        for (const DetailSaveData& part : bench.installedDetail) {
            if (part.detailID != bench.IDDetail) {
                places.emplace("on " + KindName(bench.IDDetail), ClassFormat(part.detailID, part.detailVersion));
            }
        }
    }
    return places;
}

double MinutesOfPlay() {
    const char* minutes = std::getenv("RANDOM_PLAY_MINUTES");
    return minutes ? std::atof(minutes) : kDefaultMinutes;
}

std::uint32_t SeedFor(const Edition& edition) {
    if (const char* seed = std::getenv("RANDOM_PLAY_SEED")) return static_cast<std::uint32_t>(std::stoul(seed));
    return static_cast<std::uint32_t>(std::hash<std::string>{}(edition.name) % 100000);
}

/// The scripted player's errands, on the car scenes' scene of the moment.
struct Errands {
    explicit Errands(bool touch) : script(touch) {}

    InputScript script;
    Pedestrian onFoot{script};
    Mechanic mechanic{script, onFoot};
};

class RandomPlay : public testing::TestWithParam<Edition> {
protected:
    bool IsCarScene() const { return GetParam().scene != "Constructor"; }
    double Played() const { return banked_ + world_->Time() - worldStart_; }
    std::string Where() const {
        std::string recent;
        for (const std::string& line : notes_) recent += "\n  " + line;
        return fmt::format("at {:.1f} s of play (seed {}), after:{}", Played(), seed_, recent);
    }
    /// Keeps the latest of what the player did beside random input, for the report of a failure.
    void Note(std::string what) {
        notes_.push_back(fmt::format("{:7.1f} s: {}", Played(), what));
        if (notes_.size() > kNotesKept) notes_.pop_front();
    }

    void Launch() { Launch(folder_.Path()); }
    void Launch(const std::filesystem::path& dataFolder) {
        world_ = std::make_unique<World>(
            WorldSetup{.dataFolder = dataFolder, .screenSize = screen_, .seed = static_cast<std::uint32_t>(chance_())});
        AddScenes({.touch = GetParam().touch, .firstScene = GetParam().scene});
        world_->LoadScene(kLaunchScene);
        Require(RunUntil([&] { return world_->SceneName() == GetParam().scene; }, 60), "the scene does not load");
        RunSeconds(1);
        worldStart_ = world_->Time();
        Attach();
    }

    /// To the scene that is running now.
    void Attach() {
        errands_.reset();
        hands_.Forget();
        if (!IsCarScene()) return;
        car_ = CarSystem::Instance();
        saveFile_ = ControlSystem::Instance()->SaveFileName();
        errands_.emplace(GetParam().touch);
    }

    /// What a fresh start would load: the save file as it stands, or a new car.
    SaveData Saved() const {
        const std::optional<std::string> bytes = ReadFile(folder_.Path() / "SaveFolder" / saveFile_);
        return bytes ? DecodeSave(*bytes) : fresh_;
    }

    /// Ends the world normally or as a kill would, and starts it again on the same data folder.
    void StartAgain(bool killed) {
        const std::optional<SaveData> expected = IsCarScene() ? std::optional(Saved()) : std::nullopt;
        const int balance = MoneyManager::Balance();
        if (!killed) world_->Quit();
        const SaveData written = IsCarScene() ? Saved() : SaveData{};
        banked_ += world_->Time() - worldStart_;
        errands_.reset();
        world_.reset();
        Launch();
        if (!IsCarScene()) return;
        const char* how = killed ? "a kill" : "a normal end";
        const SaveData& saved = killed ? *expected : written;
        EXPECT_EQ(Readable(SaveSystem::PreparationSaveData()), Readable(saved))
            << "the car does not come back as it was saved, after " << how << ' ' << Where();
        const Placements restored = PlacesOnShow(), wanted = PlacesIn(saved);
        EXPECT_TRUE(restored == wanted) << "after " << how << ", in the wrong place: " << Misplaced(restored, wanted)
                                        << "; missing from its place: " << Misplaced(wanted, restored) << ' '
                                        << Where();
        EXPECT_EQ(MoneyManager::Balance(), balance) << "after " << how << ' ' << Where();
        CheckParts(true);
    }

    void Save() {
        if (GetParam().touch && FindShownWidget("Save")) return TouchAt(ScreenCentreOf(*FindShownWidget("Save")));
        TapKey(Key::F5);
    }

    void Resize() {
        screen_ = kScreens[chance_() % kScreens.size()];
        world_->SetScreenSize(screen_);
    }

    /// The window loses the keyboard, which lifts everything held.
    void LoseFocus() {
        The<Input>().ReleaseAll();
        hands_.Forget();
    }

    /// One errand of the scripted player, which may well be impossible in the state random play has left.
    void RunErrand() {
        hands_.LetGo();
        if (!IsStillOn()) return;
        Errands& errand = *errands_;
        CarSystem& car = *car_;
        const auto any = [&](const Refs<DetailData>& parts) {
            return parts.empty() ? nullptr : parts[chance_() % parts.size()].Get();
        };
        const int kind = static_cast<int>(chance_() % 7);
        Note(fmt::format("errand {}", kErrandNames[kind]));
        try {
            switch (kind) {
                case 0:
                    if (DetailData* part = any(AssemblyCarOrder::Instance()->interactDetail))
                        errand.onFoot.Take(part->Owner());
                    break;
                case 1:
                    if (const DetailData* held = errand.onFoot.Radar().TakenDetail()) {
                        const int id = held->ID;
                        errand.mechanic.AimAtCar({[id] { return CarSystem::Instance()->GetTargetDetail(id); }});
                        errand.script.Press(kUse);
                    }
                    break;
                case 2:
                    errand.mechanic.BuildUntil(car.installedDetailsID.size() + car.waitingScrewing.size() + 1 +
                                               chance_() % 4);
                    break;
                case 3:
                    if (DetailData* part = any(car.installedDetailsID)) {
                        Note("  " + part->detailName);
                        errand.mechanic.AimAtCar(part->Owner());
                        errand.script.Press(kTakeOff);
                    }
                    break;
                case 4:
                    errand.mechanic.SetLift(static_cast<float>(chance_() % 3) / 2);
                    break;
                case 5: {
                    const Vec2 half = Site::kGarage.size / 2.f - 1.f;
                    const Vec3 place = Site::kGarage.centre + Vec3(static_cast<float>(chance_() % 200) / 100 - 1, 0,
                                                                   static_cast<float>(chance_() % 200) / 100 - 1) *
                                                                  Vec3(half.x, 0, half.y);
                    errand.onFoot.WalkTo(place, 1);
                    break;
                }
                default:
                    errand.script.Press(kDrop);
            }
            ++tally_.errands;
        } catch (const Stuck& stuck) {
            Note(fmt::format("  stuck: {}", stuck.what()));
            ++tally_.stuckErrands;
        }
        if (errands_) errands_->script.LetGo();
    }

    /// Clicks where a part of the kit's car shows, which takes it off or puts it on.
    void ClickAPartOfTheKit() {
        const Ostrel::CarConstructorCore* core = FindInScene<Ostrel::CarConstructorCore>();
        const Refs<Ostrel::CarPart> parts = core ? Ostrel::PartsBelow(core->Car) : Refs<Ostrel::CarPart>{};
        if (parts.empty()) return hands_.Act();
        const Vec3 point = core->Owner().Get<Camera>()->ToScreen(parts[chance_() % parts.size()]->Owner().Position());
        hands_.Click(Vec2(point));
        for (int frame = 0; frame < 3; ++frame) hands_.Frame();
    }

    /// Whether the scene that the errands serve still runs.
    bool IsStillOn() const {
        return !world_->IsLoading() && world_->SceneName() == GetParam().scene && (!IsCarScene() || car_);
    }

    /// The scene may have been replaced from inside the game: by the menu, or after the player's death.
    void FollowSceneChanges() {
        if (IsStillOn()) return;
        errands_.reset();
        const auto back = [&] {
            return !world_->IsLoading() && world_->SceneName() == GetParam().scene &&
                   (!IsCarScene() || CarSystem::Instance());
        };
        Note(fmt::format("the game goes to \"{}\"", world_->SceneName()));
        if (!RunUntil(back, 20)) return StartAgain(false);
        Attach();
        CheckParts(true);
    }

    void Step() {
        FollowSceneChanges();
        const auto roll = chance_() % 1000;
        if (roll < 800) return hands_.Act();
        if (roll < 900) return IsCarScene() ? RunErrand() : ClickAPartOfTheKit();
        if (roll < 940) {
            Note("save");
            ++tally_.saves;
            return Save();
        }
        if (roll < 955) {
            Resize();
            ++tally_.resizes;
            return Note(fmt::format("screen {}x{}", screen_.x, screen_.y));
        }
        if (roll < 970) {
            Note("lost focus");
            ++tally_.focusLosses;
            return LoseFocus();
        }
        if (roll < 980) {
            Note("stall");
            ++tally_.stalls;
            return world_->Frame(2);
        }
        const bool killed = roll >= 990;
        Note(killed ? "kill and start" : "normal end and start");
        ++(killed ? tally_.kills : tally_.restarts);
        StartAgain(killed);
    }

    /// Every part in exactly one place; a part is gained only by paying for it, and lost never.
    void CheckParts(bool reloaded) {
        if (!IsCarScene()) {
            EXPECT_EQ(KitGarageFaults(), "") << Where();
            tally_.mostOffTheCar = std::max(tally_.mostOffTheCar, KitPartsInGarage());
            return;
        }
        const Inventory listed = ListedParts(), shown = PartsOnShow();
        EXPECT_TRUE(listed == shown) << "listed, not on show: " << Surplus(listed, shown)
                                     << "; on show, not listed: " << Surplus(shown, listed) << "; " << Where();
        const Placements listedPlaces = ListedPlaces(), placesOnShow = PlacesOnShow();
        EXPECT_TRUE(listedPlaces == placesOnShow)
            << "listed there, not on show there: " << Misplaced(listedPlaces, placesOnShow)
            << "; on show there, not listed there: " << Misplaced(placesOnShow, listedPlaces) << "; " << Where();
        if (!reloaded) {
            EXPECT_EQ(Surplus(owned_, listed), "none") << "lost " << Where();
            if (MoneyManager::Balance() >= balance_) {
                EXPECT_EQ(Surplus(listed, owned_), "none") << "unpaid " << Where();
            }
        }
        tally_.mostOnCar = std::max(tally_.mostOnCar, car_->installedDetailsID.size() + car_->waitingScrewing.size());
        owned_ = listed;
        balance_ = MoneyManager::Balance();
    }

    /// Saves, and lets the scripted player finish the car from a copy of the data folder; play then goes on from the
    /// original.
    void FinishTheCar() {
        Note("finishing the car from a copy of the save");
        Save();
        RunSeconds(1);
        world_->Quit();
        banked_ += world_->Time() - worldStart_;
        errands_.reset();
        world_.reset();
        {
            const TemporaryFolder copy;
            std::filesystem::copy(folder_.Path(), copy.Path(), std::filesystem::copy_options::recursive);
            Launch(copy.Path());
            try {
                errands_->mechanic.FinishCar();
            } catch (const Stuck& stuck) {
                ADD_FAILURE() << "the car cannot be finished from the save: " << stuck.what() << "; " << Where();
            }
            EXPECT_EQ(car_->installedDetailsID.size(), Mechanic::KindCount()) << Where();
            fmt::print("{}: {:.0f} s played, and the car finished from the save\n", GetParam().name, Played());
            std::fflush(stdout);
            world_->Quit();
            errands_.reset();
            world_.reset();
        }
        Launch();
        CheckParts(true);
    }

    TemporaryFolder folder_;
    std::uint32_t seed_ = SeedFor(GetParam());
    std::mt19937 chance_{seed_};
    Int2 screen_ = GetParam().screen;
    std::unique_ptr<World> world_;
    RandomHands hands_{chance_, GetParam().touch};
    std::optional<Errands> errands_;
    Ref<CarSystem> car_;
    SaveData fresh_;
    std::deque<std::string> notes_;
    std::string saveFile_;
    double banked_ = 0, worldStart_ = 0;
    Inventory owned_;
    int balance_ = 0;
    struct {
        int saves = 0, resizes = 0, focusLosses = 0, stalls = 0, restarts = 0, kills = 0, errands = 0, stuckErrands = 0;
        std::size_t mostOnCar = 0, mostOffTheCar = 0;
    } tally_;
};

TEST_P(RandomPlay, BreaksNothingThatWasSavedAndLeavesTheCarFinishable) {
    fmt::print("{}: seed {} (replay with RANDOM_PLAY_SEED={})\n", GetParam().name, seed_, seed_);
    std::fflush(stdout);
    SCOPED_TRACE(fmt::format("seed {}", seed_));
    const LogCapture log;
    try {
        Launch();
        if (IsCarScene()) fresh_ = SaveSystem::PreparationSaveData();
        CheckParts(true);
        const double length = MinutesOfPlay() * 60;
        for (double checked = 0, finished = 0; Played() < length && !HasFailure();) {
            Step();
            if (IsStillOn()) CheckParts(false);
            if (Played() >= checked + kStretch) {
                checked = Played();
                EXPECT_EQ(FindNonFinite(), "") << "not a number " << Where();
            }
            if (IsCarScene() && Played() >= finished + kFinishingStretch && Played() + kFinishingStretch < length) {
                finished = Played();
                FinishTheCar();
            }
        }
        if (IsCarScene() && !HasFailure()) FinishTheCar();
    } catch (const Stuck& stuck) {
        FAIL() << stuck.what() << ' ' << Where();
    }
    EXPECT_THAT(log.errors, testing::IsEmpty()) << "seed " << seed_;
    for (const std::string& warning : std::set(log.warnings.begin(), log.warnings.end()))
        fmt::print("{}: warned {} times: {}\n", GetParam().name, std::ranges::count(log.warnings, warning), warning);
    fmt::print(
        "{}: {:.0f} s played; {} saves, {} resizes, {} lost focus, {} stalls, {} restarts, {} kills; {} errands "
        "done and {} not; at most {} parts on the car, {} in the kit's garage\n",
        GetParam().name, Played(), tally_.saves, tally_.resizes, tally_.focusLosses, tally_.stalls, tally_.restarts,
        tally_.kills, tally_.errands, tally_.stuckErrands, tally_.mostOnCar, tally_.mostOffTheCar);
}

// Both cars in both schemes, and the kit, which is played with the mouse alone.
INSTANTIATE_TEST_SUITE_P(, RandomPlay,
                         testing::Values(kCarEditions[0], kCarEditions[1], kCarEditions[2], kCarEditions[3],
                                         Edition{"Kit", "Constructor", false, {1280, 720}}),
                         testing::PrintToStringParamName());

}  // namespace
