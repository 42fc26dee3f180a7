/*
 * Turns the player's situation into what the walking display shows. ButtonControll looks a
 * button's name up in kContextButtons and calls the method found there, which passes its widget
 * group to ShowGroup. The gauge and the interact icon work through components on the widgets'
 * objects, and a missing widget makes those calls do nothing. The icon's component is fetched only
 * in OnStart, so icon changes before that are dropped.
 */
#include "interface/interface_system.h"

#include "interface/button_class.h"
#include "interface/fuel_indicator.h"
#include "interface/localize_detail_name_crutch.h"
#include "platform/vehicle.h"
#include "services/constance.h"
#include "workshop/canister.h"

using namespace Constance::ButtonNames;
using namespace Constance::ButtonNames::InteractButtonSpritesName;

namespace {

struct ContextButton {
    std::string_view name;
    void (InterfaceSystem::*show)(bool);
};

// Both jack names lead to the same method, so either one shows or hides the pair.
constexpr ContextButton kContextButtons[] = {
    {INTERACTBUTTON, &InterfaceSystem::ShowInteract},     {DROPBUTTON, &InterfaceSystem::ShowDrop},
    {JACKLOWERBUTTON, &InterfaceSystem::ShowJackButtons}, {JACKRAISEBUTTON, &InterfaceSystem::ShowJackButtons},
    {MOVEAWAYBUTTON, &InterfaceSystem::ShowMoveAway},     {SITBUTTON, &InterfaceSystem::ShowSitDown},
    {GETCARBUTTON, &InterfaceSystem::ShowGetCar},         {REMOVEDETAILBUTTON, &InterfaceSystem::ShowRemoveDetail},
    {JOINTRAILBUTTON, &InterfaceSystem::ShowJoinTrailer}, {PUTCARGOBUTTON, &InterfaceSystem::ShowPutCargo},
    {SHOPBUTTON, &InterfaceSystem::ShowShopButton},       {JUMPBUTTON, &InterfaceSystem::ShowJump},
};

/// In the order of `interactButtonSprites`.
constexpr std::array kIconStates{INSTALSPRITE,   TAKESPRITE,   OPENDOORSPRITE,
                                 UNWRANCHSPRITE, REFUELSPRITE, CANISTERREFUEL};

}  // namespace

void InterfaceSystem::OnStart() {
    if (interactButton) interactClass = interactButton->Owner().Get<ButtonClass>();
}

void InterfaceSystem::ButtonControll(std::string_view buttonName, bool show) {
    const auto* button = std::ranges::find(kContextButtons, buttonName, &ContextButton::name);
    if (button != std::end(kContextButtons)) (this->*button->show)(show);
}

void InterfaceSystem::ShowJackButtons(bool show) {
    ShowGroup(jackLowerButton, show);
    ShowGroup(jackRaiseButton, show);
}

void InterfaceSystem::ShowGroup(WidgetGroup* group, bool show) {
    // Skips a group already at the wanted opacity; one at 0.5, partway between, is set again.
    if (group && group->opacity != (show ? 1 : 0)) group->SetShown(show);
}

void InterfaceSystem::ShowRefuelIndicator(bool show) {
    if (refuelIndicator) refuelIndicator->opacity = show ? 1 : 0;
}

void InterfaceSystem::SetCarRefuelIndicator(Vehicle* car, Canister* canister) {
    FuelIndicator* gauge = refuelIndicator ? refuelIndicator->Owner().Get<FuelIndicator>() : nullptr;
    if (!gauge) return;
    // FuelIndicator reads its car first, and giving a canister leaves the car set, so clear with
    // two nulls when going from a car to a canister.
    if (car) {
        gauge->car = car;
    } else if (canister) {
        gauge->canister = canister;
    } else {
        gauge->car = nullptr;
        gauge->canister = nullptr;
    }
}

void InterfaceSystem::SwitchInteractButtonSprite(std::string_view state) {
    const auto found = std::ranges::find(kIconStates, state);
    if (found == kIconStates.end() || !interactClass) return;
    // The state's index picks the sprite: OPENDOORSPRITE is third, so it gives
    // interactButtonSprites[2]. The two lists must keep the same order.
    interactClass->SetIcon(interactButtonSprites[found - kIconStates.begin()]);
}

void InterfaceSystem::SetText(const std::string& thingName) {
    if (localizeDetailNameCrutch) localizeDetailNameCrutch->SetText(thingName);
}
