/*
 * Assembles the trailer from the TrailerModel shapes, separate box colliders, wheels, a joint,
 * lamps and cargo rules, which share the model's dimension constants. The origin is on the ground
 * under the axle. BuildTrailer sets the root's tag before AddBody, because the coupling copies it,
 * and adds Vekra_TruckTrailer before AddRunningGear, which fills in its wheels, legs and joint.
 */
#include "assembly/detect_object.h"
#include "scenes/driving/driving.h"
#include "scenes/driving/lamp_lens.h"
#include "scenes/driving/trailer_model.h"
#include "services/constance.h"
#include "workshop/cargo_trigger.h"
#include "workshop/trailer_script.h"
#include "workshop/vekra_truck_trailer.h"

namespace {

using namespace TrailerModel;

constexpr float kMass = 240;      // kg
constexpr float kTravel = 0.12f;  // m
constexpr Vec3 kCoupling{0, kHitchHeight, kCouplingZ};

/// Four walls around the bed.
void AddWalls(Object& object, float bottom, float top) {
    constexpr float kThickness = 2 * kWall;
    // Adding one thickness to the bed's size puts the walls' centres half a thickness outside it,
    // so their inner faces are flush with the bed's edges.
    const Vec3 middle{0, (bottom + top) / 2, kBed.Centre().z}, size = kBed.Size() + kThickness;
    for (const float side : {-0.5f, 0.5f}) {
        // This pair is one thickness longer than the spacing of the end walls, which closes the
        // corners.
        object.Add<ColliderBox>(Vec3(kThickness, top - bottom, size.z + kThickness), middle + kRight * size.x * side);
        object.Add<ColliderBox>(Vec3(size.x, top - bottom, kThickness), middle + kForward * size.z * side);
    }
}

void AddBody(Object& root) {
    auto& body = root.Add<RigidBody>();
    body.mass = kMass;
    // The centre of mass is 0.25 m ahead of the axle, so the trailer leans on its drawbar end and
    // does not tip onto its tail.
    body.centreOfMass = Vec3(0, 0.42f, 0.25f);
    body.inertiaBox = Vec3(1.7f, 0.6f, 2.6f);

    root.Add<ColliderBox>(Bounds{kBed.min - kUp * 0.14f, {kBed.max.x, kBed.min.y, kBed.max.z}});
    // The walls start 0.14 m below the bed, level with the underside of the floor's box, so no gap
    // is left between them.
    AddWalls(root, kBed.min.y - 0.14f, kBed.max.y);
    for (const float side : {-1.f, 1.f}) {
        root.Add<ColliderBox>(Vec3(0.22f, 0.34f, 0.66f), Vec3(kRightWheel.x * side, 0.45f, 0));
    }
    // The drawbar's tip is left out, so that the car can turn against it.
    root.Add<ColliderBox>(Vec3(0.3f, 0.1f, 0.6f), Vec3(0, 0.43f, kBed.max.z + 0.3f));

    Object& coupling = NewObject("Coupling", &root, kCoupling);
    coupling.tag = root.tag;
    // The trigger reaches from 0.545 m behind the coupling point to 0.105 m ahead of it.
    coupling.Add<ColliderBox>(Vec3(0.3f, 0.3f, 0.65f), Vec3(0, 0.03f, -0.22f)).SetTrigger(true);
    coupling.Add<TrailerCoupling>();
}

RoadWheel& AddWheel(Object& parent, Vec3 centre, float radius) {
    auto& wheel = NewObject("Wheel collider", &parent, centre + kUp * kTravel / 2.f).Add<RoadWheel>();
    wheel.radius = radius;
    wheel.springTravel = kTravel;
    wheel.suspension.spring = 32000;
    wheel.suspension.damper = 2200;
    wheel.inertia = 0.5f;
    wheel.gripHeight = 0.25f;
    wheel.sidewaysGrip = {0.07f, 1.2f, 0.6f, 1};
    return wheel;
}

void AddRunningGear(Object& root, TowedVehicle& trailer) {
    for (const float side : {-1.f, 1.f}) {
        const Vec3 mirror{side, 1, 1};
        RoadWheel& wheel = AddWheel(root, kRightWheel * mirror, kWheelRadius);
        wheel.Owner().Add<WheelModels>().models = {
            NewModel("Wheel", Wheel().Scaled(mirror), &root, kRightWheel * mirror)};
        // The left wheel is stored first, then the right. The jockey wheel below is not added to
        // this list.
        trailer.wheels.emplace_back(wheel);
    }
    trailer.legs = NewModel("Legs", Legs(), &root);
    // Parented to the legs, so switching them off takes this wheel's support away too. Its
    // position works unchanged because the legs share the root's origin.
    AddWheel(*trailer.legs, kJockeyWheel, kJockeyRadius);

    trailer.joint = root.Add<Joint>();
    trailer.joint->anchor = kCoupling;
    trailer.joint->turnLimit = 20;
}

void AddLamps(Object& root) {
    using enum VehicleLamp::Kind;
    for (const Vec3 mirror : {Vec3(-1, 1, 1), Vec3(1)}) {
        AddLampLens(root, {Running, kTailLamp * mirror, kTailLampSize});
        AddLampLens(root, {Brake, kTailLamp * mirror, kTailLampSize});
        AddLampLens(root, {Reverse, kReversingLamp * mirror, kReversingLampSize});
    }
}

/// The look ray passes through it, so that boxes can be put and taken while it stands.
Object& AddCargoBlock(Object& root) {
    Object& block = NewModel("Cargo block", Cage(), &root);
    block.layer = kIgnoreRaysLayer;
    // The walls and the lid belong to the block, so one switch governs both the cage's look and
    // its solidity.
    AddWalls(block, kBed.max.y, kCageTop);
    block.Add<ColliderBox>(Bounds{{kBed.min.x, kCageTop, kBed.min.z}, {kBed.max.x, kCageTop + 0.1f, kBed.max.z}});
    block.SetSwitchedOn(false);
    return block;
}

// The slots over the axle fill first, so that a part load keeps the balance.
void AddCargoRules(Object& root) {
    auto& script = root.Add<TrailerScript>();
    // The points are 0.4 m above the bed. A box 0.6 m high with its origin at its centre therefore
    // starts 0.1 m clear of the floor.
    script.cargoPoints = NewObject("Cargo points", &root, {0, kBed.min.y + 0.4f, kBed.Centre().z});
    // The order of creation is the order of the slots: the middle row, then the front, then the
    // back, each left before right.
    for (const float row : {0.f, 1.f, -1.f}) {
        for (const float side : {-1.f, 1.f}) {
            NewObject("Slot", script.cargoPoints, {side * kBed.Size().x / 4, 0, row * kBed.Size().z / 3});
        }
    }

    Object& volume = NewObject("Load volume", &root);
    volume.layer = kIgnoreRaysLayer;
    // A trigger from the bed's floor to the cage's top, so it notices boxes without holding them;
    // its layer lets the look ray through to them.
    volume.Add<ColliderBox>(Bounds{kBed.min, {kBed.max.x, kCageTop, kBed.max.z}}).SetTrigger(true);
    volume.Add<CargoTrigger>().trailerScript = script;
}

}  // namespace

Object& BuildTrailer(Vec3 position, float yaw) {
    Object& root = NewModel("Trailer", Body(), nullptr, position, {0, yaw, 0});
    root.tag = Constance::Tags::Instruments::TRAILERTAG;
    AddBody(root);

    auto& marker = root.Add<DetectObject>();
    marker.NameObject = "Trailer";
    marker.delayTime = std::numeric_limits<float>::infinity();  // Scraping the ground must not cost it its body.

    auto& trailer = root.Add<Vekra_TruckTrailer>();
    AddRunningGear(root, trailer);
    AddLamps(root);
    trailer.cargoBlock = AddCargoBlock(root);
    AddCargoRules(root);
    return root;
}
