#include "player/underwater_controller.h"

#include "player/player_role_play.h"
#include "player/underwater_checker.h"
#include "services/level_manager.h"

void UnderwaterController::OnEnabled() {
    UnderwaterChecker::onUnderwaterEvent.Subscribe(*this,
                                                   [controller = Ref(this)] { controller->ShowUnderwaterDie(); });
}

void UnderwaterController::OnDisabled() { UnderwaterChecker::onUnderwaterEvent.Unsubscribe(*this); }

void UnderwaterController::ShowUnderwaterDie() {
    UnderwaterDiePlayerCanvas->SetActive(true);
    UnderwaterDieVekraCanvas->SetActive(true);
}

void UnderwaterController::RestartScene() {
    PlayerRolePLay::Instance->SetValues(0.5f, 0.5f, 0.5f);
    LevelManager::instance->LoadLevel("Game", true);
}
