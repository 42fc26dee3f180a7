/*
 * Checks the driving display one piece at a time: action buttons, the icon on the interact button,
 * the name label and the fuel gauge. Each test wires just the fields it needs on the shared
 * InterfaceSystem, calls it as the game would, and reads the resulting widget state. Widgets hang
 * from one canvas, so switching that off and on re-enables them.
 */
#include "interface/button_class.h"
#include "interface/fuel_indicator.h"
#include "interface/interface_system.h"
#include "interface/localize_detail_name_crutch.h"
#include "platform/localisation.h"
#include "platform/ui.h"
#include "platform/vehicle.h"
#include "support/world_test.h"
#include "workshop/canister.h"

namespace {

class HeadsUpDisplay : public WorldTest {
protected:
    // Starts hidden, so a group found shown later was shown by the call under test.
    WidgetGroup& HiddenGroup() {
        WidgetGroup& group = NewWidget("Group", canvas).Add<WidgetGroup>();
        group.SetShown(false);
        return group;
    }

    Object& canvas = NewCanvas("Canvas").Owner();
    InterfaceSystem& display = NewObject("Interface").Add<InterfaceSystem>();
};

TEST_F(HeadsUpDisplay, EachNameWorksItsOwnButtonsAndNoOthers) {
    // A multimap, since one name works two groups: "JackLower" stands for both jack buttons. The
    // values point to the fields of the display, so the loop below fills them in place.
    const std::multimap<std::string, Ref<WidgetGroup>*> groups{{"Interact", &display.interactButton},
                                                               {"Drop", &display.dropButton},
                                                               {"JackLower", &display.jackLowerButton},
                                                               {"JackLower", &display.jackRaiseButton},
                                                               {"MoveAway", &display.moveAwayButton},
                                                               {"SitDown", &display.sitDownButton},
                                                               {"GetCar", &display.getCarButton},
                                                               {"RemoveDetail", &display.removeDetailButton},
                                                               {"JoinTrail", &display.joinTrailerButton},
                                                               {"Put", &display.putCargoButton},
                                                               {"Shop", &display.shopButton},
                                                               {"Jump", &display.jumpButton}};
    for (const auto& [name, group] : groups) *group = HiddenGroup();
    const auto expectShownOnly = [&](const std::string& shown) {
        for (const auto& [name, field] : groups) {
            const WidgetGroup& group = **field;
            const bool wanted = name == shown;
            // Opacity, interaction and pointer blocking must change together: a hidden button that
            // still blocked the pointer would swallow clicks. The flag compares with opacity as 1
            // or 0, so a half-faded group fails.
            EXPECT_EQ(std::tuple(group.opacity, group.interactable, group.blocksPointer),
                      std::tuple(wanted, wanted, wanted))
                << name << " after " << shown;
        }
    };

    for (const auto& [name, group] : groups) {
        (*group)->opacity = 0.5f;
        // The half opacity set just before shows that the call writes the full value rather than
        // leaving a partly faded group. Hiding it again afterwards gives the next name a clean
        // start.
        display.ButtonControll(name, true);
        expectShownOnly(name);
        display.ButtonControll(name, false);
    }
    display.ButtonControll("Zoom", true);
    // No group has an empty name, so this demands that all of them stay hidden after an unknown
    // name.
    expectShownOnly("");
    display.ButtonControll("JackRaise", true);
    // "JackRaise" is no key of the table; it has to bring up the same pair as "JackLower", which
    // is the name the check looks for.
    expectShownOnly("JackLower");
}

TEST_F(HeadsUpDisplay, TheInteractIconFollowsKnownStatesOnly) {
    display.interactButton = HiddenGroup();
    Image& icon = display.interactButton->Owner().Add<Image>();
    icon.Owner().Add<ButtonClass>().buttonIcon = icon;
    // Each slot gets a texture of its own, so comparing sprites tells which slot was used.
    for (Sprite& sprite : display.interactButtonSprites) sprite = Finish(Texture(1, 1, {}));
    RunFrames();

    int index = 0;
    for (const char* state : {"Instal", "Take", "OpenDoor", "Unwranche", "Refuel", "CanisterRefuel"}) {
        display.SwitchInteractButtonSprite(state);
        // Names are matched with their case: "take" is unknown and must leave the icon set by the
        // line before. The states are listed in the order of the sprite slots, so "Instal" expects
        // slot 0 and "CanisterRefuel" slot 5.
        display.SwitchInteractButtonSprite("take");
        EXPECT_EQ(icon.sprite, display.interactButtonSprites[index++]) << state;
    }
}

TEST_F(HeadsUpDisplay, TheNameLabelTranslatesAndStaysEmptyAfterADrive) {
    const Translation table[] = {{"Wheel", "Колесо"}};
    The<Localisation>().Add(Language::Russian, table);
    The<Localisation>().SetLanguage(Language::Russian);
    Label& label = NewWidget("Name", canvas).Add<Label>("Wheel");
    world->Author([&] {
        display.localizeDetailNameCrutch = label.Owner().Add<LocalizeDetailNameCrutch>();
        display.localizeDetailNameCrutch->titleText = label;
        display.localizeDetailNameCrutch->_localize = label.Owner().Add<LabelTerm>();
    });
    label.text = "Wheel";
    RunFrames();
    EXPECT_EQ(label.text, "Колесо") << "the text it was enabled with";

    display.SetText("");
    EXPECT_EQ(label.text, "");
    display.SetText("Wheel");
    EXPECT_EQ(label.text, "Колесо");

    // Re-enabling the label could bring back the word it first held. An empty text set afterwards
    // must survive the next frame, or the old part name would reappear.
    canvas.SetSwitchedOn(false);
    canvas.SetSwitchedOn(true);
    display.SetText("");
    RunFrames();
    EXPECT_EQ(label.text, "");
}

// The needle's up direction serves as the reading: a full canister gives -kRight, a car one third
// full gives kRight, half a turn apart, so the two sources cannot be confused.
TEST_F(HeadsUpDisplay, TheFuelGaugePrefersTheCarToTheCanister) {
    display.refuelIndicator = HiddenGroup();
    Object& needle = NewObject("Needle");
    display.refuelIndicator->Owner().Add<FuelIndicator>().fuelNeedle = needle;
    Object& tanks = NewObject("Tanks");
    // The tanks' object is switched off; the gauge just reads the amounts from its components.
    tanks.SetSwitchedOn(false);
    Vehicle& car = tanks.Add<Vehicle>();
    car.fuel = car.tankCapacity / 3;
    Canister& canister = tanks.Add<Canister>();
    canister.currentVolume = canister.maxVolume = 20;
    const auto needleAfter = [&](Vehicle* shownCar, Canister* shownCanister) {
        display.SetCarRefuelIndicator(shownCar, shownCanister);
        RunFrames();
        return needle.Up();
    };

    EXPECT_THAT(needleAfter(nullptr, &canister), IsNear(-kRight));
    EXPECT_THAT(needleAfter(&car, nullptr), IsNear(kRight));
    // The car from the previous call still counts here, although this call passes just the
    // canister. Passing null for both clears the gauge, and the needle stands upright again.
    EXPECT_THAT(needleAfter(nullptr, &canister), IsNear(kRight));
    EXPECT_THAT(needleAfter(nullptr, nullptr), IsNear(kUp));

    display.ShowRefuelIndicator(true);
    EXPECT_EQ(display.refuelIndicator->opacity, 1);
    // Unlike the action buttons, the gauge is for reading alone, so it must let the pointer
    // through while shown.
    EXPECT_FALSE(display.refuelIndicator->blocksPointer);
}

}  // namespace
