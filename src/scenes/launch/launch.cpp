/*
 * Sets up texts, the stored language, car colours and the lasting screens and managers, in that
 * order, then makes the object that leads on. "Menu" goes through StartManager; any other name
 * goes to a Shortcut, which loads that scene itself.
 */
#include "scenes/launch/launch.h"

#include "scenes/menu/car_colours.h"
#include "scenes/texts/texts.h"
#include "services/ads_manager.h"
#include "services/analytics_manager.h"
#include "services/money_manager.h"
#include "services/settings_manager.h"
#include "services/start_manager.h"

namespace {

/// Goes past the menu, straight to another scene.
struct Shortcut : Component {
    std::string scene;

    // Loading waits for OnStart because `scene` is assigned only after Add has returned.
    void OnStart() override { World::Current().BeginLoading(scene); }
};

}  // namespace

SceneBuild BuildLaunch(std::string firstScene) {
    InstallTexts();
    The<Localisation>().SetLanguage(static_cast<Language>(SettingsManager::kLanguage.Stored()));
    InstallCarColours();
    BuildAdvertBoard();
    BuildRatingPopup();

    NewObject("Settings").Add<SettingsManager>();
    NewObject("Money").Add<MoneyManager>();
    NewObject("Analytics").Add<AnalyticsManager>();
    NewObject("Adverts").Add<AdsManager>();

    if (firstScene == "Menu") {
        NewObject("Start").Add<StartManager>();
    } else {
        NewObject("Start").Add<Shortcut>().scene = firstScene;
    }
    co_return;
}
