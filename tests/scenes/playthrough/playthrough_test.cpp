// The whole game, from a first start to a tuned car, played through the input devices alone.

#include "assembly/assembly_car_order.h"
#include "assembly/car_system.h"
#include "assembly/jack.h"
#include "assembly/spray.h"
#include "platform/adverts/local_adverts.h"
#include "platform/log.h"
#include "platform/vehicle.h"
#include "player/food_item.h"
#include "player/player_controll.h"
#include "player/player_role_play.h"
#include "scenes/editions.h"
#include "scenes/playthrough/album.h"
#include "scenes/playthrough/scripted_player.h"
#include "scenes/playthrough/stuck.h"
#include "scenes/site.h"
#include "services/money_manager.h"
#include "support/user.h"
#include "support/world_test.h"
#include "workshop/canister.h"
#include "workshop/car_door_interractable.h"
#include "workshop/delivery_props.h"
#include "workshop/garage_door.h"
#include "workshop/item_work.h"
#include "workshop/refuel_pistol.h"
#include "workshop/refuel_station.h"
#include "workshop/shop_buy_button.h"
#include "workshop/shop_trigger.h"
#include "workshop/shop_work.h"
#include "workshop/trailer_script.h"
#include "workshop/trigger_shop.h"
#include "workshop/tuning_buy_slot.h"
#include "workshop/work_event_trigger.h"
#include "workshop/work_system.h"

using namespace Commands;

namespace {

// Looked up anew at each call, so it still finds the right car after SaveAndStartAgain has put a
// new scene in place of the old one.
CarSystem& TheCar() { return *CarSystem::Instance(); }
AssemblyCarOrder& Registry() { return *AssemblyCarOrder::Instance(); }
float Fuel() { return TheCar().vekra_Car->fuel; }
int Balance() { return MoneyManager::Balance(); }

// Measures in a straight line between positions. Among equally near ones the first found wins, and
// with none in the scene Require throws Stuck.
template <class T>
T& Nearest(Vec3 place) {
    const std::vector<T*> all = World::Current().FindAll<T>();
    Require(!all.empty(), "what the player looks for is not in the scene");
    return **std::ranges::min_element(all, {}, [&](T* each) { return glm::distance(each->Owner().Position(), place); });
}

/// Every part on the car, with its state and colour.
std::set<std::string> PartsOnCar() {
    // Plain text instead of pointers, so that a set taken before a restart can be compared with
    // one taken after it, when the objects are new ones. Inactive details are left out.
    std::set<std::string> parts;
    for (const DetailData* part : Registry().details) {
        if (!part->Owner().IsActive()) continue;
        parts.insert(fmt::format("{}, {}, colour {}", part->detailName,
                                 TheCar().CheckInstal(part->ID) ? "installed" : "waiting", part->colorID));
    }
    return parts;
}

// The steps run on one world and in one order: each starts from where the last one left the
// player, the car and the things. Only the budget and the list of bought variants pass between
// them through fields.
class Playthrough : public WorldTest, public testing::WithParamInterface<Edition> {
protected:
    InputScript& Script() { return player_->script; }
    Pedestrian& OnFoot() { return player_->onFoot; }
    Mechanic& AtWork() { return player_->mechanic; }
    Chauffeur& AtTheWheel() { return player_->chauffeur; }

    // Serves the first start and the reloads alike. The screen size comes first because building
    // the player already launches the scene; emplace also destroys the player of the scene before.
    void Start() {
        world->SetScreenSize(Album::ScreenSize(GetParam().screen));
        player_.emplace(GetParam().scene, GetParam().touch);
        Album::Take("1-first-view");
    }

    // Parts and balance are copied out before the world quits, since nothing that points into the
    // old scene may be used after Restart. Start then builds a new player for the new scene.
    void SaveAndStartAgain() {
        const std::set<std::string> parts = PartsOnCar();
        const int balance = Balance();
        Script().Press(kSave);
        Script().Wait(1);
        world->Quit();
        Restart();
        Start();
        EXPECT_EQ(PartsOnCar(), parts);
        EXPECT_EQ(Balance(), balance);
    }

