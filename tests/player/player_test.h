/*
 * Builds a small world with ground, car, player and display, and lets tests act in it through
 * simulated touch or through keyboard and mouse. Load puts everything together and can be called
 * again within a test for a fresh run. The input helpers set a state and then run frames, because
 * the game sees input only while frames run. The moves build on each other: a place to stand, a
 * turn of the eyes, then a press. Each test runs once per scheme, and the scheme decides which
 * device the helpers drive.
 */
#pragma once

#include <optional>

#include "assembly/small_car.h"
#include "interface/button_class.h"
#include "interface/fuel_indicator.h"
#include "interface/interface_system.h"
#include "interface/localize_detail_name_crutch.h"
#include "platform/input.h"
#include "platform/localisation.h"
#include "platform/preferences.h"
#include "platform/ui.h"
#include "player/player_look.h"
#include "player/player_radar.h"
#include "player/player_role_play.h"
#include "player/underwater_controller.h"
#include "scenes/player_rig/player_rig.h"
#include "support/world_test.h"

enum class Scheme { Touch, Desktop };

/// An on-screen button, and the key that does the same in the desktop scheme, if one does.
struct Binding {
    std::string_view button;
    // With Key::None, Set falls back to the on-screen button in the desktop scheme as well.
    Key key = Key::None;
};

// By touch, kTake and kUse are the same button, and what is held and aimed at decides between
// them. On the desktop they are two inputs, the left mouse button and E, so a test must name the
// one it means.
inline constexpr Binding kTake{"Interact", Key::MouseLeft}, kUse{"Interact", Key::E}, kDrop{"Drop", Key::F},
    kTakeOff{"RemoveDetail", Key::R}, kLeave{"MoveAway", Key::M}, kSit{"SitDown", Key::C}, kUseCase{"Interact"};

/// The game's player on a bare floor, with the small car and a display without looks. The tests put the player where
/// they want; everything else goes through the scheme's input.
class PlayerTest : public WorldTest, public testing::WithParamInterface<Scheme> {
protected:
    static constexpr float kFloor = SmallCar::kPosition.y;
    /// Far from the car and its parts.
    static constexpr Vec3 kClearing{-20, kFloor, 0};

    PlayerTest() { Load(); }

    static bool ByTouch() { return GetParam() == Scheme::Touch; }

    // Starts a new run while stored preferences stay. Objects and references from before the call
    // are dead afterwards; car, player, radar and display are set again here. The sensitivity is
    // stored before the rig is built, and the rig comes before the display, which is wired into
    // its fields.
    void Load() {
        Restart();
        The<Preferences>().StoreFloat("CameraSens", 0.5f);
        world->Author([&] {
            // One metre thick and centred half a metre below kFloor, so its top is exactly at
            // kFloor. It reaches 50 m from the origin along X and Z.
            Object& ground = NewObject("Ground", nullptr, {0, kFloor - 0.5f, 0});
            ground.tag = "Graund";
            ground.Add<ColliderBox>(Vec3(100, 1, 100));
            car.emplace();
            car->controls->mobileControl = ByTouch();
            player = BuildPlayerRig(kClearing, 0);
            radar = player.radar;
            radar->checkDistance = 3.5f;
            AddDisplay();
        });
        RunFrames(2);
    }

    /// A 0.3 m cube that can be aimed at.
    static Object& Thing(std::string_view tag, Vec3 position, Object* parent = nullptr) {
        Object& thing = NewObject(std::string(tag), parent, position);
        thing.tag = tag;
        thing.Add<MeshView>(SmallCar::Cube(0.3f));
        thing.Add<ColliderBox>(Vec3(0.3f));
        thing.Add<DetectObject>().NameObject = tag;
        return thing;
    }

    // Input

