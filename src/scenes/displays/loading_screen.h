#pragma once

/// A root object with a LevelManager and the screen that it shows while a scene loads.
void BuildLevelLoader();
