/*
 * Builds the small world that the constructor tests share: a garage, a shop, a race track point
 * and one complete car made of boxes and silent sounds. The constructor authors the scene, hands
 * the core its references and runs two frames. BuildCar lays down groups and dummies first, then
 * corners, engine and body, because the parts hang under them. Parts come out of NewPart through
 * one helper for each group, and Needs ties them to what they rest on. The remaining methods act
 * for a player: they click, read the tip or put a part in store.
 */
#include "constructor/kit_garage.h"

namespace Kit {
namespace {

constexpr float kTrack = 1.5f, kWheelbase = 2.5f;  ///< m
constexpr float kWheelRadius = 0.3f;               ///< m
constexpr float kHubHeight = kWheelRadius;         ///< The wheel's centre at rest, over the car's origin.
constexpr float kSpringTravel = 0.2f;              ///< m, from the absorbers.
constexpr Vec2 kClickModeGrid{640 - 75, 15};       ///< The top left of the three cells, each 50 wide.

// The sound has a real length but no noise, so a test can ask whether it plays; one second is
// kSampleRate zero samples.
SoundPtr Silence(float seconds) {
    auto sound = std::make_shared<Sound>();
    sound->samples.assign(static_cast<std::size_t>(seconds * Sound::kSampleRate), 0.f);
    return sound;
}

Object& NewHidden(std::string name, Object* parent, Vec3 position = kZero) {
    Object& object = NewObject(std::move(name), parent, position);
    object.SetSwitchedOn(false);
    return object;
}

}  // namespace

MeshPtr BoxMesh(Vec3 size) {
    Mesh mesh;
    for (int i = 0; i < 8; ++i) {
        // Bits 0, 1 and 2 of i choose the side in x, y and z. Vertex 5, binary 101, is (1, 0, 1),
        // which becomes (0.5, -0.5, 0.5) times size, so the box is centred on its origin.
        mesh.vertices.push_back({.position = (Vec3(i & 1, i >> 1 & 1, i >> 2) - 0.5f) * size});
    }
    // Two triangles to a face; which way they wind does not matter here.
    mesh.sections = {
        {0, 1, 3, 0, 3, 2, 4, 6, 7, 4, 7, 5, 0, 4, 5, 0, 5, 1, 2, 3, 7, 2, 7, 6, 0, 2, 6, 0, 6, 4, 1, 5, 7, 1, 7, 3}};
    return Finish(std::move(mesh));
}

// The paints come first because BuildCar hands them to the shell and the wheels. The two frames at
// the end let the authored scene start and the core look at the car before a test begins.
KitGarage::KitGarage() {
    carPaint = NewMaterial({.name = "Car paint"});
    rimPaint = NewMaterial({.name = "Rim paint"});
    glass = NewMaterial({.name = "Glass"});

    world->Author([&] {
        garage = NewObject("Garage");
        shop = NewObject("Shop", nullptr, Above({20, 0, 0}));
        Object& cars = NewObject("Cars");
        garagePoint = NewObject("Garage point", nullptr, Above(kZero));
        raceTrackPoint = NewObject("Race track point", nullptr, Above({0, 0, 200}));

        Object& main = NewObject("Main camera", nullptr, Above({0, 1, 5}));
        camera = main.Add<Camera>();
        cameraControl = main.Add<CamControl>();
        core = main.Add<CarConstructorCore>();
        core->ShopGO = shop;
        core->GarageGO = garage;
        core->CarsContainer = cars;
        core->GaragePoint = garagePoint;
        core->RaceTrackPoint = raceTrackPoint;
        core->PreviewPartDummy = NewObject("Turntable", nullptr, Above({0, 0, -300}));
        core->PreviewCamera = NewHidden("Preview camera", nullptr, Above({0, 1, -303})).Add<Camera>();
        core->CarPaintMaterial = carPaint;
        core->RimPaintMaterial = rimPaint;
        core->BodyColors = {Colour{1, 0, 0}, Colour{0, 0, 1}};
        // One icon of a single pixel for each colour, in the same order, so one index serves both
        // lists.
        for (const Colour colour : core->BodyColors) core->BodyColorsIcons.push_back(Finish(Texture(1, 1, colour)));

        errorSound = NewSpeaker("Error");
        mountSound = NewSpeaker("Mount");
        unmountSound = NewSpeaker("Unmount");
        buySound = NewSpeaker("Buy");
        spraySound = NewSpeaker("Spray");
        core->ErrorSound = errorSound;
        core->MountSound = mountSound;
        core->unMountSound = unmountSound;
        core->Buy = buySound;
        core->Spray = spraySound;

        BuildCar(cars);
        BuildShop();
        core->Car = car;
    });
    RunFrames(2);
}

// Puts the whole car together below the container and fills the record with the places where parts
// are mounted. The chassis box is the body's solid shape; the shell built later has only a
// trigger.
void KitGarage::BuildCar(Object& container) {
    car = NewObject("Kit car", &container, Above(kZero));
    auto& body = car->Add<RigidBody>();
    body.centreOfMass = Vec3(0, 0.5f, 0);
    body.inertiaBox = Vec3(1.6f, 1.2f, 4);
    Object& chassis = NewObject("Chassis", car, {0, 0.6f, 0});
    chassis.layer = kIgnoreRaysLayer;
    chassis.Add<ColliderBox>(Vec3(1.3f, 0.3f, 3.4f));

    record = car->Add<ParametersKeeper>();
    controller = car->Add<CarController>();
    car->Add<AnimatedCarParts>();
    record->CarName = kCarName;

    bodyGroup = NewObject("Body", car);
    engineGroup = NewObject("Engine", car);
    suspensionGroup = NewObject("Suspension", car);
    dummies = NewObject("Dummies", car);

    // Sized once before the loop: BuildCorner works on a reference into Wheels, which growing the
    // list could leave dangling.
    record->Wheels.resize(kCorners.size());
    for (int index = 0; index < std::ssize(kCorners); ++index)
        BuildCorner(record->Wheels[index], kCorners[index], index);
    record->BeamAxleDummy = NewObject("Beam axle dummy", dummies, {0, kHubHeight, -kWheelbase / 2});
    beamAxle = SuspensionPart("Beam axle", SuspensionKind::BeamAxle, Corner::RearLeft, suspensionGroup);
    beamAxle->unMountable = true;

    BuildEngine();
    BuildBody();

    for (int side = 0; side < 2; ++side) {
        stopLamps[side] = NewHidden(side ? "Right stop lamp" : "Left stop lamp", car);
        reverseLamps[side] = NewHidden(side ? "Right reverse lamp" : "Left reverse lamp", car);
    }
    controller->LeftStoplight = stopLamps[0];
    controller->RightStoplight = stopLamps[1];
    controller->LeftReverselight = reverseLamps[0];
    controller->RightReverselight = reverseLamps[1];
    skidSound = NewSpeaker("Skid");
    // The clip lasts one second, so without the loop a longer skid would fall silent.
    skidSound->loop = true;
    controller->skidSound = skidSound;
    controller->SkidParticles = NewObject("Skid smoke", nullptr, Above({0, -5, 0})).Add<Particles>();
}

// Derives the whole corner from its index: 0 and 1 are front, even ones left. Index 3 is rear
// right, with its centre at (0.75, 0.3, -1.25). Hub, disk and wheel hang in a chain, with caliper
// and absorber also on the hub, so what turns the hub carries them all.
void KitGarage::BuildCorner(aWheel& wheel, Corner corner, int index) {
    const bool front = index < 2, left = index % 2 == 0;
    const float side = left ? -1.f : 1.f;
    const Vec3 centre{side * kTrack / 2, kHubHeight, (front ? 1.f : -1.f) * kWheelbase / 2};
    const std::string where = NameOf(corner);

    // The index is cast to the location, so WheelLocation has to list the corners in the order of
    // kCorners.
    wheel.wheelLocation = aWheel::WheelLocation(index);
    wheel.steering = front;
    wheel.handbrake = !front;
    wheel.motor = true;  // As authored; the engine check decides.
    wheel.HubDummy = NewObject(where + " hub dummy", dummies, centre);
    wheel.WCRotationHolder = NewObject(where + " wheel pose", dummies, centre);
    // The collider sits half a spring travel, 0.1, above the wheel's centre. With the spring's
    // target at 0.5 of 0.2, the wheel hangs back down to 0.3 at rest.
    auto& collider = NewObject(where + " wheel collider", car, centre + kUp * (kSpringTravel / 2)).Add<RoadWheel>();
    collider.radius = kWheelRadius;
    collider.springTravel = kSpringTravel;
    wheel.WheelCollider = collider;

    CornerParts& parts = corners[index];
    parts.hub = SuspensionPart("Hub " + where, SuspensionKind::Hub, corner, suspensionGroup, centre);
    parts.hub->rotationAxis = CarPart::RotationAxis::Y;
    wheel.Hub = parts.hub->Owner();
    parts.disk =
        SuspensionPart("Disk " + where, SuspensionKind::BrakeDisk, corner, &parts.hub->Owner(), {side * 0.1f, 0, 0});
    parts.disk->BrakingEfficiency = kDiskBraking;
    parts.caliper = SuspensionPart("Caliper " + where, SuspensionKind::Caliper, corner, &parts.hub->Owner(),
                                   {side * 0.05f, 0.15f, 0});
    parts.caliper->BrakingEfficiency = kCaliperBraking;
    parts.absorber = SuspensionPart("Absorber " + where, SuspensionKind::Absorber, corner, &parts.hub->Owner(),
                                    {-side * 0.1f, 0.25f, 0});
    // Becomes a travel of 0.2 m, the same as kSpringTravel, so the suspension check does not
    // change how the car stands.
    parts.absorber->SpringHeight = 20;
    parts.absorber->SpringRate = 35000;
    parts.absorber->AbsorberDamping = 4500;
    // Placed from the disk, which is itself 0.1 out from the hub, so the wheel ends 0.2 outside
    // the corner's centre.
    parts.wheel =
        SuspensionPart("Wheel " + where, SuspensionKind::Wheel, corner, &parts.disk->Owner(), {side * 0.1f, 0, 0});
    parts.wheel->WheelColliderOffset = side * 0.1f;
    parts.wheel->Owner().Get<MeshView>()->mesh = BoxMesh({0.2f, 2 * kWheelRadius, 2 * kWheelRadius});
    parts.wheel->Owner().Get<MeshView>()->SetMaterial(rimPaint);
    for (CarPart* part : {&*parts.disk, &*parts.caliper, &*parts.absorber}) Needs(*part, {parts.hub});
    Needs(*parts.wheel, {parts.disk});
    for (CarPart* part : {&*parts.hub, &*parts.disk, &*parts.caliper, &*parts.absorber, &*parts.wheel}) {
        part->unMountable = true;
        part->havingmass = true;
        part->mass = 10;
    }
}

// Builds the block first, since the other parts are its children and need it. Power, spin and gear
// ratios are set after the loop, once those parts exist.
void KitGarage::BuildEngine() {
    record->Engine.EngineDummy = NewObject("Engine dummy", dummies, {0, 0.7f, 1.2f});
    block = EnginePart("Block", EngineKind::EngineBlock, engineGroup, {0, 0.7f, 1.2f});
    block->DriveType = CarPart::Drive::FWD;
    block->AddPower = true;
    block->AddingPower = kBlockPower;
    block->havingmass = true;
    block->mass = 150;
    block->unMountable = true;
    NewObject("Casting", &block->Owner());  // The block's own model, which is no part.
    engineSound = NewSpeaker("Engine");
    engineSound->loop = true;
    block->EngineSound = engineSound;
    engineParts[EngineKind::EngineBlock] = block;

    float height = 0.2f;
    for (const EngineKind kind : kRequiredEngineKinds) {
        CarPart& part = EnginePart(NameOf(kind), kind, &block->Owner(), {0, height, 0});
        part.unMountable = true;
        Needs(part, {block});
        engineParts[kind] = part;
        height += 0.01f;
    }
    EnginePartOf(EngineKind::Carburetor).AddPower = true;
    EnginePartOf(EngineKind::Carburetor).AddingPower = kCarburetorPower;
    EnginePartOf(EngineKind::Crankshaft).spinning = true;
    EnginePartOf(EngineKind::GearBox).GearRatios = {3.6f, 1.9f, 1.4f, 0.9f, 0.6f};
    EnginePartOf(EngineKind::GearBox).TopGear = 4;
}

// Builds the shell and the parts around it. The shell is left out of the loop at the end, so only
// the others are marked unMountable here.
void KitGarage::BuildBody() {
    record->Body.SteeringWheelDummy = NewObject("Steering wheel dummy", dummies, {-0.35f, 1, 0.2f});
    shell = BodyPart("Shell", BodyKind::CarBody, bodyGroup, {0, 0.75f, 0});
    shell->Owner().Get<MeshView>()->mesh = BoxMesh({1.6f, 0.8f, 4});
    shell->Owner().Get<MeshView>()->SetMaterial(carPaint);
    shell->Owner().Add<ColliderBox>(Vec3(1.6f, 0.8f, 4)).SetTrigger(true);
    shell->paintable = true;
    shell->havingmass = true;
    shell->mass = 500;
    record->Body.CarBody = shell->Owner();

    steeringWheel = BodyPart("Steering wheel", BodyKind::SteeringWheel, bodyGroup);
    seat = BodyPart("Seat", BodyKind::DriverSeat, bodyGroup, {-0.35f, 0.7f, -0.2f});
    brakeLampLeft = BodyPart("Brake lamp left", BodyKind::BrakelightLeft, bodyGroup, {-0.6f, 0.9f, -2});
    brakeLampRight = BodyPart("Brake lamp right", BodyKind::BrakelightRight, bodyGroup, {0.6f, 0.9f, -2});
    hood = BodyPart("Hood", BodyKind::Hood, bodyGroup, {0, 1.25f, 1.7f});
    hood->openable = true;
    hood->rotationAxis = CarPart::RotationAxis::X;
    hood->opendirection = CarPart::OpenDirection::Negative;
    for (CarPart* part : {&*steeringWheel, &*seat, &*brakeLampLeft, &*brakeLampRight, &*hood}) {
        part->unMountable = true;
    }
}

// Lays out parts that are not on the car. They carry kCarName from NewPart just as the mounted
// ones do; the prices set here run from 100 to 8501, and the mud flap keeps the default.
void KitGarage::BuildShop() {
    spoiler = BodyPart("Spoiler", BodyKind::Other, shop, {0, 1.2f, -1.9f});
    spoiler->Price = 8000;
    roofBox = BodyPart("Roof box", BodyKind::RoofRack, shop, {0, 1.4f, 0});
    roofBox->Price = 8501;
    towbar = BodyPart("Towbar", BodyKind::Other, shop, {0, 0.3f, -2.1f});
    towbar->Price = 500;
    // A part under another part, so the towbar is the case of one that brings a second along.
    BodyPart("Towball", BodyKind::Other, &towbar->Owner(), {0, 0.1f, -0.1f});
    mudFlap = SuspensionPart("Mud flap", SuspensionKind::Other, Corner::FrontLeft, shop, {-0.7f, 0.25f, 0.9f});
    EnginePart("Turbo", EngineKind::Compressor, shop).Price = 100;
}

Speaker& KitGarage::NewSpeaker(std::string name) {
    auto& speaker = NewObject(std::move(name) + " sound").Add<Speaker>();
    speaker.clip = Silence(1);
    return speaker;
}

CarPart& KitGarage::NewPart(std::string name, Object* parent, Vec3 position, Vec3 size) {
    // The name is copied here and moved from only below; moving it here would leave showedname
    // without its text.
    Object& object = NewObject(name, parent, position);
    object.Add<MeshView>(BoxMesh(size));
    auto& part = object.Add<CarPart>();
    part.showedname = std::move(name);
    // The car's name goes into all three type fields whatever the group, so the helpers below add
    // only the group and its kind.
    part.BodyType = part.SuspensionType = part.EngineType = kCarName;
    return part;
}

CarPart& KitGarage::BodyPart(std::string name, BodyKind kind, Object* parent, Vec3 position) {
    CarPart& part = NewPart(std::move(name), parent, position);
    part.parttype = Group::BodyPart;
    part.bodyparttype = kind;
    return part;
}

CarPart& KitGarage::EnginePart(std::string name, EngineKind kind, Object* parent, Vec3 position) {
    CarPart& part = NewPart(std::move(name), parent, position);
    part.parttype = Group::EnginePart;
    part.engineparttype = kind;
    return part;
}

CarPart& KitGarage::SuspensionPart(std::string name, SuspensionKind kind, Corner corner, Object* parent,
                                   Vec3 position) {
    CarPart& part = NewPart(std::move(name), parent, position);
    part.parttype = Group::SuspensionPart;
    part.suspensionparttype = kind;
    part.location = corner;
    return part;
}

// Adds to what the part already needs rather than replacing it, while the last call's all holds
// for the whole list. The pointers are dereferenced, so none may be null.
void KitGarage::Needs(CarPart& part, std::initializer_list<const CarPart*> required, bool all) {
    part.Dependent = true;
    part.DependsOnAll = all;
    for (const CarPart* other : required) part.DependsOn.emplace_back(other->Owner());
}

// Turns a part into one kept in store. The rest pose is recorded before SetParent, while the part
// still has its old parent, and CreateList runs after the move so that the list is made with the
// part in the garage.
CarPart& KitGarage::Spare(CarPart& part) {
    part.RecordRestPose();
    part.Owner().SetParent(garage);
    part.Owner().SetSwitchedOn(false);
    core->CreateList();
    RunFrames();
    return part;
}

// Clicks the middle of a cell, with mode from 0 to 2. Mode 1 gives x = 565 + 50 + 25 = 640 and y =
// 15 + 25 = 40 before GuiToScreen converts them.
void KitGarage::ChooseClickMode(int mode) { ClickAt(GuiToScreen(kClickModeGrid + Vec2(50 * mode + 25, 25))); }

// Clicks the screen point where the object's origin appears, so something nearer to the camera on
// the same line may receive the click instead.
void KitGarage::ClickOn(const Object& object) {
    const Vec3 point = camera->ToScreen(object.Position());
    ClickAt({point.x, point.y});
}

// Finds the tip by its place: its top is at 150 and it is centred to within 1. Returns the first
// item that fits, or nothing.
std::optional<ShownTip> KitGarage::Tip() {
    for (const GuiItem& item : The<Gui>().Shown()) {
        // On a screen 1280 wide, a tip 552 wide at x = 364 has its middle at 364 + 276 = 640.
        const bool centred = std::abs(item.area.x + item.area.width / 2 - The<Gui>().Screen().x / 2.f) <= 1;
        // Drawn as a box, but as a label lets the mouse through to the car under it.
        const bool panel = item.kind == GuiItem::Kind::Box || item.kind == GuiItem::Kind::Label;
        if (panel && item.area.y == 150 && centred) {
            return ShownTip{item.face.text, item.area.width};
        }
    }
    return std::nullopt;
}

// Silences the five sounds of actions, so that one playing afterwards comes from what the test did
// next. Engine and skid sounds are left alone.
void KitGarage::Hush() {
    for (Speaker* speaker : {&*errorSound, &*mountSound, &*unmountSound, &*buySound, &*spraySound}) speaker->Stop();
}

}  // namespace Kit
