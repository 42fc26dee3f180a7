/*
 * Assembles one drivable, dismountable car from a design. BuildKitCar makes the root with its
 * rigid body and keeper, then passes a KitAssembly through the builders: dummies first, then the
 * parts that hang on them, the controller, the shop's upgrades and last the dependencies. Parts
 * are made by NewPart or cloned by NewUpgrade, and both enter them in the part book, through which
 * later steps find them by slot. The book lasts as long as the build, so whatever the running car
 * needs is written to the parts, the keeper or the controller.
 */
#include "scenes/constructor/kit_car.h"

#include "constructor/animated_car_parts.h"
#include "constructor/car_controller.h"
#include "scenes/constructor/kit_assembly.h"
#include "scenes/constructor/kit_pictures.h"
#include "scenes/models/body/design.h"
#include "scenes/sounds.h"

using namespace Ostrel;

namespace {

// NewPart picks between these by the design's rim: Steel gets the first, any other rim the second.
constexpr Colour kSteelRim = Colour::Hex(0xeee3c6), kAlloyRim = Colour::Hex(0xdfe2e6);
/// Of the whole car, whatever is mounted: a little ahead of the middle, where the engine is.
constexpr Vec3 kCentreOfMass{0, 0.42f, 0.12f};

/// The wheels hang from these, each at the middle of its travel when the car stands on its origin.
void AddWheelColliders(KitAssembly& car) {
    // Fills keeper.Wheels, which WheelAt looks up, so it has to run before anything that asks for
    // a wheel record.
    Object& colliders = NewObject("Wheel colliders", &car.root);
    constexpr float kTravel = 0.2f;  ///< m: the stock absorbers' travel, which the suspension check sets anew.
    for (const KitCorner& corner : kCorners) {
        const Vec3 centre = car.WheelCentre(corner);
        // Raised by half the travel because the wheel hangs below this point. With the centre at
        // 0.3 and a travel of 0.2 the object is at 0.4, and the wheel moves between 0.4 and 0.2,
        // with 0.3 in the middle.
        Object& object = NewObject(std::string(corner.slot) + " wheel", &colliders, centre + kUp * (kTravel / 2));
        RoadWheel& wheel = object.Add<RoadWheel>();
        wheel.radius = car.Size().wheelRadius;
        wheel.springTravel = kTravel;
        wheel.sidewaysGrip.stiffness = 1;
        aWheel& record = car.keeper.Wheels.emplace_back();
        // Converted by index from one enum to the other, so both must list the four wheels in the
        // same order.
        record.wheelLocation = aWheel::WheelLocation(IndexOf(corner.location));
        record.WheelCollider = wheel;
        // The front pair steers and the rear pair takes the handbrake. Which wheels are driven is
        // not set here.
        record.steering = corner.IsFront();
        record.handbrake = !corner.IsFront();
    }
}

/// The shell's outline in collisions, apart from the shell itself so that the mouse passes through it.
void AddChassis(KitAssembly& car) {
    // Several boxes on one object, fixed to the root and not to the shell part. Unlike the shell's
    // trigger box these are solid.
    Object& chassis = NewObject("Chassis", &car.root);
    chassis.layer = kIgnoreRaysLayer;
    for (const Bounds& box : Bodywork::ShellBoxes(car.design.body)) chassis.Add<ColliderBox>(box);
}

/// A lit panel over a tail lamp's lens, from `from` to `to` of its width counted from the car's flank.
Object& AddLamp(KitAssembly& car, std::string name, const Bounds& lens, float from, float to, const Surface& light) {
    // The side is read from the lens, so the same fractions serve both lamps, counted inward from
    // the flank. For a left lens from x = -0.8 to -0.5, 0.04 to 0.56 gives a panel 0.156 wide
    // centred at -0.8 + 0.3 * 0.3 = -0.71; the right one comes out at 0.71.
    const bool right = lens.Centre().x > 0;
    const float width = lens.Size().x, flank = right ? lens.max.x : lens.min.x, inward = right ? -1.f : 1.f;
    const Shape panel =
        Shapes::BevelledBox({width * (to - from), lens.Size().y * 0.7f, 0.01f}, 0.003f).With(light.Glowing(1));
    // The panel is 0.01 deep and centred 0.006 behind the lens, so its near face clears the lens
    // by 1 mm and the two do not flicker through each other.
    Object& lamp = NewModel(std::move(name), panel, &car.root,
                            {flank + inward * width * (from + to) / 2, lens.Centre().y, lens.min.z - 0.006f});
    lamp.SetSwitchedOn(false);
    return lamp;
}

/// Stop and reverse lamps, lit over the tail lamps by the controller.
void AddLamps(KitAssembly& car, CarController& controller) {
    // The pieces are measured as authored, in the car's space and before any shift to their
    // origin, which is the space the lamps are placed in on the root.
    const Bounds left = Bodywork::Make(car.design.body, Bodywork::Part::LeftTailLamp).solid.Extent();
    const Bounds right = Bodywork::Make(car.design.body, Bodywork::Part::RightTailLamp).solid.Extent();
    const Surface stop = Palette::Lamp(0xff2616), reverse = Palette::Lamp(0xfffdf0);
    // Stop lamps cover the outer part of the lens and reverse lamps the inner. The gap from 0.56
    // to 0.62 keeps them from overlapping when both are lit.
    controller.LeftStoplight = AddLamp(car, "Left stop lamp", left, 0.04f, 0.56f, stop);
    controller.RightStoplight = AddLamp(car, "Right stop lamp", right, 0.04f, 0.56f, stop);
    controller.LeftReverselight = AddLamp(car, "Left reverse lamp", left, 0.62f, 0.94f, reverse);
    controller.RightReverselight = AddLamp(car, "Right reverse lamp", right, 0.62f, 0.94f, reverse);
}

// Sets the clip, loop and volume but does not start the sound.
Speaker& AddLoop(Object& sounds, SoundPtr clip, float volume) {
    Speaker& speaker = sounds.Add<Speaker>();
    speaker.clip = std::move(clip);
    speaker.loop = true;
    speaker.volume = volume;
    return speaker;
}

// Needs the exhaust and the engine block in the book, since it takes the first entry of each slot
// without a check. That is why it runs after the body and engine parts.
void AddController(KitAssembly& car) {
    CarController& controller = car.root.Add<CarController>();
    controller.Speedometer = KitPictures::Speedometer();
    controller.Tahometer = KitPictures::Tachometer();
    controller.Pointer = KitPictures::Needle();
    // One template shared by all the cars, so a change made to it shows on each of them.
    controller.SkidParticles = car.workshop.skidSmoke;
    controller.MaxSteeringAngle = 28;
    controller.AntirollBarForce = 9000;

    // The bounds are in the part's own space, so the part's position is added to reach the car's.
    // The mouth is taken from the largest x, less 0.03, and the smallest z; the half turn points
    // the smoke backwards.
    const Object& pipe = car.In("exhaust").front()->Owner();
    const Bounds tail = pipe.Get<MeshView>()->mesh->bounds;
    Object& smoke =
        NewObject("Exhaust smoke", &car.root,
                  pipe.LocalPosition() + Vec3(tail.max.x - 0.03f, tail.Centre().y, tail.min.z), {0, 180, 0});
    Particles& exhaust = smoke.Add<Particles>();
    exhaust.colour = Colour::Hex(0xc9cbcc, 0.35f);
    exhaust.rate = 14;
    exhaust.lifetime = 1.4f;
    exhaust.speed = 1.2f;
    exhaust.startSize = 0.06f;
    exhaust.endSize = 0.5f;
    exhaust.lift = 0.3f;
    controller.ExhaustParticle = exhaust;

    Object& sounds = NewObject("Sounds", &car.root);
    // The engine's sound belongs to the block and not to the controller. It is set before
    // AddUpgrades, so a block cloned there is copied from one that already has it.
    car.Block().Get<CarPart>()->EngineSound = AddLoop(sounds, Sounds::Engine(), 0.7f);
    controller.skidSound = AddLoop(sounds, Sounds::Skid(), 0.5f);
    AddLamps(car, controller);
}

}  // namespace

