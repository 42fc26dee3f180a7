/*
 * Adds the spots around a car where tools go: jacking points, fuel filler, stowage in the boot and
 * the hitch, and also the point where the player gets out. The places for the jack, pistol and
 * canister come from NewPlace, which pairs a ghost of the tool with a trigger box and a
 * DetectObject marker. References are stored in CarSystem, and the places and the hitch trigger
 * start switched off.
 */
#include "scenes/cars/tool_places.h"

#include "assembly/car_system.h"
#include "assembly/detect_object.h"
#include "assembly/jack.h"
#include "platform/physics.h"
#include "scenes/cars/shell.h"
#include "scenes/modelling.h"
#include "services/constance.h"
#include "workshop/canister_place.h"
#include "workshop/pistol_place.h"
#include "workshop/trailer_trigger.h"

namespace {

using namespace Constance::Tags::Instruments;

constexpr float kHitchReach = 0.55f;      ///< m from the ball, within which the trailer can be coupled.
constexpr float kAimingMargin = 0.06f;    ///< m by which a place is easier to hit than its ghost.
constexpr float kStandingCentre = 0.98f;  ///< m from the ground to the middle of the player, and a little more.
constexpr float kFloorThickness = 0.03f;

Object& NewPlace(Object& parent, const std::string& name, std::string_view tag, const MeshPtr& ghost, Vec3 position,
                 Vec3 angles) {
    Object& place = NewObject(name, &parent, position, angles);
    place.tag = tag;
    // The margin is added to the full size, so each face moves out by half of it: a ghost 0.30 m
    // wide gets a box of 0.36 m. The box is centred on the ghost's bounds, since a mesh need not
    // be centred on its origin.
    place.Add<ColliderBox>(ghost->bounds.Size() + kAimingMargin, ghost->bounds.Centre()).SetTrigger(true);
    auto& marker = place.Add<DetectObject>();
    marker.NameObject = name;
    marker.meshRenders = {place.Add<MeshView>(ghost)};
    marker.ghostMaterialDefault = Materials::Ghost();
    marker.ghostMaterialAiming = Materials::AimedGhost();
    marker.SwitchMaterial(true);
    return place;
}

/// On the floor of the boot, to one side.
Vec3 InBoot(const Bodywork::Dimensions& size, float x) {
    return {x, size.bootFloor + kFloorThickness, size.tail + 0.33f};
}

void AddJackPlaces(CarSystem& car, const Bodywork::Dimensions& size, const MeshPtr& jack) {
    car.ghostJacks = NewObject("Jack places", &car.Owner());
    // The jack places are children of this one object, so they are hidden and shown together.
    car.ghostJacks->SetSwitchedOn(false);
    int count = 0;
    const auto add = [&](const std::string& name, std::string_view tag, Vec3 position, float yaw) {
        // IDs follow the order of the calls: 0 and 1 on the left, 2 and 3 on the right, and 4 for
        // the stowed jack. Reordering the loops renumbers them.
        NewPlace(*car.ghostJacks, name, tag, jack, position, {0, yaw, 0}).Add<JackPosition>().ID = count++;
    };
    for (const float side : {-1.f, 1.f}) {
        for (const float end : {-1.f, 1.f}) {
            add("Jacking point", JACKGHOSTTAG, {side * (size.width / 2 - 0.14f), 0, end * 0.3f}, side * -90);
        }
    }
    add("Stow the jack", JACKPLACETAG, InBoot(size, 0.12f), 90);
}

void AddFuelPlaces(CarSystem& car, const Bodywork::Dimensions& size, const CarSurroundings& surroundings) {
    Object& root = car.Owner();
    const auto addAtFiller = [&](std::string_view tag, const MeshPtr& ghost, Vec3 spout, float pitch) -> Object& {
        const Vec3 angles{pitch, 90, 0};
        // `spout` is a point in the ghost's own space. Subtracting it after rotation lands that
        // point on the filler, whatever the pitch. The pistol's is zero, so its origin sits there;
        // the canister's is the top front edge of its bounds.
        return NewPlace(root, "Fuel filler", tag, ghost, size.filler - FromAngles(angles) * spout, angles);
    };
    const Bounds& canister = surroundings.canister->bounds;
    car.pistolPlace = addAtFiller(REFUELPISTOLPLACETAG, surroundings.pistol, kZero, 15);
    car.pistolPlace->Add<PistolPlace>().car = car;

    car.canistersRefuelPlace =
        addAtFiller(CANISTERPLACETAG, surroundings.canister, {0, canister.max.y, canister.max.z}, 70);
    car.canisterTransportPlace =
        NewPlace(root, "Stow the canister", CANISTERPLACETAG, surroundings.canister, InBoot(size, -0.3f), kZero);
    // The two canister places share a tag and differ in placeType, which is set only on the one in
    // the boot. Vehicle is looked up here, so it has to be on the car's root already.
    car.canistersRefuelPlace->Add<CanisterPlace>().car = root.Get<Vehicle>();
    auto& transport = car.canisterTransportPlace->Add<CanisterPlace>();
    transport.car = root.Get<Vehicle>();
    transport.placeType = CanisterPlace::PlaceType::Transport;
    for (Object* place : {car.pistolPlace, car.canistersRefuelPlace, car.canisterTransportPlace})
        place->SetSwitchedOn(false);
}

void AddHitch(CarSystem& car, Vec3 ball) {
    car.trailerPoint = NewObject("Hitch", &car.Owner(), ball);
    // The trigger is an object of its own, so switching it off leaves the hitch point on. Its
    // visible ball is 0.12 m in radius, much smaller than the 0.55 m within which coupling works.
    Object& trigger = NewObject("Hitch trigger", &car.Owner(), ball);
    trigger.SetSwitchedOn(false);
    trigger.Add<ColliderSphere>(kHitchReach).SetTrigger(true);
    trigger.Add<MeshView>(Shapes::Sphere(0.12f).ToMesh(), Materials::Ghost());
    car.joinTrailerTrigger = trigger.Add<TrailerTrigger>();
    car.ignoreObj.push_back(trigger);
}

}  // namespace

void AddToolPlaces(CarSystem& car, const CarTable& table, const CarSurroundings& surroundings) {
    const Bodywork::Dimensions& size = table.Size();
    AddJackPlaces(car, size, surroundings.jack);
    AddFuelPlaces(car, size, surroundings);
    AddHitch(car, HitchOf(table));
    // Negative x is the left side. A car 1.6 m wide puts the player at x = -0.8 - 0.5 = -1.3,
    // clear of the body.
    const Vec3 besideTheDoor{-size.width / 2 - 0.5f, kStandingCentre, size.driversSeat.z - 0.65f};
    car.playerPlase = NewObject("Exit", &car.Owner(), besideTheDoor);
}
