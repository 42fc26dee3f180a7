/*
 * Drives the game's scenes through simulated keys, mouse and fingers and checks what the player
 * sees: buttons, windows, the map, captions, and notices about files. Each test first calls Start,
 * which goes from the launch scene to "Game" in the touch or the keyboard scheme and fills in the
 * shared player reference that the other helpers use. Input takes effect when frames run, so the
 * tests alternate between giving input, running frames or seconds, and looking up widgets by the
 * name or caption they show. Tests that go through both schemes call Restart before Start, and
 * tests of failed writes put a disk fault in place and lift it again themselves.
 */
#include <set>

#include "assembly/car_system.h"
#include "interface/interface_system.h"
#include "platform/files.h"
#include "platform/localisation.h"
#include "platform/physics.h"
#include "platform/preferences.h"
#include "platform/rendering.h"
#include "platform/text.h"
#include "platform/ui.h"
#include "player/player_look.h"
#include "player/player_radar.h"
#include "player/player_role_play.h"
#include "player/underwater_controller.h"
#include "scenes/outdoors/outdoors.h"
#include "scenes/playthrough/floor_map.h"
#include "scenes/scenes.h"
#include "services/ads_manager.h"
#include "services/constance.h"
#include "services/money_manager.h"
#include "support/temporary_folder.h"
#include "support/user.h"
#include "support/world_test.h"
#include "workshop/car_door_interractable.h"
#include "workshop/shop_work.h"
#include "workshop/tuning_buy_slot.h"

namespace {

class Displays : public WorldTest {
protected:
    // The scheme is settled here, when the scenes are added, so a test cannot change it later
    // without a restart. The player is looked up only after "Game" has become the current scene
    // and two frames have run.
    void Start(bool touch) {
        AddScenes({.touch = touch, .firstScene = "Game"});
        world->LoadScene(kLaunchScene);
        ASSERT_TRUE(RunUntil([&] { return world->SceneName() == "Game"; }));
        RunFrames(2);
        player = FindInScene<PlayerRadar>();
    }
    // Swaps the two canvases directly, so the player is not in the car and nothing else about
    // driving has begun.
    void ShowDrivingDisplay() {
        player->playerCanvas->SetSwitchedOn(false);
        player->carCanvas->SetSwitchedOn(true);
    }
    // Returns the yaw itself and not the turn, so a caller needs an earlier yaw to compare it
    // with. The mouse really moves at each call: where the view is free to turn, two calls in a
    // row give different results.
    float YawAfterMovingTheMouse() {
        The<Input>().MoveMouseBy({100, 0});
        RunFrames();
        return player->Owner().Angles().y;
    }

