// What the shop sells for each car, and what rests on what. Every upgrade does something that can be felt or seen:
// more power, a longer gearbox, stronger brakes, firmer and lower absorbers, wider or lighter wheels, all-wheel drive.

#include "scenes/constructor/kit_assembly.h"
#include "scenes/models/mechanical/engine_layout.h"

using namespace Ostrel;

namespace {

using BodyKind = CarPart::BodyPartType;
using EngineKind = CarPart::EnginePartType;

/// A part that the car does not come with, for sale, at its rest pose in the space of what it is mounted on.
CarPart& NewExtra(KitAssembly& car, const std::string& slot, std::string name, const Shape& model, Coat finish,
                  int mass, int price, std::string description, Vec3 position = kZero) {
    // Hangs the part below the shop, not the car, while `position` already says where it goes once
    // mounted. Extras are for slots with no stock part to take after, so the caller sets what the
    // part is and does on the returned reference.
    CarPart& part = NewPart(car, slot, std::move(name), *car.workshop.shop, model, finish, mass, position);
    part.Price = price;
    part.Description = std::move(description);
    return part;
}

void AddBodyUpgrades(KitAssembly& car) {
    using Bodywork::Part;
    const Bodywork::Model model = car.design.body;
    // Joins glass and solid and moves the piece's origin to zero, so that the model lies about its
    // own pivot and not where it sits on the car.
    const auto variant = [&](Part piece, int number) {
        const Bodywork::Piece made = Bodywork::Make(model, piece, number);
        return (made.solid + made.glass).At(-made.origin);
    };
    NewUpgrade(car, "hood", "Vented hood", variant(Part::Hood, 1), 450,
               "A lighter hood with vents that let the heat out.")
        .mass = 9;
    NewUpgrade(car, "front bumper", "Sport front bumper", variant(Part::FrontBumper, 1), 380,
               "A deeper bumper with a splitter.");
    NewUpgrade(car, "rear bumper", "Sport rear bumper", variant(Part::RearBumper, 1), 380, "With a diffuser.");
    NewUpgrade(car, "left sill", "Left side skirt", variant(Part::LeftSill, 1), 160,
               "Brings the car closer to the road.");
    NewUpgrade(car, "right sill", "Right side skirt", variant(Part::RightSill, 1), 160,
               "Brings the car closer to the road.");
    NewUpgrade(car, "driver's seat", "Bucket seat", variant(Part::LeftSeat, 1), 600,
               "Holds the driver in the corners.");

    // Both share one slot. The model is moved back by its origin and the same origin is given as
    // the rest position, so the two cancel out on the car. The prices are 350 and 700.
    for (const int number : {1, 2}) {
        const Bodywork::Piece spoiler = Bodywork::Make(model, Part::Spoiler, number);
        NewExtra(car, "spoiler", number == 1 ? "Lip spoiler" : "Rear wing", spoiler.solid.At(-spoiler.origin),
                 Coat::Paint, 4, 350 * number, "Sits on the tail of the car.", spoiler.origin)
            .paintable = true;
    }
    const Bodywork::Piece rack = Bodywork::Make(model, Part::RoofRack);
    CarPart& roofRack = NewExtra(car, "roof rack", "Roof rack", rack.solid.At(-rack.origin), Coat::Plain, 7, 300,
                                 "Rails for carrying things on the roof.", rack.origin);
    roofRack.bodyparttype = BodyKind::RoofRack;
}

void AddEngineUpgrades(KitAssembly& car) {
    // Scaling works about the origin, so the camshaft is brought down to it and lifted back. A
    // lobe tip 0.020 above the shaft's axis ends 0.026 above it while the axis stays put; scaled
    // in place, the whole shaft would rise out of its bearings.
    constexpr float kCamHeight = Mechanical::kHeadTop + 0.03f;
    const Shape bigLobes =
        Mechanical::Camshaft().At({0, -kCamHeight, 0}).Scaled({1.2f, 1.3f, 1}).At({0, kCamHeight, 0});
    CarPart& camshaft =
        NewUpgrade(car, "camshaft", "Sport camshaft", bigLobes, 900, "Higher lobes open the valves further: +20 hp.");
    // Takes the place of the stock 40, so the gain is 80. The descriptions quote a quarter of the
    // gain as hp: 80 gives 20 here, 110 - 50 = 60 gives 15 for the carburettors, and 120 gives 30
    // for the turbocharger, which replaces nothing. Keep text and number in step.
    camshaft.AddingPower = 120;

    const Shape twin = Mechanical::Carburettor().At({0, 0, -0.07f}) + Mechanical::Carburettor().At({0, 0, 0.07f});
    CarPart& carburettor =
        NewUpgrade(car, "carburettor", "Twin carburettors", twin, 1200, "One for each pair of cylinders: +15 hp.");
    carburettor.AddingPower = 110;

    CarPart& compressor = NewExtra(car, "compressor", "Turbocharger", Mechanical::Turbine(1), Coat::Plain, 7, 2400,
                                   "Blows more air into the engine: +30 hp.", {0.3f, 0.2f, 0.12f});
    // The car has no stock compressor, so the kind and the power switch have to be set here by
    // hand.
    compressor.parttype = CarPart::PartType::EnginePart;
    compressor.engineparttype = EngineKind::Compressor;
    compressor.AddPower = true;
    compressor.AddingPower = 120;

    const Shape gearbox = Mechanical::Gearbox();
    // Needs AddEngineParts to have run: the first part in the slot is then the stock gearbox,
    // whose mesh tells how much room there is in this car.
    const Bounds stock = car.In("gearbox").front()->Owner().Get<MeshView>()->mesh->bounds;
    const Bounds whole = gearbox.Extent();
    // 1 when the stock gearbox has its full length and 0.45 when the engine lies across the car,
    // where a full-length one would not fit.
    const float squeeze = stock.Size().z / whole.Size().z;
    // The engine-side end is moved to the origin, scaled there and set down where the stock one
    // ends, so the new gearbox meets the engine at the same plane and is 12% thicker, but no
    // longer.
    const Shape finned = gearbox.At({0, 0, -whole.max.z}).Scaled({1.12f, 1.12f, squeeze}).At({0, 0, stock.max.z});
    CarPart& fiveSpeed =
        NewUpgrade(car, "gearbox", "Five-speed gearbox", finned, 1500, "A fifth gear for a higher top speed.");
    // The last ratio, 0.95 against the stock 1.0, gives about 5% more road speed at the same
    // engine speed.
    fiveSpeed.GearRatios = {3.3f, 2.2f, 1.6f, 1.2f, 0.95f};

    const Shape transferCase =
        Shapes::BevelledBox({0.16f, 0.16f, 0.2f}, 0.02f).With(Palette::kAluminium).At({0.17f, 0.02f, -0.15f});
    CarPart& allWheel = NewUpgrade(car, "engine block", "All-wheel drive block",
                                   Mechanical::EngineBlock(Colour::Hex(0x5b6b3a)) + transferCase, 4200,
                                   "Drives all four wheels. Take every part off the old block first.");
    // The drive is read from the block, so this part alone changes which wheels are driven. Its
    // 420 replaces the stock block's 400.
    allWheel.DriveType = CarPart::Drive::AWD;
    allWheel.AddingPower = 420;
}

void AddCornerUpgrades(KitAssembly& car, const KitCorner& corner) {
    const std::string slot(corner.slot), name(corner.name);
    // The models are right-hand ones; the left side needs the mirror image, or spacers and wheels
    // would face inward. The coilover does without, as it lies along its own axis.
    const auto handed = [&](const Shape& rightHand) { return corner.IsLeft() ? rightHand.Mirrored() : rightHand; };

    // X is the wheel's axis, so this is 30% thicker and 12% larger across. The caliper grows by
    // the same 12% to reach the larger rim. Together they brake with 480 + 300 = 780, against the
    // stock 630.
    const Shape disk = Mechanical::BrakeDisk().Scaled({1.3f, 1.12f, 1.12f});
    NewUpgrade(car, slot + " disk", name + " vented disk", handed(disk), 350, "Larger and vented: brakes harder.")
        .BrakingEfficiency = 480;
    NewUpgrade(car, slot + " caliper", name + " four-pot caliper",
               handed(Mechanical::BrakeCaliper().Scaled(1.12f).With(Palette::kYellow)), 250,
               "Four pistons grip the disk harder.")
        .BrakingEfficiency = 300;

    // The same length as the stock absorber's, so that it spans the same two mounts.
    const float length = glm::length(AbsorberTop(corner));
    const Shape coilover =
        Mechanical::Strut(kZero, kForward * length, Palette::kYellow.colour) +
        Shapes::Cylinder(0.06f, 0.02f, 12).Along(kForward).With(Palette::kRed).At(kForward * (length * 0.45f));
    CarPart& absorber =
        NewUpgrade(car, slot + " absorber", name + " coilover", coilover, 300, "Lower, firmer and better damped.");
    // In cm: 6 less than stock, which lowers the car. Rate and damping both rise by 1.4 times, so
    // the damping keeps pace with the spring.
    absorber.SpringHeight = 14;
    absorber.SpringRate = 42000;
    absorber.AbsorberDamping = 4200;

    // The sleeve is 3 cm long and moved out by half of that, so its inner face lies against the
    // disk.
    const Shape spacer =
        Shapes::Sleeve(0.035f, 0.075f, 0.03f, 16).Along(kRight).With(Palette::kAluminium).At(kRight * 0.015f);
    CarPart& wider = NewExtra(car, slot + " spacer", name + " wheel spacer", handed(spacer), Coat::Plain, 1, 120,
                              "Sets the wheel 3 cm further out.");
    wider.parttype = CarPart::PartType::SuspensionPart;
    wider.suspensionparttype = CarPart::SuspensionPartType::Wider;
    wider.location = corner.location;
    // Whole centimetres, signed by the side so that it points outward on both. It must match the
    // sleeve's length.
    wider.WiderOffset = static_cast<int>(corner.side * 3);

    // A car on steel rims is offered five spokes, and any other slotted ones.
    const Mechanical::Rim rim =
        car.design.rim == Mechanical::Rim::Steel ? Mechanical::Rim::FiveSpoke : Mechanical::Rim::Slotted;
    // The radius stays that of the stock wheel, so height and gearing do not change; the width
    // goes from 0.18 to 0.2 and the mass from 14 to 9.
    CarPart& alloy = NewUpgrade(car, slot + " wheel", name + " alloy wheel",
                                handed(Mechanical::Wheel({car.Size().wheelRadius, 0.2f}, rim)), 400,
                                "Wider and lighter than the stock wheel.");
    alloy.mass = 9;
}

}  // namespace

