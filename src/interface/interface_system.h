#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/ui/image.h"
#include "platform/ui/widget_group.h"

class ButtonClass;
class Canister;
class Label;
class LocalizeDetailNameCrutch;
class Vehicle;

/// The part of the walking display that follows the player's situation: the context buttons, the name of the thing
/// aimed at, and the fuel gauge.
class InterfaceSystem : public Component {
public:
    static inline Ref<InterfaceSystem> _instance;
    static InterfaceSystem* Instance() { return _instance; }

    Ref<WidgetGroup> interactButton, dropButton, jackLowerButton, jackRaiseButton, moveAwayButton, sitDownButton,
        getCarButton, removeDetailButton, joinTrailerButton, putCargoButton, shopButton, jumpButton;
    Ref<WidgetGroup> refuelIndicator;  ///< Its object carries a FuelIndicator.
    /// Install, take, open a door, unscrew, refuel, refuel from the canister.
    std::array<Sprite, 6> interactButtonSprites;
    Ref<LocalizeDetailNameCrutch> localizeDetailNameCrutch;
    Ref<Label> thingDetectedText;

    /// Shows or hides a context button by its name. The other buttons' names are ignored.
    void ButtonControll(std::string_view buttonName, bool show);
    void ShowInteract(bool show) { ShowGroup(interactButton, show); }
    void ShowDrop(bool show) { ShowGroup(dropButton, show); }
    void ShowJackButtons(bool show);
    void ShowMoveAway(bool show) { ShowGroup(moveAwayButton, show); }
    void ShowSitDown(bool show) { ShowGroup(sitDownButton, show); }
    void ShowGetCar(bool show) { ShowGroup(getCarButton, show); }
    void ShowRemoveDetail(bool show) { ShowGroup(removeDetailButton, show); }
    void ShowJoinTrailer(bool show) { ShowGroup(joinTrailerButton, show); }
    void ShowPutCargo(bool show) { ShowGroup(putCargoButton, show); }
    void ShowShopButton(bool show) { ShowGroup(shopButton, show); }
    void ShowJump(bool show) { ShowGroup(jumpButton, show); }

    void ShowRefuelIndicator(bool show);
    /// Points the gauge at the car if one is given, else at the canister; with neither, at nothing.
    void SetCarRefuelIndicator(Vehicle* car, Canister* canister);
    /// An unknown state leaves the icon as it is.
    void SwitchInteractButtonSprite(std::string_view state);
    void SetText(const std::string& thingName);

private:
    void OnCreated() override { ClaimInstance(_instance, *this); }
    void OnStart() override;

    static void ShowGroup(WidgetGroup* group, bool show);

    Ref<ButtonClass> interactClass;
};