    // Turns false once the object it refers to is gone. The drowning test relies on this to notice
    // that the scene has been replaced, and must then look the player up again.
    Ref<PlayerRadar> player;
};

TEST_F(Displays, TouchButtonsOfferedTogetherAreLargeAndClearOfEachOtherOnEveryScreen) {
    Start(true);
    player->SetEnabled(false);
    for (const char* name : {"Interact", "Drop", "JackRaise", "GetCar", "JoinTrail", "Shop"}) {
        InterfaceSystem::Instance()->ButtonControll(name, true);
    }
    // Goes through the shown, interactable controls on three screens; the look pad is left out
    // because it is a surface for dragging and not a button. The height is held against the
    // screen's height: at 800x480 a button needs 0.1 * 480 = 48 pixels, at 1024x768 it needs 0.08
    // * 768, about 61.
    const auto expectReachable = [&](std::size_t least) {
        // A tablet's screen is larger, so a smaller share of it makes a button.
        for (const auto& [screen, share] :
             {std::pair{Int2{800, 480}, 0.1f}, {Int2{2340, 1080}, 0.1f}, {Int2{1024, 768}, 0.08f}}) {
            world->SetScreenSize(screen);
            // Counted so that the check cannot pass merely because few or no buttons were shown.
            // The caller gives the least number for its display: 16 on foot with the extra buttons
            // switched on, 13 when driving.
            std::size_t count = 0;
            for (Control* control : world->FindAll<Control>()) {
                const Object& object = control->Owner();
                if (!control->interactable || !object.Get<Widget>()->IsShown() || object.Get<LookPad>()) continue;
                ++count;
                const Rect rect = object.Get<Widget>()->ScreenRect();
                EXPECT_GE(rect.height, share * screen.y) << object.name << " at " << screen.x;
                for (const Vec2 way : {Vec2{1, 0}, Vec2{-1, 0}, Vec2{0, 1}, Vec2{0, -1}}) {
                    // Probes just inside the edge, at 0.48 of the height from the centre, where
                    // 0.5 would be the edge itself. The sideways probes use the height too, so a
                    // wide button is tested over a square about its middle: one 48 pixels high is
                    // touched about 23 pixels to each side. A neighbour drawn over any of these
                    // points would be returned by ControlAt instead.
                    const Vec2 point = rect.Centre() + way * rect.height * 0.48f;
                    EXPECT_TRUE((Rect{0, 0, 1.f * screen.x, 1.f * screen.y}).Contains(point)) << object.name;
                    EXPECT_EQ(ControlAt(point), control) << object.name << " at " << screen.x;
                }
            }
            EXPECT_GE(count, least);
        }
    };
    expectReachable(16);
    ShowDrivingDisplay();
    expectReachable(13);
}

TEST_F(Displays, ADragTurnsTheViewByItsShareOfTheScreenTheSameAtEverySize) {
    Start(true);
    // Fingers move by whole pixels, as on a real screen.
    const auto turnOfADrag = [&](float shareOfHeight) {
        const Vec2 screen = ScreenSize();
        // Starts in the middle, 60% along the height, for example at (400, 288) on 800x480. The
        // next line makes sure that the look pad is what lies there, since a drag begun on a
        // button would not measure the view.
        const Vec2 start = glm::round(screen * Vec2(0.5f, 0.6f));
        EXPECT_TRUE(ControlAt(start) && ControlAt(start)->Owner().Get<LookPad>());
        const float yaw = player->Owner().Angles().y;
        The<Input>().PlaceFinger(0, start);
        RunFrames();
        constexpr int kSteps = 8;
        for (int step = 1; step <= kSteps; ++step) {
            // Each place is reckoned from the start and not from the last step, so rounding does
            // not add up. On 800x480 a share of 0.2 is 96 pixels in steps of 12. A share of 0.02
            // is 9.6 pixels, placed at 1, 2, 4, 5, 6, 7, 8 and 10.
            The<Input>().PlaceFinger(0, start + glm::round(Vec2(screen.y * shareOfHeight * step / kSteps, 0)));
            RunFrames();
        }
        The<Input>().LiftFinger(0);
        RunFrames();
        return SignedDegrees(player->Owner().Angles().y - yaw);
    };
    std::vector<float> turns;
    for (const Int2 screen : {Int2{1280, 720}, Int2{800, 480}, Int2{2340, 1080}}) {
        SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y);
        world->SetScreenSize(screen);
        const float turn = turnOfADrag(0.2f);
        // The first screen sets the measure, and the later ones must agree with it within 2%.
        if (!turns.empty()) {
            EXPECT_NEAR(turn, turns.front(), 0.02f * std::abs(turns.front()));
        }
        turns.push_back(turn);
        // The tolerance is wider here because whole pixels weigh more in a short drag: on 800x480
        // the finger ends at 10 pixels instead of 9.6, which is already 4% too far.
        EXPECT_NEAR(turnOfADrag(0.02f), turn / 10, 0.1f * std::abs(turn / 10)) << "a small drag turns little";
    }
    // The comparisons above are relative and would hold for a view that never turns, so the turn
    // itself must be more than 10 degrees.
    EXPECT_GT(std::abs(turns.front()), 10);
}

