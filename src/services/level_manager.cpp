/*
 * Runs the load as a coroutine that moves the bar each frame, then hides the screen, shows the
 * advert and destroys its own object.
 */
#include "services/level_manager.h"

#include "platform/ui.h"
#include "services/ads_manager.h"

namespace {

constexpr float kAdvertDelay = 0.1f;  // s

}  // namespace

Routine LevelManager::LoadScene(std::string name_lvl, bool ads_show) {
    World& world = World::Current();
    // A refused load ends here, before the object is kept or the screen shown, so nothing needs
    // undoing.
    if (!world.BeginLoading(name_lvl)) co_return;
    Owner().KeepAcrossScenes();
    canvas->SetSwitchedOn(true);
    slider_procces->SetValue(0);

    while (world.IsLoading()) {
        slider_procces->SetValue(world.LoadProgress());
        proc_zagruzki->text = fmt::format("{} %", static_cast<int>(world.LoadProgress() * 100));
        co_await NextFrame();
    }

    canvas->SetSwitchedOn(false);
    co_await Seconds(kAdvertDelay);
    if (ads_show && AdsManager::Instance) AdsManager::Instance->ShowInter();
    Owner().Destroy();
}