    void PaintAPart() {
        Spray& can = Nearest<Spray>(OnFoot().Position());
        // Takes the last entry of the installed list, so at least one part must be on the car; the
        // test builds half of it first.
        DetailData& part = *TheCar().installedDetailsID.back();
        OnFoot().Take(can.Owner());
        AtWork().AimAtCar(part.Owner());
        Script().Press(kPaint);
        EXPECT_EQ(part.colorID, can.colorID);
        PutDownNear(Site::kLift + Vec3(-3, 0, 4));
    }

    /// As the player walking around it sees it: from ahead on its left, and from behind on its right.
    void LookAroundTheCar() {
        constexpr float kStandOff = 3.5f;  // m from its middle, along and across, to have all of it in view.
        const Object& car = TheCar().Owner();
        // The corners are in the car's own axes, so they hold however it is parked: (-1, 0, 1)
        // becomes (-3.5, 0, 3.5), about 4.9 m from the middle if the car is not scaled.
        for (const auto& [moment, corner] :
             {std::pair("5-car-front", Vec3(-1, 0, 1)), std::pair("5-car-rear", Vec3(1, 0, -1))}) {
            OnFoot().WalkTo(car.PointToWorld(corner * kStandOff), 0.5f);
            // Measured from the camera, not from the feet, because it is the view that has to
            // point at the car's middle.
            OnFoot().TurnTo(car.Position() - OnFoot().Radar().playerCamera->Owner().Position());
            Album::Take(moment);
        }
    }

    // The thing is dropped from wherever the walk ends, up to a metre from the place, and gets a
    // second to come to rest before the next step needs it.
    void PutDownNear(Vec3 place) {
        OnFoot().WalkTo(place, 1);
        Script().Press(kDrop);
        Script().Wait(1);
    }

    // The car's middle is the goal, though the body cannot stand there; the walk is over once the
    // middle is within the radar's reach.
    void GoToTheCar() {
        const float reach = OnFoot().Radar().checkDistance;
        OnFoot().WalkTo(TheCar().Owner().Position(), reach, NearTheCar());
    }
    Pedestrian::Zone NearTheCar() { return Pedestrian::Around(TheCar().Owner(), OnFoot().Radar().checkDistance); }

    /// The moving car may come between the eye and the jack.
    void Pump(Jack& jack, const Command& command, const std::function<bool()>& done) {
        // Each round aims once and presses until the work is done or the view has lost the jack.
        // Five rounds are allowed, aims 0 to 4; if it is still not done after them, Require throws
        // Stuck.
        for (int aims = 0; !done(); ++aims) {
            Require(aims < 5, "it stops at {:.2f} of its travel", jack.status);
            OnFoot().AimAt(jack.Owner());
            Script().PressUntil(
                command, [&] { return done() || OnFoot().Radar().DetectedThing() != &jack.Owner(); }, 10);
        }
    }

    void JackUpTheCar() {
        Jack& jack = *FindInScene<Jack>();
        const Vec3 home = jack.Owner().Position();
        Object& place = TheCar().ghostJacks->GetAllBelow<JackPosition>(Search::HiddenToo).front()->Owner();
        // The jack's place moves with the car, so its height tells how far the car is raised. This
        // resting height is read before the jack is set.
        const float lowered = place.Position().y;
        OnFoot().Take(jack.Owner());
        GoToTheCar();
        OnFoot().Work(place, kUse, NearTheCar());

        Pump(jack, kRaiseJack, [&] { return jack.status >= 1; });
        EXPECT_GT(place.Position().y, lowered + 0.1f);
        Pump(jack, kLowerJack, [&] { return jack.status <= 0; });
        // The car needs time to sink back before its height is compared; after that it may differ
        // from the start by 2 cm at most.
        Script().Wait(2);
        EXPECT_NEAR(place.Position().y, lowered, 0.02f);
        OnFoot().Take(jack.Owner());
        PutDownNear(home + kRight);
    }