TEST_F(Displays, TheCrouchButtonShowsWhetherCrouchingIsOn) {
    Start(true);
    Object& button = *FindShownWidget("SitDown");
    // Takes the colour of the button and that of its first child, so that both can be compared
    // with how they looked while standing.
    const auto looks = [&] {
        return std::pair(button.Get<Image>()->colour, button.Children()[0]->Get<Image>()->colour);
    };
    const auto standing = looks();
    const float eye = player->playerCamera->Owner().Position().y;
    TouchWidget(button);
    RunSeconds(1);
    EXPECT_LT(player->playerCamera->Owner().Position().y, eye - 0.5f);
    EXPECT_NE(looks().first, standing.first);
    EXPECT_NE(looks().second, standing.second);
    TouchWidget(button);
    RunSeconds(1);
    EXPECT_NEAR(player->playerCamera->Owner().Position().y, eye, 0.01f);
    EXPECT_EQ(looks(), standing);

    // Crouched under the raised car, where there is no room to stand, the button stays lit until the body rises.
    TouchWidget(button);
    RunSeconds(1);
    Walker& body = *player->Owner().Get<Walker>();
    const Vec3 under = CarSystem::Instance()->Owner().Position();
    // Walks the body at most 0.05 a frame, so 300 frames cover up to 15 units, and stops within
    // 0.2 of the car's position. The height is struck out of the direction because the car is
    // raised and only the way along the floor counts. Taking the smaller of the distance and 0.05
    // keeps a step from passing the target.
    for (int frame = 0; frame < 300 && LevelDistance(body.Owner().Position(), under) > 0.2f; ++frame) {
        const Vec3 way = (under - body.Owner().Position()) * Vec3(1, 0, 1);
        body.Move(glm::normalize(way) * std::min(glm::length(way), 0.05f));
        RunFrames();
    }
    // Has to hold before the button is touched: beside the car there might be room to stand, and
    // the checks below would then say nothing about the lack of it.
    ASSERT_LT(LevelDistance(body.Owner().Position(), under), 0.2f) << "the way under the car is blocked";
    TouchWidget(button);
    RunSeconds(1);
    EXPECT_LT(player->playerCamera->Owner().Position().y, eye - 0.5f) << "the player stood up under the car";
    EXPECT_NE(looks(), standing) << "the button shows standing while the body is down";
}

TEST_F(Displays, OneWindowIsOpenAtATimeHoweverQuicklyKeysFollowEachOther) {
    Start(false);
    const char* const kWindows[] = {"How to build your car", "Map", "Watch to the end for your reward"};
    // Lists the open windows in the order of kWindows, not in the order in which they were opened.
    const auto open = [&] {
        std::vector<std::string> names;
        for (const char* name : kWindows) {
            if (FindShownWidget(name)) names.emplace_back(name);
        }
        return names;
    };
    // Sets all the keys down before a frame runs, so the game meets them in the same frame, unlike
    // TapKey calls that follow one another.
    const auto pressTogether = [](std::initializer_list<Key> keys) {
        for (const Key key : keys) The<Input>().SetKey(key, true);
        RunFrames();
        for (const Key key : keys) The<Input>().SetKey(key, false);
        RunFrames(3);
    };
    // Presses Escape at most three times, once for each window that could be open, and stops as
    // soon as none is. A further press would not be harmless: with no window open, Escape frees
    // the mouse.
    const auto closeAll = [&] {
        for (int i = 0; i < 3 && !open().empty(); ++i) TapKey(Key::Escape);
        RunFrames(2);
        ASSERT_THAT(open(), testing::IsEmpty());
    };

    TapKey(Key::F1);
    TapKey(Key::Q);
    RunFrames(2);
    EXPECT_THAT(open(), testing::ElementsAre("Map")) << "the newest window takes the place of the other";
    TapKey(Key::H);
    RunFrames(2);
    EXPECT_THAT(open(), testing::ElementsAre("Watch to the end for your reward"));
    closeAll();

    // Only the number of open windows is checked, so either key of a pair may win.
    for (const auto keys : {std::initializer_list<Key>{Key::F1, Key::H}, {Key::H, Key::F1}, {Key::F1, Key::Q}}) {
        pressTogether(keys);
        EXPECT_THAT(open(), testing::SizeIs(1));
        closeAll();
    }

    // A timed advert lets the player go back to the window in use.
    TapKey(Key::Q);
    RunSeconds(1);
    AdsManager::Instance->ShowInter();
    RunFrames(3);
    // Makes sure that the advert really came up; without it the map would still be open and the
    // next check would prove nothing. The map has been open for a second by now, whereas the shop
    // in the next test is opened two frames before its advert and is closed by it.
    ASSERT_TRUE(The<Input>().IsCovered());
    EXPECT_THAT(open(), testing::ElementsAre("Map")) << "the advert closed the window in use";
}

