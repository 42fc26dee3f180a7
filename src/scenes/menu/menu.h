#pragma once

#include "interface/garage_menu.h"
#include "platform/ui.h"

/// The menu scene: a showroom, and the screens over it.
SceneBuild BuildMenu();

/// The room and its camera. Adds each car's model and props to its entry in `menu.cars`.
void BuildShowroom(GarageMenu& menu);
/// Wires all of the menu's widgets.
void BuildMenuScreen(GarageMenu& menu);
/// Answers the window's root, which starts hidden.
Object& BuildSettingsWindow(Object& canvas);
/// The new-game confirmation, the purchase window and the new-car panel.
void BuildMenuWindows(GarageMenu& menu, Object& canvas);
/// The time left of the van's offer, on a pill that hides itself when it is over.
void BuildOfferCountdown(Object& parent, Anchoring place);