    // The walk ends as soon as the door allows opening, and only then is its message's button
    // clicked. The wait at the end lets the door move before anyone goes through.
    void OpenTheGarageDoor() {
        const GarageDoor& door = *FindInScene<GarageDoor>();
        OnFoot().WalkInto(door.Owner(), [&] { return door.allowOpen; });
        Script().Click(*door.MessageUI->Get<Button>());
        Require(door.opened, "it stays shut");
        Script().Wait(5);
    }

    /// Keeps the walk within the hose's reach.
    static bool OnTheLeash(Vec3 body) {
        // The reach is a square, not a circle: 2 m along x and 3 m along z count as 3 m, not 3.6
        // m. Height does not count, and 0.3 m is kept in hand.
        const Vec3 fromPump = glm::abs(body - Site::kPump);
        return std::max(fromPump.x, fromPump.z) < PlayerControll::kLeash - 0.3f;
    }

    // The pistol has to be in hand before the pump's holder can be worked. An empty hand
    // afterwards is the proof that it was hung up.
    void HangUp(RefuelPistol& pistol) {
        OnFoot().Take(pistol.Owner());
        OnFoot().Work(*pistol.refuelStation->pistolPlace, kUse, OnTheLeash);
        Require(!OnFoot().Radar().TakenInstruments(), "the pistol does not go back on the pump");
    }

    void FillTheCanister() {
        Canister& canister = *FindInScene<Canister>();
        RefuelPistol& pistol = *FindInScene<RefuelPistol>();
        OnFoot().Take(canister.Owner());
        // The canister goes to the pump first, because the pistol cannot be carried further than
        // the hose allows.
        PutDownNear(Site::kPump + Vec3(2.5f, 0, -2));
        OnFoot().Take(pistol.Owner());

        // Pushes on sideways for 120 frames, so that it is the hose that stops the player; the
        // zero step then ends the movement before the position is compared.
        for (int frame = 0; frame < 120; ++frame) OnFoot().Sidestep(kRight);
        OnFoot().Sidestep(kZero);
        EXPECT_NEAR(OnFoot().Position().x - Site::kPump.x, PlayerControll::kLeash, 0.2f) << "the end of the hose";

        const Pedestrian::Zone near = Pedestrian::Around(canister.Owner(), canister.distanceDetectPlayers);
        OnFoot().WalkTo(canister.Owner().Position(), canister.distanceDetectPlayers, near);
        OnFoot().Work(*canister.pistolPlase, kUse, near);
        // The pistol goes out of use by itself when the filling ends, and the canister must then
        // be exactly full.
        Script().WaitUntil([&] { return !pistol.use; }, 30);
        EXPECT_EQ(canister.currentVolume, canister.maxVolume);
        HangUp(pistol);
    }

    void PourTheCanisterIntoTheCar() {
        Canister& canister = *FindInScene<Canister>();
        // Both amounts are read before pouring, as the canister is empty afterwards and the tank's
        // gain can only be told from the difference.
        const float carried = canister.currentVolume, before = Fuel();
        OnFoot().Take(canister.Owner());
        OnFoot().Work(TheCar().krizkaBochka->Owner(), kUse, NearTheCar());
        Script().Wait(2);
        OnFoot().Work(*TheCar().canistersRefuelPlace, kUse, NearTheCar());
        Script().WaitUntil([&] { return !canister.use; }, 30);
        EXPECT_EQ(canister.currentVolume, 0);
        // The tank may be off by one frame's flow and a tenth of it more: at 5 a second and frames
        // of 0.02 s that would be 0.11.
        EXPECT_NEAR(Fuel(), before + carried, canister.speedFiling * InputScript::kFrameTime * 1.1f);

        OnFoot().Take(canister.Owner());
        AtWork().AimAtCar(*TheCar().canisterTransportPlace);
        Script().Press(kUse);
        EXPECT_TRUE(canister.trasport);
        // The car is driven next, so the lift has to be down again after the work on it.
        AtWork().SetLift(0);
    }

