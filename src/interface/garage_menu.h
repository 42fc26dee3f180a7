#pragma once

#include <string>
#include <vector>

#include "platform/rendering.h"
#include "platform/scene.h"

class Button;
class PurchaseCarWindow;
class Toggle;

/// The menu: choosing a car and its colour, continuing its game or starting it anew.
class GarageMenu : public Component {
public:
    struct CarInfo {
        std::string name;
        int price = 0;
        std::string sceneName;
        Refs<Object> objectsForSpawn;  ///< Shown while the car is chosen.
        Refs<Object> objectsForDrop;   ///< Loose props, put back whenever it is chosen.

        std::vector<Vec3> transformDroppedObjects;  ///< Where the props, and all below them, began.
    };

    static inline Ref<GarageMenu> _instance;
    static GarageMenu* Instance() { return _instance; }

    std::vector<CarInfo> cars;  ///< The scene starts out showing the first, which is always owned.
    std::vector<std::string> saveFileNames;
    Ref<Button> ContinueButton;
    MaterialPtr carMaterial;
    Refs<Toggle> ColorToggles;  ///< Their common parent is the colour choice.
    Refs<Toggle> carToggles;
    Refs<Object> buttonsForPurchaseCar;  ///< From the second car on.
    Ref<Object> newCarPanel, NewGameWindow, windowPurchaseCar;
    Ref<PurchaseCarWindow> purchaseCarWindowController;

    int indexActiveCar = 0;
    bool savedData = true;  ///< The active car has a save.

    /// Makes the car active and shows it.
    void SwitchCar(int index);
    /// Shows the car whose toggle is on, without making it active.
    void SwitchCar();
    void SpawnCar(int index);
    void ChangeColorCar(int indexColor);
    void CheckSavedData();

    void ContinueGameWithCurrentCar() { OpenLevel(cars[indexActiveCar].sceneName); }
    /// Asks first if there is a save to lose.
    void OpenWindowForNewGame(const std::string& scene);
    void OpenWindowForNewGame() { OpenWindowForNewGame(cars[indexActiveCar].sceneName); }
    void StartNewGame(const std::string& scene);
    /// Both throw std::out_of_range for anything but a car's scene.
    bool ReturnCheckSaveData(const std::string& sceneName) const;
    std::string ReturnSaveName(const std::string& sceneName) const;

    void OpenWindowForPurchaseCar(int index);
    static void OpenLevel(const std::string& name_lvl);
    static void OpenURL(const std::string& url);

private:
    void OnCreated() override { ClaimInstance(_instance, *this); }
    void OnStart() override;
    void OfferNewCar();
    void RestoreColour();
};