TEST_F(Displays, TheShopTakesThePlaceOfTheMapAndGoesWithAnAdvertRightAfterIt) {
    Start(false);
    ShopWork& shop = *ShopWork::Instance();
    TapKey(Key::Q);
    shop.UseShop(false);
    RunFrames(2);
    EXPECT_FALSE(FindShownWidget("Map"));
    EXPECT_TRUE(shop.IsUse);
    AdsManager::Instance->ShowInter();
    RunFrames(3);
    ASSERT_TRUE(The<Input>().IsCovered());
    EXPECT_FALSE(shop.IsUse) << "the shop was opened just before the advert";
}

TEST_F(Displays, TheMouseTurnsTheViewUnlessTabAWindowOrTheCloseUpFreesIt) {
    Start(false);
    // Each pair holds an action that frees the mouse and the one that gives it back to the view.
    // They run in this order in a single scene, so each second action must undo its first
    // completely or the next pair starts from a wrong state.
    const std::pair<std::function<void()>, std::function<void()>> reasons[] = {
        {[] { TapKey(Key::Tab); }, [] { TapKey(Key::Tab); }},
        {[] { TapKey(Key::Escape); },
         [] {
             ClickAt({640, 360});
         }},
        {[] { TapKey(Key::Q); }, [] { TapKey(Key::Escape); }},
        {[] { TapKey(Key::F1); }, [] { ClickWidget("Got it"); }},
        {[] { ShopWork::Instance()->UseShop(false); }, [] { ClickWidget("Close"); }},
        {[&] { player->playerLook->normal = false; }, [&] { player->playerLook->normal = true; }}};
    for (const auto& [begin, end] : reasons) {
        const float yaw = YawAfterMovingTheMouse();
        begin();
        RunFrames();
        EXPECT_FALSE(The<Input>().WantsMouseCaptured());
        // The mouse has moved by another 100 pixels since the yaw was taken, so an equal yaw means
        // that the movement was ignored. After the second action the same movement must turn the
        // view by more than a degree.
        EXPECT_NEAR(YawAfterMovingTheMouse(), yaw, 0.01f);
        end();
        RunFrames();
        EXPECT_TRUE(The<Input>().WantsMouseCaptured());
        EXPECT_GT(std::abs(YawAfterMovingTheMouse() - yaw), 1);
    }

    // Tab frees the pointer, which the click on "Menu" needs. In the menu scene the mouse must
    // then be in use for pointing.
    TapKey(Key::Tab);
    ClickWidget("Menu");
    EXPECT_EQ(world->SceneName(), "Menu");
    EXPECT_EQ(The<Input>().mouseUse, MouseUse::Pointing);
}

TEST_F(Displays, TheLastTuningSlotIsReachedByScrollingAndBuysItsOwnVariant) {
    Start(true);
    MoneyManager::Instance->AddMoneyValue(100000);
    ShopWork& shop = *ShopWork::Instance();
    shop.UseShop(false);
    TouchWidget("Tuning");
    // The reference shows whether the purchase took place: the slot is removed when it is bought,
    // and the reference turns false.
    const Ref<TuningBuySlot> last = shop.buttonsTuningShop.back();
    // Worked out before the purchase, because the price is read from the slot, which is gone
    // afterwards.
    const int left = MoneyManager::Balance() - last->price;
    // Swipes eight times, each time moving one finger from 100 through 200 to 450 in three frames,
    // to bring the end of the list into reach.
    for (int swipe = 0; swipe < 8; ++swipe) {
        for (const float y : {100, 200, 450}) {
            The<Input>().PlaceFinger(0, {540, y});
            RunFrames();
        }
        The<Input>().LiftFinger(0);
    }
    RunSeconds(1);
    TouchWidget(last->Owner());
    EXPECT_FALSE(last);
    EXPECT_EQ(PlayerRolePLay::Instance->moneyInShop->text, std::to_string(left));
}