// Run this after the stock parts are in, since the gearbox upgrade measures the stock one.
void AddUpgrades(KitAssembly& car) {
    AddBodyUpgrades(car);
    AddEngineUpgrades(car);
    for (const KitCorner& corner : kCorners) AddCornerUpgrades(car, corner);
}

// Run this once the book is full, as it names slots that only AddUpgrades fills, such as
// "compressor" and the spacers. The slots are plain strings, so renaming one means changing it
// here too.
void AddDependencies(KitAssembly& car) {
    PartBook& book = car.book;
    for (const KitCorner& corner : kCorners) {
        const std::string slot(corner.slot);
        for (const char* part : {" disk", " caliper", " absorber", " arm"}) book.Rest(slot + part, slot + " hub");
        // The wheel hides the disk, so it rests on the disk and, through that, on the hub.
        for (const char* part : {" wheel", " spacer"}) book.Rest(slot + part, slot + " disk");
    }
    // From the block up: each part waits for what it is bolted to.
    constexpr std::array<std::pair<const char*, const char*>, 14> kEngine{{
        {"crankshaft", "engine block"},
        {"gearbox", "engine block"},
        {"pistons", "crankshaft"},
        {"oil pan", "crankshaft"},
        {"cylinder head", "pistons"},
        {"camshaft", "cylinder head"},
        {"intake", "cylinder head"},
        {"spark plugs", "cylinder head"},
        {"bearing bridge", "camshaft"},
        {"timing belt", "camshaft"},
        {"valve cover", "bearing bridge"},
        {"carburettor", "intake"},
        {"air filter", "carburettor"},
        {"compressor", "intake"},
    }};
    // The rules chain: the air filter needs the carburettor, then the intake, the head, the
    // pistons, the crankshaft and the block. The array's size must match its rows, since a missing
    // row would leave null names to be turned into strings.
    for (const auto& [part, base] : kEngine) book.Rest(part, base);
    const bool transverse = car.design.transverseEngine;
    // Names only the shafts that this car has, by the same flag that AddShafts builds them by.
    for (const char* shaft :
         transverse ? std::vector{"left driveshaft", "right driveshaft"} : std::vector{"propeller shaft"}) {
        book.Rest(shaft, "gearbox");
    }
}
