/*
 * Builds the whole playable scene for one car, in stages that hand back a rising fraction between
 * them. The order follows what each stage needs: the car takes the bolt markers, the garage takes
 * the car, and the displays take pieces of nearly everything before them. What the look ray must
 * not stop at is collected on the car's system as the places are built. The small helpers each
 * make one object and wire it to the parts they are given.
 */
#include "scenes/car_scene.h"

#include "assembly/assembly_car_order.h"
#include "assembly/car_system.h"
#include "assembly/data_version_detail.h"
#include "assembly/paint_system.h"
#include "player/food_item.h"
#include "player/player_radar.h"
#include "scenes/displays/displays.h"
#include "scenes/driving/driving.h"
#include "scenes/garage/fuel.h"
#include "scenes/garage/garage.h"
#include "scenes/garage/hand_tools.h"
#include "scenes/outdoors/outdoors.h"
#include "scenes/places/places.h"
#include "scenes/sounds.h"
#include "services/audio_game_manager.h"
#include "services/control_system.h"
#include "workshop/car_door_interractable.h"
#include "workshop/shop_work.h"
#include "workshop/spawner.h"
#include "workshop/vekra_controll.h"
#include "workshop/work_system.h"

namespace {

void AddSwitches(CarDesign design, bool touch) {
    ControlSystem& switches = NewObject("Scene switches").Add<ControlSystem>();
    switches.mobileControl = touch;
    switches.saveFileName = SaveNameOf(design);
}

void AddAssemblySounds() {
    Object& object = NewObject("Assembly sounds");
    AudioGameManager& sounds = object.Add<AudioGameManager>();
    sounds.audioFX = object.Add<Speaker>();
    sounds.MontajeDetail = Sounds::PartOn();
    sounds.DemontajeDetail = Sounds::PartOff();
    sounds.MontajeBolt = Sounds::RatchetOut();
    sounds.DemonatjeBolt = Sounds::RatchetIn();
}

void AddPaints(const Car& car) {
    PaintSystem& paints = NewObject("Paints").Add<PaintSystem>();
    paints.assemblyCar = car.registry;
    int colourId = 0;
    // The order of this list decides the colours: numbers run from 1 for redM to 8 for whiteM, so
    // moving an entry gives it another paint.
    for (MaterialPtr* paint : {&paints.redM, &paints.greenM, &paints.blueM, &paints.orangeM, &paints.yellowM,
                               &paints.pinkM, &paints.blackM, &paints.whiteM}) {
        *paint = Materials::Paint(++colourId);
    }
}

// Needs a finished garage, whose delivery place, goods and spawner it hands to the menu.
ShopWork& AddShopMenu(const Car& car, const Garage& garage) {
    ShopWork& shop = NewObject("Shop menu").Add<ShopWork>();
    shop.deliveryPlace = garage.foodDelivery;
    shop.foodItems = garage.foodOnSale;
    shop.spawner = garage.spawner;
    shop.dataVersion = car.catalogue;
    return shop;
}

PlayerRig AddPlayer(const Car& car) {
    PlayerRig player = BuildPlayerRig(Garage::kEntrance.position, Garage::kEntrance.yaw);
    // Built along with the player because the radar holds all three cameras, as well as the door
    // and the reach taken from the car.
    const DrivingCameras cameras = BuildDrivingCameras();
    PlayerRadar& radar = *player.radar;
    radar.checkDistance = car.reach;
    radar.doorInterractable = car.driversDoor;
    radar.carMainCamera = cameras.main;
    radar.carCinematicCamera = cameras.cinematic;
    radar.carFixedCamera = cameras.fixed;
    return player;
}

void LetLookRayThrough(const Car& car, const Refs<Object>& objects) {
    // Adds to the list and does not replace it, so that each place can contribute its own objects
    // in turn.
    car.system->ignoreObj.insert(car.system->ignoreObj.end(), objects.begin(), objects.end());
}

}  // namespace

// A coroutine: it stops at each co_yield and goes on from there when resumed. Its parameters are
// taken by value, so they stay valid across those pauses.
SceneBuild BuildCarScene(CarDesign design, bool touch) {
    AddSwitches(design, touch);
    BuildOutdoors();
    co_yield 0.25f;

    const BoltMarkers markers = BuildBoltMarkers();
    const Car car = BuildCar(design, {.position = Garage::kCarPosition,
                                      .markerTemplate = markers.marker,
                                      .markerContainer = markers.container,
                                      .jack = JackShape().ToMesh(),
                                      .canister = CanisterShape().ToMesh(),
                                      .pistol = PistolShape().ToMesh()});
    co_yield 0.6f;

    const Garage garage = BuildGarage(car);
    // Can only be set now, since the garage that makes the spawner is itself built from the car.
    car.registry->spawner = garage.spawner;
    LetLookRayThrough(car, garage.seeThrough);
    BuildTrailer(Site::kTrailer);
    co_yield 0.75f;

    // Builds the three places in the order listed. Another place can join the list if its function
    // has the same signature and returns the objects the ray should ignore.
    for (const auto build : {BuildShop, BuildDepot, BuildDeliveryPlaces}) LetLookRayThrough(car, build());
    co_yield 0.85f;

    const PlayerRig player = AddPlayer(car);
    // Without this the look ray could stop at the player's own body.
    LetLookRayThrough(car, {player.collider});
    Vehicle* vehicle = car.root->Get<Vehicle>();
    NewObject("Vehicle switches").Add<Vekra_Controll>().Car = vehicle;
    AddAssemblySounds();
    AddPaints(car);
    // The members are evaluated in the order written, so the shop menu and the jobs object are
    // created here, before BuildDisplays runs.
    BuildDisplays({.touch = touch,
                   .player = player,
                   .markers = markers,
                   .car = vehicle,
                   .shop = AddShopMenu(car, garage),
                   .jobs = NewObject("Jobs").Add<WorkSystem>(),
                   .garageDoor = garage.door,
                   .tutorialTargets = car.tutorialTargets});
}