TEST_F(Displays, TheMapShowsTheCarWhereItStands) {
    Start(false);
    Object& car = player->doorInterractable->Owner().Root();
    car.SetPosition({150, 25, 200});
    TapKey(Key::Q);
    Object& pin = *FindShownWidget("Your car pin");
    Object& layer = *pin.Parent();
    const Rect map = layer.Parent()->Parent()->Get<Widget>()->CanvasRect();
    // The pin's position is relative to the layer's centre and in the layer's own scale, so it is
    // multiplied by that scale before it is added.
    const Vec2 drawnAt =
        layer.Get<Widget>()->CanvasRect().Centre() + pin.Get<Widget>()->place.position * layer.LocalScale().x;
    // Turns the drawn place back into a place in the world: a pin a quarter of the way across the
    // map stands for kMapArea.x + 0.25 * kMapArea.width. The area's y and height run along the
    // world's z, hence the 200 and not the car's height of 25.
    EXPECT_NEAR(kMapArea.x + (drawnAt.x - map.x) / map.width * kMapArea.width, 150, 0.1f);
    EXPECT_NEAR(kMapArea.y + (drawnAt.y - map.y) / map.height * kMapArea.height, 200, 0.1f);
}

TEST_F(Displays, TheDrowningScreenRestartsFromEitherDisplay) {
    Start(false);
    for (const bool driving : {true, false}) {
        if (driving) ShowDrivingDisplay();
        FindInScene<UnderwaterController>()->ShowUnderwaterDie();
        ClickWidget("Restart");
        EXPECT_TRUE(FindShownWidget("Loading"));
        // The old player disappears with its scene, which shows that the restart has happened.
        // Waiting for the scene's name would not do, as it is "Game" before and after.
        ASSERT_TRUE(RunUntil([&] { return !player; }));
        RunSeconds(0.5f);
        TapKey(Key::Escape);  // The advert that follows.
        player = FindInScene<PlayerRadar>();
    }
}

TEST_F(Displays, EveryKeyCapShowsTheKeyThatPressesItsButton) {
    Start(false);
    std::set<std::string> shown;
    // Hidden labels are searched too, so caps on displays that are not up at the moment are
    // checked as well.
    for (const Label* label : world->FindAll<Label>(Search::HiddenToo)) {
        const Object* face = label->Owner().Parent();
        const Object* cap = face ? face->Parent() : nullptr;
        if (!cap || cap->name != "Key cap") continue;
        // Caps without a button name keys that the rules read themselves. The interact button's names the key of
        // what interacting would do just now.
        const Control* button = cap->GetAbove<Control>();
        if (!button || button->Owner().name == Constance::ButtonNames::INTERACTBUTTON) continue;
        EXPECT_EQ(label->text, Translate(KeyName(button->key))) << button->Owner().name;
        shown.insert(label->text);
    }
    // Guards against a search that finds no caps, for instance after a change in how they are
    // nested, and so would pass without comparing anything.
    EXPECT_THAT(shown, testing::IsSupersetOf({"F5", "Q", "F1", "H", "O", "Enter", "X", "I", "K", "V", "G", "B"}));
}

