/*
 * Shows the chosen car with its props, colour and save state, and leads from there into its level.
 * OnStart reads the stored choices and records where the props lie. From then on SwitchCar(int)
 * changes indexActiveCar, while SpawnCar changes only what is seen. Continuing goes straight to
 * OpenLevel. A new game goes through OpenWindowForNewGame, which either starts at once or hands
 * the scene to a window that calls StartNewGame when confirmed.
 */
#include "interface/garage_menu.h"

#include <stdexcept>

#include "interface/new_game_window.h"
#include "interface/purchase_car_window.h"
#include "platform/ui.h"
#include "platform/web.h"
#include "services/choice.h"
#include "services/level_manager.h"
#include "services/preference_keys.h"
#include "services/save_system.h"

namespace {

constexpr int kVan = 1;
/// The first start stores 0, so the panel is considered on six starts.
constexpr int kLastCountThatOffers = 4;

bool IsOwned(int car) { return The<Preferences>().Has(PreferenceKeys::PurchasedCar(car)); }

// OnStart records places in this order and SpawnCar gives them back by index, so both must walk
// the same list. Hidden objects are included, as the props of a car that is not chosen are
// switched off.
std::vector<Object*> PropsOf(const GarageMenu::CarInfo& car) {
    std::vector<Object*> all;
    for (Object* prop : car.objectsForDrop) {
        std::ranges::copy(prop->Subtree(Search::HiddenToo), std::back_inserter(all));
    }
    return all;
}

void SetAllActive(const Refs<Object>& objects, bool active) {
    for (Object* object : objects) object->SetSwitchedOn(active);
}

}  // namespace

void GarageMenu::OnStart() {
    OfferNewCar();
    RestoreColour();
    // With car 0 stored, SwitchCar below returns at once because indexActiveCar is already 0, so
    // the save is checked here.
    CheckSavedData();

    const Choice activeCar{PreferenceKeys::kActiveCar, static_cast<int>(cars.size())};
    if (!activeCar.IsStored()) The<Preferences>().StoreInt(activeCar.key, 0);
    // Must come before SwitchCar, which leads to SpawnCar: that reads these places with at() and
    // would throw for a car with props.
    for (CarInfo& car : cars) {
        for (const Object* prop : PropsOf(car)) car.transformDroppedObjects.push_back(prop->Position());
    }
    SwitchCar(activeCar.Stored());

    for (int car = 1; car < std::ssize(cars); ++car) buttonsForPurchaseCar[car - 1]->SetSwitchedOn(!IsOwned(car));
}

void GarageMenu::OfferNewCar() {
    auto& preferences = The<Preferences>();
    const bool firstStart = !preferences.HasNumber(PreferenceKeys::kNewCarPanel);
    // Held to the counts the menu itself stores.
    const int count =
        firstStart ? -1 : std::clamp(preferences.Int(PreferenceKeys::kNewCarPanel), 0, kLastCountThatOffers + 1);
    // The counts run -1, 0, 1, 2, 3, 4 and each stores the next; the 5 stored last ends the
    // offers. A start counts even if the van is owned.
    if (count > kLastCountThatOffers) return;
    if (!IsOwned(kVan)) newCarPanel->SetSwitchedOn(true);
    preferences.StoreInt(PreferenceKeys::kNewCarPanel, count + 1);
    if (firstStart) preferences.Flush();
}

void GarageMenu::RestoreColour() {
    const int colour = Choice{PreferenceKeys::kColour, static_cast<int>(ColorToggles.size())}.Stored();
    ColorToggles[colour]->SetOn(true);
    ChangeColorCar(colour);
}

void GarageMenu::SwitchCar(int index) {
    if (index == indexActiveCar) return;
    // Set before SpawnCar, which ends by checking the save of indexActiveCar.
    indexActiveCar = index;
    SpawnCar(index);
    ColorToggles[0]->Owner().Parent()->SetSwitchedOn(index != kVan);
}

void GarageMenu::SwitchCar() {
    const auto on = std::ranges::find_if(carToggles, [](const Toggle* toggle) { return toggle->IsOn(); });
    // With no toggle on, the first car is shown.
    SpawnCar(on == carToggles.end() ? 0 : static_cast<int>(on - carToggles.begin()));
}

void GarageMenu::SpawnCar(int index) {
    for (const CarInfo& car : cars) {
        SetAllActive(car.objectsForSpawn, false);
        SetAllActive(car.objectsForDrop, false);
    }
    const CarInfo& chosen = cars.at(index);
    SetAllActive(chosen.objectsForSpawn, true);
    for (std::size_t i = 0; Object * prop : PropsOf(chosen)) prop->SetPosition(chosen.transformDroppedObjects.at(i++));
    SetAllActive(chosen.objectsForDrop, true);
    CheckSavedData();
}

void GarageMenu::ChangeColorCar(int indexColor) {
    Choice{PreferenceKeys::kColour}.Store(indexColor);
    carMaterial->texture = The<Assets>().TextureAt(fmt::format("Colors/{}", indexColor));
}

void GarageMenu::CheckSavedData() {
    savedData = SaveSystem::CheckSaveData(saveFileNames[indexActiveCar]);
    ContinueButton->interactable = savedData;
}

void GarageMenu::OpenWindowForNewGame(const std::string& scene) {
    if (!ReturnCheckSaveData(scene)) return StartNewGame(scene);
    // The member NewGameWindow hides the class of that name, hence the leading colons.
    NewGameWindow->Get<::NewGameWindow>()->SetSelectScene(scene);
    NewGameWindow->SetSwitchedOn(true);
}

void GarageMenu::StartNewGame(const std::string& scene) {
    // The three stored values go back to 1 only when a save is deleted; without one the level just
    // opens.
    if (ReturnCheckSaveData(scene)) {
        SaveSystem::DeleteSavedGame(ReturnSaveName(scene));
        for (const auto key : {PreferenceKeys::kHealth, PreferenceKeys::kThirst, PreferenceKeys::kFatigue}) {
            The<Preferences>().StoreFloat(key, 1);
        }
        The<Preferences>().Flush();
    }
    OpenLevel(scene);
}

bool GarageMenu::ReturnCheckSaveData(const std::string& sceneName) const {
    return SaveSystem::CheckSaveData(ReturnSaveName(sceneName));
}

// OpenWindowForNewGame and StartNewGame both come through here, so a further car needs its scene
// added, or a new game with it throws.
std::string GarageMenu::ReturnSaveName(const std::string& sceneName) const {
    if (sceneName == "Game") return saveFileNames[0];
    if (sceneName == "Game_Vandrel") return saveFileNames[kVan];
    throw std::out_of_range(fmt::format("\"{}\" is no car's scene", sceneName));
}

void GarageMenu::OpenWindowForPurchaseCar(int index) {
    windowPurchaseCar->SetSwitchedOn(true);
    purchaseCarWindowController->SelectCarForPurchase(index);
}

void GarageMenu::OpenLevel(const std::string& name_lvl) { LevelManager::instance->LoadLevel(name_lvl, false); }

void GarageMenu::OpenURL(const std::string& url) { OpenWebAddress(url); }