    static void Set(const Binding& binding, bool down) {
        if (ByTouch() || binding.key == Key::None) return The<ScreenControls>().SetButton(binding.button, down);
        The<Input>().SetKey(binding.key, down);
    }
    // The frame after letting go matters: actions that wait for the release have happened by the
    // time this returns.
    static void Press(const Binding& binding, int frames = 1) {
        Set(binding, true);
        RunFrames(frames);
        Set(binding, false);
        RunFrames();
    }
    /// Each of `axes` is -1, 0 or 1.
    static void Walk(Vec2 axes, float seconds) {
        SetMoveAxes(axes);
        RunSeconds(seconds);
        SetMoveAxes({0, 0});
        RunFrames();
    }
    /// One frame of look axes, right and up.
    static void Look(Vec2 axes) {
        if (ByTouch()) {
            SetAxes("ViewH", "ViewV", axes);
        } else {
            // Turns axes back into pixels, so the same `axes` mean the same turn with the mouse as
            // by touch.
            The<Input>().MoveMouseBy(axes / Input::kAxisPerPixel);
        }
        RunFrames();
        SetAxes("ViewH", "ViewV", {0, 0});
    }
    void TurnEyesTo(Vec3 point) {
        // Both angles run from 0 to 360, so the difference is wrapped: from a yaw of 350 to one of
        // 10 it is -340, which becomes 20. Dividing by the sensitivity gives the axis that causes
        // this turn, 8 at 2.5 degrees a unit. Pitch grows downwards while the axis points up,
        // hence the minus.
        const Vec3 turn = ToAngles(Facing(point - Eye().Position())) - Eye().Angles();
        Look(Vec2(SignedDegrees(turn.y), -SignedDegrees(turn.x)) / radar->playerLook->sensitivityHor);
        // Look has turned the eyes in its own frame; one more lets the radar and the display
        // follow the new aim.
        RunFrames();
    }
    void Tap(const Object& thing) {
        const Vec2 point = radar->playerCamera->ToScreen(thing.Position());
        if (ByTouch()) {
            The<Input>().PlaceFinger(0, point);
            The<Input>().LiftFinger(0);
            RunFrames(3);
        } else {
            The<Input>().PlaceMouse(point);
            Press(kTake);
        }
    }
    /// Puts a finger on `thing`, or the mouse with its button down; or lifts it. It shows from the next frame.
    void Touch(const Object& thing, bool down) {
        if (!ByTouch()) {
            The<Input>().PlaceMouse(radar->playerCamera->ToScreen(thing.Position()));
            return Set(kTake, down);
        }
        if (down) return The<Input>().PlaceFinger(0, radar->playerCamera->ToScreen(thing.Position()));
        The<Input>().LiftFinger(0);
    }

    // Common moves

    void StandAt(Vec3 place) {
        // Only x and z of `place` count. The body's position is its middle, so it is raised by
        // half its height to put the feet on the floor, and a thing's own position can be passed
        // whatever its height.
        player.body->SetPosition({place.x, kFloor + player.body->Get<Walker>()->Height() / 2, place.z});
        RunFrames(3);
    }
    /// Stands on the -X side of `thing`, and aims at it.
    void Face(const Object& thing) {
        StandAt(thing.Position() - kRight * 1.3f);
        TurnEyesTo(thing.Position());
    }
    void Take(const Object& thing) {
        Face(thing);
        Press(kTake);
    }
    // The part must still be loose: once it is installed, Loose has nothing to give and this would
    // dereference an empty Ref.
    void TakePart(int id) { Take(car->Loose(id)->Owner()); }
    // What the press does depends on the hand: a part goes into its place, a wrench opens the
    // close-up of the bolts.
    void InstallAt(const DetailData& place) {
        Face(place.Owner());
        Press(kUse);
    }
    // The order of the ids matters, as a part can only go onto what already carries it: the axle
    // before the hub, the hub before the wheel. A part that needs bolts is left unbolted; Carries
    // already holds for it, while CheckInstal does not.
    void Build(std::initializer_list<int> ids) {
        for (const int id : ids) {
            TakePart(id);
            InstallAt(car->Mounted(id));
            ASSERT_TRUE(car->system->Carries({id, 0})) << "part " << id;
        }
    }
    Object& TakeWrench() {
        Object& wrench = Thing("Wrench", kClearing + Vec3(0, 1, 5));
        Take(wrench);
        return wrench;
    }

    Object& Eye() const { return radar->playerCamera->Owner(); }
    PlayerRolePLay& Survival() const { return *player.survival; }
    /// The context buttons that are on offer, leaving out the two that always are while walking.
    std::vector<std::string> Offered() const {
        std::vector<std::string> names;
        for (const WidgetGroup* group : buttons_) {
            // A group counts as on offer only when fully opaque. The names come out in the order
            // of buttons_, which tests with ElementsAre rely on.
            if (group->opacity == 1) names.push_back(group->Owner().name);
        }
        return names;
    }
    Icon InteractIcon() const { return display->interactButton->Owner().Get<Image>()->sprite.icon; }
    std::string NameShown() const { return display->thingDetectedText->text; }

