#include "interface/new_game_window.h"

#include "interface/garage_menu.h"

void NewGameWindow::NewGame() {
    // A second click finds the scene already taken.
    if (!selectScene.empty()) GarageMenu::Instance()->StartNewGame(std::exchange(selectScene, {}));
}
