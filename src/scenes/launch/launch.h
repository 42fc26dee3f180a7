#pragma once

#include <string>

#include "platform/scene.h"

/// Makes everything that lasts the whole run, and goes on to `firstScene`.
SceneBuild BuildLaunch(std::string firstScene);

/// Installs the local advertising service, with the screens on which it shows its tips.
void BuildAdvertBoard();
void BuildRatingPopup();