    // Optional so that Load can destroy the old car and build a new one in its place.
    std::optional<SmallCar> car;
    PlayerRig player;
    Ref<PlayerRadar> radar;
    Ref<InterfaceSystem> display;

private:
    static void SetAxes(std::string_view right, std::string_view up, Vec2 axes) {
        The<ScreenControls>().SetAxis(right, axes.x);
        The<ScreenControls>().SetAxis(up, axes.y);
    }
    static void SetMoveAxes(Vec2 axes) {
        if (ByTouch()) return SetAxes("Horizontal", "Vertical", axes);
        // A key is either down or up, so only the sign of an axis counts. All four are set on each
        // call, so passing zeros also lets go of what was held.
        The<Input>().SetKey(Key::A, axes.x < 0);
        The<Input>().SetKey(Key::D, axes.x > 0);
        The<Input>().SetKey(Key::S, axes.y < 0);
        The<Input>().SetKey(Key::W, axes.y > 0);
    }

    // Starts switched off, so a test that finds it active knows that the game has shown it.
    static Object& Hidden(std::string name) {
        Object& object = NewObject(std::move(name));
        object.SetSwitchedOn(false);
        return object;
    }

    void AddDisplay() {
        radar->playerCanvas = NewObject("Walking display");
        radar->carCanvas = Hidden("Driving display");
        radar->carMainCamera = Hidden("Main camera");
        radar->carCinematicCamera = Hidden("Cinematic camera");
        radar->carFixedCamera = Hidden("Fixed camera");
        AddContextButtons();

        PlayerRolePLay& survival = *player.survival;
        for (Ref<Slider>* bar : {&survival.health, &survival.thirst, &survival.fatigue}) {
            *bar = NewObject("Bar").Add<Slider>();
        }
        survival.moneyText = NewObject("Balance").Add<Label>();
        survival.moneyInShop = NewObject("Balance").Add<Label>();
        for (Ref<Object>* screen :
             {&survival.starvationDeathWindow, &survival.starvationDeathWindowVekra,
              &player.drowning->UnderwaterDiePlayerCanvas, &player.drowning->UnderwaterDieVekraCanvas}) {
            *screen = Hidden("Screen");
        }
    }

    void AddContextButtons() {
        display = NewObject("Interface").Add<InterfaceSystem>();
        const auto group = [](std::string name) -> WidgetGroup& {
            auto& added = NewObject(std::move(name)).Add<WidgetGroup>();
            added.SetShown(false);
            return added;
        };
        // Fills the display's fields and the list in one go. Sitting down and jumping are assigned
        // below, outside the list, so Offered leaves them out.
        buttons_ = {display->interactButton = group("Interact"),
                    display->dropButton = group("Drop"),
                    display->jackLowerButton = group("JackLower"),
                    display->jackRaiseButton = group("JackRaise"),
                    display->moveAwayButton = group("MoveAway"),
                    display->getCarButton = group("GetCar"),
                    display->removeDetailButton = group("RemoveDetail"),
                    display->joinTrailerButton = group("JoinTrail"),
                    display->putCargoButton = group("Put")};
        display->sitDownButton = group("SitDown");
        display->jumpButton = group("Jump");
        display->refuelIndicator = group("Gauge");
        display->refuelIndicator->Owner().Add<FuelIndicator>().fuelNeedle = NewObject("Needle");
        Object& interact = display->interactButton->Owner();
        interact.Add<ButtonClass>().buttonIcon = interact.Add<Image>();
        // Gives each sprite an icon of its own, counted from 1, so that a test can tell them
        // apart: sprite 3 has icon 4.
        for (int i = 0; i < std::ssize(display->interactButtonSprites); ++i) {
            display->interactButtonSprites[i] = static_cast<Icon>(i + 1);
        }

        Object& name = NewObject("Name");
        display->thingDetectedText = name.Add<Label>();
        display->localizeDetailNameCrutch = name.Add<LocalizeDetailNameCrutch>();
        display->localizeDetailNameCrutch->titleText = display->thingDetectedText;
        display->localizeDetailNameCrutch->_localize = name.Add<LabelTerm>();
    }

    Refs<WidgetGroup> buttons_;
};

// The result becomes the end of the test's name, where GoogleTest accepts no spaces or dashes.
inline std::string SchemeName(const testing::TestParamInfo<Scheme>& info) {
    return info.param == Scheme::Touch ? "Touch" : "Desktop";
}

/// Declares a suite of PlayerTest that runs in both schemes. (The class name can't be put in brackets.)
// NOLINTBEGIN(bugprone-macro-parentheses)
#define PLAYER_SUITE(name)             \
    class name : public PlayerTest {}; \
    INSTANTIATE_TEST_SUITE_P(, name, testing::Values(Scheme::Touch, Scheme::Desktop), SchemeName)
// NOLINTEND(bugprone-macro-parentheses)
