#pragma once

#include "platform/scene.h"
#include "scenes/player_rig/player_rig.h"

class GarageDoor;
class ShopWork;
class Vehicle;
class WorkSystem;

/// What a bolted part's TargetUISystem needs.
struct BoltMarkers {
    Ref<Object> marker;     ///< Its `targetImagePrefab`.
    Ref<Object> container;  ///< Its `parentTargetImage`.
};

BoltMarkers BuildBoltMarkers();

/// What a car scene's displays show and work.
struct DisplaySubjects {
    bool touch = false;  ///< The touch scheme instead of keyboard and mouse.
    PlayerRig player;
    BoltMarkers markers;
    Ref<Vehicle> car;
    /// With its `foodItems` listed, each with a DetectObject for its name and a MeshView for its picture.
    Ref<ShopWork> shop;
    Ref<WorkSystem> jobs;
    Ref<GarageDoor> garageDoor;
    /// The loose parts in building order, for the tutorial's pointer. The first three should need no bolts.
    Refs<Object> tutorialTargets;
};

/// Builds the walking and the driving display and the tutorial's pointer, and sets every widget and canvas field of the
/// subjects. It also makes the scene's InterfaceSystem, TutorialPanels, AdsMapContoller, MenuUIGame and LevelManager.
void BuildDisplays(const DisplaySubjects& subjects);