    void FillUpAtThePump() {
        AtTheWheel().Drive(
            {Site::kLift + kForward * 10.f, Site::kPump + Vec3(5.5f, 0, -1), Site::kPump + Vec3(5, 0, 3)});
        RefuelPistol& pistol = *FindInScene<RefuelPistol>();
        // Both limits hold at once: near enough to reach the car, and near enough to the pump for
        // the hose. The car stands still meanwhile, so the zone is built once.
        const Pedestrian::Zone atTheFiller = [near = NearTheCar()](Vec3 body) {
            return near(body) && OnTheLeash(body);
        };
        OnFoot().Take(pistol.Owner());
        OnFoot().WalkTo(TheCar().Owner().Position(), OnFoot().Radar().checkDistance, atTheFiller);
        OnFoot().Work(*TheCar().pistolPlace, kUse, atTheFiller);
        // While the pistol is in the car, the car must not let itself be driven.
        EXPECT_FALSE(TheCar().resolutionGetCar);
        Script().WaitUntil([&] { return !pistol.use; }, 30);
        EXPECT_EQ(Fuel(), TheCar().vekra_Car->tankCapacity);
        HangUp(pistol);
    }

    void WatchTheVideo() {
        const AdvertBoard& board = *FindInScene<AdvertBoard>();
        Require(board.video.root->IsActive(), "no video plays");
        // One second longer than the video, so that it has ended and its reward has been given
        // when the caller looks.
        Script().Wait(AdvertBoard::kVideoSeconds + 1);
    }

    static std::size_t ItemCount() { return World::Current().FindAll<ItemWork>().size(); }

    void TakeTwoJobs() {
        const Vec3 gate{Site::kPump.x + 5, Site::kGround, Site::kStreetZ - 6};
        std::vector<Vec3> course = Chauffeur::RoadBetween(gate + kRight * 6.f, Site::kDepot.centre);
        // The gate goes in front of the road's points, so that the car leaves the station through
        // it before turning along the street.
        course.insert(course.begin(), gate);
        AtTheWheel().Drive(course);

        const WorkSystem& jobs = *WorkSystem::instance;
        OnFoot().WalkInto(FindInScene<DeliveryProps>()->Owner(), [&] { return jobs.PanelStartWork->IsActive(); });
        Album::Take("8-job-offer");
        Script().Click(*jobs.AcceptButton);
        const std::size_t firstBatch = ItemCount();
        EXPECT_GE(firstBatch, 2u);
        EXPECT_FALSE(jobs.AcceptButton->IsUsable());
        // A second may pass between the click and this check, hence two readings. The seconds have
        // no leading zero, so five minutes read "5:0".
        EXPECT_THAT(jobs.WaitingTimeForAccept->text, testing::AnyOf("5:0", "4:59"));

        // The plain button is locked until the time runs out, so the second job is taken by way of
        // a video and must add at least two more items.
        Script().Click(*jobs.AcceptWithAdsButton);
        WatchTheVideo();
        EXPECT_GE(ItemCount(), firstBatch + 2);
    }

    void LoadTheTrailer() {
        const TrailerScript& trailer = *TrailerScript::Instance();
        for (ItemWork* item : World::Current().FindAll<ItemWork>()) {
            // Asked before the next item is picked up, so the player never stands with cargo in
            // hand at a full trailer. What does not fit stays at the depot.
            if (trailer.IsFull()) break;
            OnFoot().Take(item->Owner());
            OnFoot().Work(trailer.Owner(), kLoad);
            Require(!OnFoot().Radar().TakenCargo(), "\"{}\" does not go on", item->Owner().name);
        }
    }