TEST_F(Displays, EveryCaptionHasItsRussian) {
    // Key names that are left out of the check for a Russian text. Names such as "F1" or "Q" need
    // no entry, because terms with fewer than two letters are skipped below.
    const std::set<std::string> keyNames{"WASD", "Tab", "Enter"};
    for (const bool touch : {false, true}) {
        Restart();
        Start(touch);
        for (const LabelTerm* label : world->FindAll<LabelTerm>(Search::HiddenToo)) {
            const std::string& term = label->Term();
            if (std::ranges::count_if(term, isalpha) < 2 || keyNames.contains(term)) continue;
            EXPECT_TRUE(The<Localisation>().Knows(Language::Russian, term)) << term;
        }
    }
}

TEST_F(Displays, TroublesWithFilesAreToldInEitherSchemeUntilTheyAreOld) {
    const std::filesystem::path save = dataFolder.Path() / "SaveFolder" / "Z19.txt";
    for (const bool touch : {false, true}) {
        Restart();
        // Clears away what the first round set aside, so that the second one also starts without a
        // kept copy.
        std::filesystem::remove(save.string() + ".damaged");
        // Written before Start, because the damaged save has to be there when the game reads it.
        ASSERT_TRUE(ReplaceFile(save, "not a save"));
        Start(touch);
        EXPECT_TRUE(FindShownWidget("The save could not be read, so the car starts afresh")) << touch;
        EXPECT_TRUE(FindShownWidget("It was kept as SaveFolder/Z19.txt.damaged")) << touch;

        // A save that fails meanwhile is told at once, and then the older news again.
        InjectDiskFault([](DiskStep step) { return step == DiskStep::Open ? EROFS : 0; });
        touch ? TouchWidget("Save") : TapKey(Key::F5);
        EXPECT_TRUE(FindShownWidget("Saving…")) << touch;
        RunSeconds(0.5f);
        InjectDiskFault({});
        EXPECT_TRUE(FindShownWidget("The game could not be saved")) << touch;
        EXPECT_TRUE(FindShownWidget("The folder is read-only.")) << touch;
        EXPECT_FALSE(FindShownWidget("Saving…")) << touch;
        // Nothing is left under the save's name: the damaged file was renamed, and the failed save
        // did not put a new one there.
        EXPECT_FALSE(FileExists(save)) << touch;
        // Each notice has kShownSeconds to itself, with half a second to spare here. After the
        // first wait the failed save gives way to the older news, and after the second no notice
        // is left.
        RunSeconds(FileTroubles::kShownSeconds + 0.5f);
        EXPECT_TRUE(FindShownWidget("The save could not be read, so the car starts afresh")) << touch;
        RunSeconds(FileTroubles::kShownSeconds + 0.5f);
        EXPECT_FALSE(FindShownWidget("File notice")) << touch;
    }
}

TEST_F(Displays, ASaveThatWorksIsShownSavingAndEndsTheNoticeOfAFailedOne) {
    const auto save = [] {
        TapKey(Key::F5);
        RunFrames();
    };
    const auto failWrites = [] { InjectDiskFault([](DiskStep step) { return step == DiskStep::Open ? ENOSPC : 0; }); };
    Start(false);
    failWrites();
    save();
    RunSeconds(0.5f);
    InjectDiskFault({});
    ASSERT_TRUE(FindShownWidget("The game could not be saved"));

    save();
    EXPECT_TRUE(FindShownWidget("Saving…"));
    RunSeconds(0.5f);
    // Half a second on, the sign is still up, whereas after a failed save it is gone by this time.
    EXPECT_TRUE(FindShownWidget("Saving…"));
    EXPECT_FALSE(FindShownWidget("File notice"));

    // Another file that fails to be written meanwhile says nothing of the save.
    RunSeconds(2);
    failWrites();
    The<Preferences>().StoreInt("Money", 1000);
    // Forces the preferences to be written while the fault is still in place; storing the number
    // alone need not touch the disk.
    The<Preferences>().Flush();
    InjectDiskFault({});
    RunFrames();
    ASSERT_TRUE(FindShownWidget("Settings and money could not be saved"));
    save();
    RunSeconds(0.5f);
    EXPECT_TRUE(FindShownWidget("Saving…"));
    EXPECT_TRUE(FindShownWidget("Settings and money could not be saved"));
}