// Returns a static, so the reference that KitAssembly keeps stays valid. The drive and the
// engine's direction are separate fields and have to agree: AddDummies looks at the direction
// alone when it chooses between two driveshafts and a propeller shaft.
const KitCarDesign& Hatchback() {
    static const KitCarDesign design{.name = "Korri",
                                     .body = Bodywork::Model::Hatchback,
                                     .drive = CarPart::Drive::FWD,
                                     .transverseEngine = true,
                                     .engine = {0.1f, 0.46f, 1.36f},
                                     .rim = Mechanical::Rim::Steel,
                                     .paint = Colour::Hex(0xd9482f)};
    return design;
}

// The engine lies along the car here, so this design gets the propeller shaft dummy and no left or
// right driveshaft dummies.
const KitCarDesign& Coupe() {
    static const KitCarDesign design{.name = "Alvar",
                                     .body = Bodywork::Model::Coupe,
                                     .drive = CarPart::Drive::RWD,
                                     .transverseEngine = false,
                                     .engine = {0, 0.44f, 1.3f},
                                     .rim = Mechanical::Rim::FiveSpoke,
                                     .paint = Colour::Hex(0x2f6fb8)};
    return design;
}

// Makes every part in `slot` rest on any one part in `base`: with a stock and an upgraded base,
// either will do. It sees just what is in the book at the time, so it has to run after the
// upgrades are entered. The list is replaced, not extended, so a second call for the same slot
// drops the first base.
void PartBook::Rest(const std::string& slot, const std::string& base) {
    Refs<Object> bases;
    for (const CarPart* part : In(base)) bases.emplace_back(&part->Owner());
    for (CarPart* part : In(slot)) {
        part->Dependent = true;
        part->DependsOnAll = false;
        part->DependsOn = bases;
    }
}