    void DeliverTheLoad() {
        const TrailerScript& trailer = *TrailerScript::Instance();
        const int loaded = trailer.cargoCount;
        const Vec3 place = Site::kDeliveryPlots.front().centre;
        AtTheWheel().Drive(Chauffeur::RoadBetween(Site::kDepot.centre, place));
        EXPECT_EQ(trailer.cargoCount, loaded) << "none fell off on the way";

        // A Ref, because delivering destroys the item: it then turns false, which ends the walk
        // into the trigger.
        for (const Ref<ItemWork> item : trailer.Owner().GetAllBelow<ItemWork>()) {
            // Worked out anew for each item from the balance of that moment. With 500 in hand and
            // pay from 50 to 80, the new balance must be from 550 to 579.
            const int least = Balance() + item->minPaid, limit = Balance() + item->maxPaid;
            OnFoot().Take(item->Owner());
            OnFoot().WalkInto(Nearest<WorkEventTrigger>(place).Owner(), [&] { return !item; });
            Album::Take("8-delivery");
            EXPECT_THAT(Balance(), testing::AllOf(testing::Ge(least), testing::Lt(limit)));
        }
        EXPECT_EQ(trailer.cargoCount, 0);
    }

    /// The cheapest variant on offer of a part that nothing follows. The shop is open.
    TuningBuySlot& ChooseVariant() {
        Script().Click("Tuning");
        const auto cost = [](const TuningBuySlot* slot) {
            // False sorts before true, so a part with nothing after it wins over a cheaper one
            // that has: 300 beats 100. Price decides only among equals.
            const bool last = Registry().DetailDataGetForIndexAndStockVersion(slot->indexDetail)->nextDetails.empty();
            return std::pair(!last, slot->price);
        };
        return **std::ranges::min_element(ShopWork::Instance()->buttonsTuningShop, {}, cost);
    }

    void EarnByVideos(int sum) {
        // Pays in steps of 100 and may overshoot: from 120 to a sum of 340 takes three videos and
        // ends at 420. A video that does not pay throws, so the loop cannot run on for ever.
        while (Balance() < sum) {
            const int before = Balance();
            Script().Click("+100 $");
            WatchTheVideo();
            Require(Balance() == before + 100, "the video does not pay");
        }
    }

    void OpenTheOrderForm() {
        OnFoot().WalkInto(FindInScene<ShopTrigger>()->Owner(), [] { return FindShownWidget("Order"); });
        Script().Press(kOrder);
        Require(ShopWork::IsOpen(), "the form does not open");
    }

    void CloseTheShop() {
        Script().Click(*ShopWork::Instance()->shopMenu->Owner().FindBelow("Close")->Get<Button>());
        Require(!ShopWork::IsOpen(), "the shop does not close");
    }

    void OrderWithoutMoney() {
        const std::size_t food = world->FindAll<FoodItem>().size(), parts = Registry().interactDetail.size();
        OpenTheOrderForm();
        Script().Click(*ShopWork::Instance()->buttonsFoodShop.front()->Owner().Get<Button>());
        const TuningBuySlot& slot = ChooseVariant();
        // The shop takes the prices once and the order form twice, three times in all; the fourth
        // is a reserve. With 150 and 20 the budget is 680, of which 510 is spent if the same
        // variant is chosen again.
        budget_ = 4 * (slot.price + ShopWork::Instance()->GetPrice(0));
        Script().Click(*slot.Owner().Get<Button>());
        CloseTheShop();
        EXPECT_EQ(Balance(), 0);
        EXPECT_EQ(world->FindAll<FoodItem>().size(), food);
        EXPECT_EQ(Registry().interactDetail.size(), parts);
    }

    /// Some food and a variant, in the open shop, at `factor` times their prices.
    void Buy(int factor) {
        const ShopWork& shop = *ShopWork::Instance();
        // The factor changes nothing that is clicked; it is what the game is expected to charge, 1
        // in the shop and 2 by order. The sum is worked out before the clicks that change the
        // balance.
        int expected = Balance() - factor * shop.GetPrice(0);
        Script().Click(*shop.buttonsFoodShop.front()->Owner().Get<Button>());
        const TuningBuySlot& slot = ChooseVariant();
        Album::Take("7-shop");
        expected -= factor * slot.price;
        // Kept as index and version, not as a pointer, so that it still names the part after the
        // reload.
        bought_.emplace_back(slot.indexDetail, slot.versionDetail);
        Script().Click(*slot.Owner().Get<Button>());
        EXPECT_EQ(Balance(), expected);
        CloseTheShop();
    }

