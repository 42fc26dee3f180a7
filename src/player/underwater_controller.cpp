/*
 * Brings up both drowning screens when the underwater event is raised, listening only while it
 * runs.
 */
#include "player/underwater_controller.h"

#include "player/player_role_play.h"
#include "player/underwater_checker.h"
#include "services/level_manager.h"

void UnderwaterController::OnRunningBegan() {
    UnderwaterChecker::onUnderwaterEvent.Subscribe(*this,
                                                   [controller = Ref(this)] { controller->ShowUnderwaterDie(); });
}

void UnderwaterController::OnRunningEnded() { UnderwaterChecker::onUnderwaterEvent.Unsubscribe(*this); }

// Called again in each frame under water, so it has to stay harmless to repeat.
void UnderwaterController::ShowUnderwaterDie() {
    UnderwaterDiePlayerCanvas->SetSwitchedOn(true);
    UnderwaterDieVekraCanvas->SetSwitchedOn(true);
}

void UnderwaterController::RestartScene() {
    // Stored before the level loads, so that OnStart restores these values.
    PlayerRolePLay::Instance->SetValues(0.5f, 0.5f, 0.5f);
    LevelManager::instance->LoadLevel("Game", true);
}