TEST_F(Displays, FileNoticeNamesTheFileWithinTheDataFolderAndStaysClearOfTheButtons) {
    const std::filesystem::path save = dataFolder.Path() / "SaveFolder" / "Z19.txt";
    ASSERT_TRUE(ReplaceFile(save, "not a save"));
    Start(true);
    // Checks on a small and a wide screen that the notice lies within the screen's sides, overlaps
    // no shown control but the look pad, and has room for its text. Unlike the test of the touch
    // buttons, it also counts controls that are not interactable.
    const auto expectClear = [&](const std::string& detail) {
        for (const Int2 screen : {Int2{800, 480}, Int2{2340, 1080}}) {
            world->SetScreenSize(screen);
            RunFrames();
            const Object* notice = FindShownWidget("File notice");
            ASSERT_TRUE(notice) << detail;
            const Rect pill = notice->Get<Widget>()->ScreenRect();
            EXPECT_GE(pill.x, 0) << detail << " at " << screen.x;
            EXPECT_LE(pill.x + pill.width, screen.x) << detail << " at " << screen.x;
            for (const Control* control : world->FindAll<Control>()) {
                const Widget& widget = *control->Owner().Get<Widget>();
                if (!widget.IsShown() || control->Owner().Get<LookPad>()) continue;
                const Rect button = widget.ScreenRect();
                // Two rectangles are apart if one lies wholly to one side of the other, and
                // touching edges are allowed. A notice from 200 to 600 across is clear of a button
                // that begins at 600.
                const bool apart = button.x >= pill.x + pill.width || pill.x >= button.x + button.width ||
                                   button.y >= pill.y + pill.height || pill.y >= button.y + button.height;
                EXPECT_TRUE(apart) << control->Owner().name << " under " << detail << " at " << screen.x;
            }
            for (const Object* part : notice->Children()) {
                const Rect room = part->Get<Widget>()->ScreenRect();
                EXPECT_GE(room.x, pill.x);
                if (const Label* label = part->Get<Label>()) {
                    // Text is measured in canvas units and the label's rectangle in screen pixels,
                    // so the width is scaled before they are compared.
                    EXPECT_LE(MeasureText(label->text, label->style).x * CanvasScale(), room.width) << label->text;
                }
            }
        }
    };
    for (const auto& [language, detail] :
         {std::pair{Language::English, "It was kept as SaveFolder/Z19.txt.damaged"},
          {Language::Russian, "Повреждённый файл переименован в SaveFolder/Z19.txt.damaged"}}) {
        // The language changes while the notice is up, so its text has to follow without a new
        // notice being raised.
        The<Localisation>().SetLanguage(language);
        RunFrames();
        EXPECT_TRUE(FindShownWidget(detail)) << detail;
        expectClear(detail);
    }

    // A file kept elsewhere, far down a long path, is named by the end of its path.
    const TemporaryFolder elsewhere;
    // A folder name of 160 letters makes the path too long to be shown whole, and being outside
    // the data folder it cannot be shortened to a path within it.
    const std::filesystem::path far = elsewhere.Path() / std::string(160, 'g') / "Z19.txt";
    ASSERT_TRUE(ReplaceFile(far, "not a save"));
    SetAsideDamaged(far, "testing");
    // Gives the notice of the first file its full time, so that the one looked up below is about
    // the second file.
    RunSeconds(FileTroubles::kShownSeconds + 0.5f);
    for (const Language language : {Language::English, Language::Russian}) {
        The<Localisation>().SetLanguage(language);
        RunFrames();
        const Object* notice = FindShownWidget("File notice");
        ASSERT_TRUE(notice);
        const std::string detail = notice->Children().back()->Get<Label>()->text;
        // The cut is made at the front: an ellipsis stands for the start of the path, and the end
        // of the folder's name and the whole file name remain.
        EXPECT_THAT(detail, testing::AllOf(testing::HasSubstr(" …g"), testing::EndsWith("gggg/Z19.txt.damaged")));
        expectClear(detail);
    }
}

}  // namespace
