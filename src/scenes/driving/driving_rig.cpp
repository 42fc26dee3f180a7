/*
 * Turns a DrivingDescription into the physics, sounds and lights of a car, and builds the cameras
 * that follow it. AddDrivingRig adds the body and the Vehicle first, because the wheels' model
 * followers and the lamps refer to that Vehicle. The wheel colliders and the cameras are created
 * switched off, and the returned handles let the caller switch them on.
 */
#include "platform/rendering.h"
#include "player/control_scheme.h"
#include "scenes/driving/driving.h"
#include "scenes/driving/lamp_lens.h"
#include "scenes/sounds.h"

namespace {

constexpr float kTravel = 0.2f;  // m
// A ratio below 1 leaves the springs underdamped, so the body bounces a little before it settles.
constexpr float kDampingRatio = 0.45f;

/// `corner` counts front left, front right, rear left, rear right.
RoadWheel& AddWheel(Object& holder, Vehicle& vehicle, const DrivingDescription& car, std::size_t corner) {
    // Corner 2, for example, is neither below 2 nor odd, so it is the rear left wheel.
    const bool front = corner < 2, right = corner % 2 == 1;
    // The mount is half the travel above the wheel's resting centre, which leaves room to move
    // both ways. With the default radius it is at 0.3 + 0.2 / 2 = 0.4 m.
    const Vec3 top{car.track / (right ? 2 : -2), car.wheelRadius + kTravel / 2, car.wheelbase / (front ? 2 : -2)};
    Object& object =
        NewObject(fmt::format("{} {} wheel", front ? "Front" : "Rear", right ? "right" : "left"), &holder, top);

    auto& wheel = object.Add<RoadWheel>();
    // Each wheel carries a quarter of the mass, and the spring follows from k = m * (2 * pi *
    // f)^2. The default 1000 kg at 1.6 Hz gives 250 kg per wheel, a spring of about 25,300 N/m and
    // a damper of about 2,260 N·s/m.
    const float sprungMass = car.mass / 4, bounce = 2 * kPi * car.springiness;
    wheel.radius = car.wheelRadius;
    wheel.springTravel = kTravel;
    wheel.suspension.spring = sprungMass * bounce * bounce;
    wheel.suspension.damper = 2 * kDampingRatio * sprungMass * bounce;
    wheel.gripHeight = 0.35f * car.centreOfMassHeight;
    // The front gives way first, and gently, so that the tail never overtakes it.
    wheel.sidewaysGrip = front ? GripCurve{0.1f, 1, 0.6f, 0.9f} : GripCurve{0.08f, 1.25f, 0.6f, 1.1f};

    // One follower takes the models that spin and the other the carriers that do not, so a corner
    // needs two.
    for (const bool spins : {true, false}) {
        auto& follower = object.Add<WheelModels>();
        follower.models = spins ? car.wheelModels[corner] : car.wheelCarriers[corner];
        follower.spins = spins;
        follower.vehicle = vehicle;
    }
    return wheel;
}

void AddSounds(Object& root) {
    Object& source = NewObject("Car sounds", &root, kUp * 0.6f);
    const auto speakerOf = [&](SoundPtr clip, bool loop) -> Speaker& {
        auto& speaker = source.Add<Speaker>();
        speaker.clip = std::move(clip);
        speaker.loop = loop;
        speaker.positional = true;
        return speaker;
    };
    auto& sounds = root.Add<VehicleSounds>();
    sounds.starter = speakerOf(Sounds::Starter(), false);
    sounds.engine = speakerOf(Sounds::Engine(), true);
    sounds.skid = speakerOf(Sounds::Skid(), true);
    sounds.engineClipRpm = Sounds::kEngineRpm;
}

Object& NewHiddenObject(std::string name, Object* parent = nullptr) {
    Object& object = NewObject(std::move(name), parent);
    object.SetSwitchedOn(false);
    return object;
}

}  // namespace

DrivingDescription SaloonDriving() { return {}; }

DrivingDescription VanDriving() {
    // Designated initialisers must keep the order of the struct's fields. frontWheelDrive is left
    // out, so the van keeps the default and drives its rear wheels.
    return {.mass = 1600,
            .wheelbase = 2.6f,
            .track = 1.56f,
            .wheelRadius = 0.34f,
            .centreOfMassHeight = 0.6f,
            .springiness = 1.35f,
            .torque = 155,
            .topSpeed = 108,
            .cornering = 6,
            .tank = 60};
}

DrivingRig AddDrivingRig(Object& root, const DrivingDescription& description) {
    auto& body = root.Add<RigidBody>();
    body.mass = description.mass;
    body.centreOfMass = kUp * description.centreOfMassHeight;
    // The box grows with the car's dimensions: the default description gives 1.66 by 1.17 by 3.675
    // m.
    body.inertiaBox =
        Vec3(description.track + 0.3f, 2.6f * description.centreOfMassHeight, 1.5f * description.wheelbase);
    body.frozen = Frozen::MoveX | Frozen::MoveZ;

    auto& vehicle = root.Add<Vehicle>();
    The<Driver>().handbrakeKey = Actions::kHandbrake.key;
    vehicle.peakTorque = description.torque;
    vehicle.topSpeed = description.topSpeed;
    vehicle.cornering = description.cornering;
    vehicle.tankCapacity = description.tank;

    Object& wheels = NewHiddenObject("Wheel colliders", &root);
    const auto wheelAt = [&](std::size_t corner) -> RoadWheel& {
        return AddWheel(wheels, vehicle, description, corner);
    };
    // The flag is negated for the rear, so exactly one axle is driven. The shares 0.68 and 0.32
    // add up to 1 and should change together; the last figures scale with mass, 10,000 and 5,000
    // for a 1000 kg car.
    vehicle.front = {wheelAt(0), wheelAt(1), description.frontWheelDrive, 0.68f, 10 * description.mass};
    vehicle.rear = {wheelAt(2), wheelAt(3), !description.frontWheelDrive, 0.32f, 5 * description.mass};

    AddSounds(root);
    for (const DrivingDescription::Lamp& lamp : description.lamps) AddLampLens(root, lamp).vehicle = vehicle;
    return {body, vehicle, wheels};
}

DrivingCameras BuildDrivingCameras() {
    DrivingCameras cameras{NewHiddenObject("Car camera"), NewHiddenObject("Cinematic camera"),
                           NewHiddenObject("Fixed camera")};
    cameras.main->Add<Camera>().nearLimit = 0.15f;
    // The viewpoints live on the other two objects, so the main camera depends on all three. The
    // list puts the fixed one first, unlike the struct's fields.
    cameras.main->Add<VehicleCamera>().viewpoints = {cameras.fixed->Add<RoadsideViewpoint>(),
                                                     cameras.cinematic->Add<CinematicViewpoint>()};
    return cameras;
}
