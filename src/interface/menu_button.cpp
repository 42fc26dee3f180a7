/*
 * Open selectScene's game; at() throws until OnStart has filled scenesList.
 */
#include "interface/menu_button.h"

#include "interface/garage_menu.h"

void ContinueButton::ContinueGame() { GarageMenu::OpenLevel(scenesList.at(selectScene)); }

void NewGameButton::NewGame() { GarageMenu::Instance()->OpenWindowForNewGame(scenesList.at(selectScene)); }