// The common path for every stock part. The pose is local to the anchor, and the part starts out
// removable and with mass; callers change the flags afterwards.
CarPart& NewPart(KitAssembly& car, const std::string& slot, std::string name, Object& anchor, const Shape& model,
                 Coat finish, int mass, Vec3 position, Quat rotation) {
    Object& object = NewObject(name, &anchor);
    object.SetLocalPose(position, rotation);
    // Indexed by Coat, so the array must keep the enum's order: Plain gives no material, Paint the
    // car paint, Rim the rim paint. A new Coat without an entry here makes at() throw.
    const MaterialPtr solid =
        std::array{MaterialPtr{}, car.workshop.carPaint, car.workshop.rimPaint}.at(static_cast<std::size_t>(finish));
    MeshView& view = Show(object, model, solid);
    // The colour goes on the view's own materials because the workshop's paint is shared by both
    // cars; colouring that one would repaint the other car too.
    if (finish == Coat::Paint) view.OwnMaterials().front()->colour = car.design.paint;
    if (finish == Coat::Rim) {
        view.OwnMaterials().front()->colour = car.design.rim == Mechanical::Rim::Steel ? kSteelRim : kAlloyRim;
    }

    CarPart& part = object.Add<CarPart>();
    // The name is moved away here, so it must not be read below this line. The object took its
    // copy above.
    part.showedname = std::move(name);
    // All three kinds of type hold the car's name, whichever group the part belongs to.
    part.BodyType = part.EngineType = part.SuspensionType = car.design.name;
    part.unMountable = true;
    part.havingmass = true;
    part.mass = mass;
    car.book.Enter(slot, part);
    return part;
}

void Remodel(Object& part, const Shape& model) {
    MeshView& view = *part.Get<MeshView>();
    view.mesh = model.ToMesh();
    // The glass section exists when the mesh has more sections than its index. A stock model
    // without glass has no material for it, so one is set here for a new model that does.
    if (view.mesh->sections.size() > Shape::kGlass) view.SetMaterial(Materials::Glass(), Shape::kGlass);
}

CarPart& NewUpgrade(KitAssembly& car, const std::string& slot, std::string name, const Shape& model, int price,
                    std::string description) {
    // The first entry is the stock part, because stock parts are entered before any upgrade. What
    // is not set below, such as the mass, comes from that part.
    Object& copy = car.In(slot).front()->Owner().Clone(car.workshop.shop);
    // The clone brings along the parts mounted on the original, hidden ones included. They are
    // removed so that the shop sells the one part and not everything attached to it.
    for (CarPart* nested : PartsBelow(&copy, Search::HiddenToo)) {
        if (&nested->Owner() == &copy) continue;
        // Detached before it is destroyed, so the copy is rid of it at once even if the
        // destruction is carried out later.
        nested->Owner().SetParent(nullptr);
        nested->Owner().Destroy();
    }
    copy.name = name;
    Remodel(copy, model);
    CarPart& part = *copy.Get<CarPart>();
    part.showedname = std::move(name);
    part.Price = price;
    part.Description = std::move(description);
    // Entered under the stock part's slot, which is how AddDependencies treats both alike.
    car.book.Enter(slot, part);
    return part;
}