    void BuyInTheShop() {
        AtTheWheel().Drive(Chauffeur::RoadBetween(TheCar().Owner().Position(), Site::kShop.centre));
        AtTheWheel().Unhitch();
        EarnByVideos(budget_);
        OnFoot().WalkInto(FindInScene<TriggerShop>()->Owner(), ShopWork::IsOpen);
        Buy(1);
    }

    void OrderAndEat() {
        OpenTheOrderForm();
        Buy(2);
        const PlayerRolePLay& survival = *PlayerRolePLay::Instance;
        // Food may raise either value, so the sum is compared.
        const auto wellBeing = [&] { return survival.health->Value() + survival.thirst->Value(); };
        Script().Wait(1);
        const Ref<FoodItem> food = Nearest<FoodItem>(ShopWork::Instance()->deliveryPlace->Position());
        OnFoot().AimAt(food->Owner());
        // Read after aiming, right before the press, since both values wear down while the player
        // moves about.
        const float before = wellBeing();
        Script().Press(kTake);
        EXPECT_FALSE(food);
        EXPECT_GT(wellBeing(), before);
    }

    void FitWhatWasBought() {
        // Every bought part must have come through the reload, though only the first is fitted.
        for (const ClassFormat variant : bought_) {
            Require(FindVariant(Registry().interactDetail, variant), "a bought part is gone");
        }
        AtWork().Exchange(*FindVariant(Registry().interactDetail, bought_.front()));
        EXPECT_TRUE(FindVariant(TheCar().installedDetailsID, bought_.front()));
    }

private:
    // Empty until Start, as building the player needs a world ready to launch, and filled anew
    // after each reload.
    std::optional<ScriptedPlayer> player_;
    int budget_ = 0;  ///< Enough for all the shopping.
    std::vector<ClassFormat> bought_;
};

TEST_P(Playthrough, BuildsFuelsDrivesEarnsAndTunes) {
    // Made before the first start, so warnings and errors of loading count too, over both reloads.
    const LogCapture log;
    Start();
    Doing("ordering without money", [&] { OrderWithoutMoney(); });
    // Half, rounded down, so that painting and the first reload meet a car with parts both on and
    // still missing.
    Doing("building the first half", [&] { AtWork().BuildUntil(Mechanic::KindCount() / 2); });
    Doing("painting", [&] { PaintAPart(); });
    Doing("reloading half-way", [&] { SaveAndStartAgain(); });
    Doing("finishing the car", [&] { AtWork().FinishCar(); });
    ASSERT_EQ(TheCar().installedDetailsID.size(), Mechanic::KindCount());
    Doing("lowering the lift", [&] { AtWork().SetLift(0); });
    if (Album::IsOpen()) Doing("looking at the car", [&] { LookAroundTheCar(); });
    Doing("using the jack", [&] { JackUpTheCar(); });
    Doing("opening the garage door", [&] { OpenTheGarageDoor(); });
    Doing("filling the canister", [&] { FillTheCanister(); });
    Doing("pouring the canister", [&] { PourTheCanisterIntoTheCar(); });
    Doing("filling up", [&] { FillUpAtThePump(); });
    Doing("hitching the trailer", [&] { AtTheWheel().Hitch(); });
    Doing("taking jobs", [&] { TakeTwoJobs(); });
    Doing("loading the trailer", [&] { LoadTheTrailer(); });
    Doing("delivering", [&] { DeliverTheLoad(); });
    Doing("shopping", [&] { BuyInTheShop(); });
    Doing("ordering and eating", [&] { OrderAndEat(); });
    // Comes between buying and fitting, so the save must bring back parts that are not yet on the
    // car.
    Doing("reloading", [&] { SaveAndStartAgain(); });
    Doing("tuning", [&] { FitWhatWasBought(); });
    EXPECT_THAT(log.warnings, testing::IsEmpty());
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

// One run for each car edition, which sets the scene, the screen and whether touch is used.
INSTANTIATE_TEST_SUITE_P(, Playthrough, testing::ValuesIn(kCarEditions), testing::PrintToStringParamName());

}  // namespace