// Places the empty objects that parts are mounted on. It has to run before the part builders,
// which read these references from the keeper.
void AddDummies(KitAssembly& car) {
    AddWheelColliders(car);
    const Bodywork::Dimensions& size = car.Size();
    for (const KitCorner& corner : kCorners) {
        aWheel& wheel = car.WheelAt(corner);
        const std::string slot(corner.slot);
        const Vec3 centre = car.WheelCentre(corner);
        // Hub and wheel pose both start at the wheel's centre, not at the collider's object, which
        // stands half the travel higher.
        wheel.HubDummy = NewObject(slot + " hub dummy", &car.suspension, centre);
        wheel.WCRotationHolder = NewObject(slot + " wheel pose", &car.suspension, centre);
        // Wishbones at the front swing from the subframe; trailing arms at the rear from ahead of the wheel.
        const Vec3 pivot = corner.IsFront() ? centre + corner.Inward() * 0.4f - kUp * 0.12f
                                            : centre + corner.Inward() * 0.16f - kUp * 0.03f + kForward * 0.42f;
        Object& arm = NewObject(slot + " arm dummy", &car.suspension, pivot);
        // Face takes a point in the world, hence the conversion. Afterwards the arm's forward axis
        // runs from its pivot to the hub, so an arm model can be authored along that axis.
        arm.Face(car.World(centre));
        wheel.ArmDummy = arm;
    }

    engine& record = car.keeper.Engine;
    // The quarter turn for a transverse engine is made here, once, so the parts below the dummy
    // can be authored the same way for both layouts.
    record.EngineDummy =
        NewObject("Engine dummy", &car.engine, car.design.engine, {0, car.design.transverseEngine ? 90.f : 0.f, 0});
    const float frontAxle = size.wheelbase / 2, rearAxle = -frontAxle;
    // Just one branch runs, so the dummies of the other layout stay unset, and engine parts have
    // to be chosen by the same flag.
    if (car.design.transverseEngine) {
        const Vec3 left{-0.42f, size.wheelRadius, frontAxle}, right{0.3f, size.wheelRadius, frontAxle};
        record.DriveshaftLDummy = NewObject("Left driveshaft dummy", &car.engine, left);
        record.DriveshaftRDummy = NewObject("Right driveshaft dummy", &car.engine, right);
        // Corners 0 and 1 are front left and front right, so this depends on the order of
        // kCorners.
        record.DriveshaftLDummy->Face(car.World(car.WheelCentre(kCorners[0])));
        record.DriveshaftRDummy->Face(car.World(car.WheelCentre(kCorners[1])));
    } else {
        // Starts 0.95 m behind the engine's origin, at z = 0.35 for the coupe, and points at the
        // middle of the rear axle at wheel height.
        const Vec3 tail = car.design.engine + Vec3(0, 0, -0.95f);
        record.DriveshaftRWDDummy = NewObject("Propeller shaft dummy", &car.engine, tail);
        record.DriveshaftRWDDummy->Face(car.World({0, size.wheelRadius, rearAxle}));
    }

    // Stands at the rear right wheel and faces the rear left, so the beam's forward axis runs
    // across the car from right to left.
    Object& axle = NewObject("Beam axle dummy", &car.suspension, car.WheelCentre(kCorners[3]));
    axle.Face(car.World(car.WheelCentre(kCorners[2])));
    car.keeper.BeamAxleDummy = axle;

    const Bodywork::Piece steering = Bodywork::Make(car.design.body, Bodywork::Part::SteeringWheel);
    Object& column = NewObject("Steering wheel dummy", &car.body, steering.origin);
    // The steering piece must have a hinge, which is read without a check. AddSteeringWheel undoes
    // this rotation in its model and then turns the wheel about local Z.
    column.SetRotation(Facing(steering.hinge->axis));
    car.keeper.Body.SteeringWheelDummy = column;
    car.keeper.CameraDriverPosition = NewObject("Driver's eye", &car.root, size.driversEye, {8, 0, 0});
}

// The order of the calls below is part of the contract: later builders use dummies, keeper records
// and book entries left by earlier ones.
Object& BuildKitCar(const KitCarDesign& design, const KitWorkshop& workshop) {
    Object& root = NewObject(design.name, workshop.cars);
    RigidBody& body = root.Add<RigidBody>();
    body.mass = 1000;
    body.centreOfMass = kCentreOfMass;
    body.inertiaBox = Vec3(1.7f, 1.3f, 4.0f);
    ParametersKeeper& keeper = root.Add<ParametersKeeper>();
    keeper.CarName = design.name;
    // Room for all four records is taken up front, so adding one does not move the records already
    // there.
    keeper.Wheels.reserve(kCorners.size());
    for (const auto& [name, picture] : KitPictures::Vinyls()) keeper.vinyls.push_back({name, picture});

    // The assembly is local and holds references to the design, workshop, root and groups. Nothing
    // may keep a reference to it or its book after this function returns.
    KitAssembly car{.design = design,
                    .workshop = workshop,
                    .root = root,
                    .body = NewObject("Body", &root),
                    .engine = NewObject("Engine", &root),
                    .suspension = NewObject("Suspension", &root),
                    .keeper = keeper,
                    .book = {}};
    AddChassis(car);
    AddDummies(car);
    AddBodyParts(car);
    AddEngineParts(car);
    AddSuspensionParts(car);
    AddController(car);
    root.Add<AnimatedCarParts>();
    // Upgrades come after the stock parts they are cloned from and before the dependencies, which
    // would otherwise miss them.
    AddUpgrades(car);
    AddDependencies(car);
    return root;
}
