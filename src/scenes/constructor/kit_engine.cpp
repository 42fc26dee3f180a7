// The engine: a block that the rest bolts to, each part in the block's own space, and the shafts out to the wheels.

#include "scenes/constructor/kit_assembly.h"
#include "scenes/models/mechanical/engine_layout.h"

using namespace Ostrel;
using Kind = CarPart::EnginePartType;

namespace {

constexpr Colour kBlockEnamel = Colour::Hex(0x3f6f8f), kCoverEnamel = Colour::Hex(0xc2372b);

/// What one engine part is, besides its model.
struct EngineRow {
    // Views of string literals let the whole table be constexpr; AddEngineParts copies them into
    // strings. `slot` is also the key that the shop's upgrades and its dependency list go by, so
    // the spelling must agree in all these places.
    std::string_view slot, name;
    Kind kind;
    int mass;
    int power = 0;  ///< N·m at each driven wheel.
    bool spins = false;
};

/// The ladder that holds the camshaft down in the head, under the valve cover.
Shape BearingBridge() {
    using namespace Shapes;
    constexpr float kHeight = Mechanical::kHeadTop + 0.052f;
    Shape bridge = Beam({-0.045f, kHeight, -0.23f}, {-0.045f, kHeight, 0.23f}, {0.016f, 0.014f}).Paired();
    // Each bar is 0.11 wide and so reaches 1 cm past the middle of either rail. The bars start at
    // -2 * kBoreSpacing and step by 0.11, while the bolts below stand at -0.22, -0.11, 0, 0.11 and
    // 0.22, so the two line up only while kBoreSpacing is 0.11.
    bridge += Box({0.11f, 0.016f, 0.03f}).At({0, kHeight, -2 * Mechanical::kBoreSpacing}).Repeated(5, {0, 0, 0.11f});
    bridge += Mechanical::HexBolt().Scaled(0.6f).At({0.045f, kHeight + 0.008f, -0.22f}).Repeated(5, {0, 0, 0.11f});
    return bridge.With(Palette::kAluminium);
}

/// Along +Z from the gearbox, with a rubber boot at each joint.
Shape Driveshaft(float length) {
    using namespace Shapes;
    // One boot serves both joints: it is turned forward at one end and backward at the other, each
    // 5 cm in from the end of the shaft.
    const Shape boot = Cone(0.045f, 0.02f, 0.09f, 10).With(Palette::kRubber);
    return Rod(kZero, kForward * length, 0.017f, 8).With(Palette::kDarkSteel) + boot.Along(kForward).At({0, 0, 0.05f}) +
           boot.Along(-kForward).At({0, 0, length - 0.05f}) +
           Cylinder(0.05f, 0.03f, 12).Along(kForward).With(Palette::kSteel).At({0, 0, length - 0.01f});
}

Shape TransverseGearbox() {
    constexpr float kBell = 0.255f;
    // Shortens the gearbox without moving its joint to the engine: the plane z = -kBell goes to
    // the origin, where scaling leaves it alone, and then back. A point at z = -0.655 goes to
    // -0.4, shrinks to -0.18 and ends at -0.435.
    return Mechanical::Gearbox().At({0, 0, kBell}).Scaled({1, 1, 0.45f}).At({0, 0, -kBell});
}

/// What is bolted to the block for good: the flywheel, the electrics and the exhaust side.
Shape BlockFittings() {
    return Mechanical::Flywheel() + Mechanical::Alternator() + Mechanical::Starter() + Mechanical::OilFilter() +
           Mechanical::ExhaustManifold();
}

// clang-format off
constexpr std::array kRows{
    EngineRow{"crankshaft",     "Crankshaft",              Kind::Crankshaft,            18, 0,  true},
    EngineRow{"pistons",        "Pistons",                 Kind::Pistons,               8},
    EngineRow{"oil pan",        "Oil pan",                 Kind::OilPan,                4},
    EngineRow{"cylinder head",  "Cylinder head",           Kind::CylinderHead,          22, 60},
    EngineRow{"camshaft",       "Camshaft",                Kind::Camshaft,              4,  40, true},
    EngineRow{"bearing bridge", "Camshaft bearing bridge", Kind::CamshaftBearingBridge, 2},
    EngineRow{"valve cover",    "Valve cover",             Kind::CylinderHeadCover,     2},
    EngineRow{"intake",         "Intake manifold",         Kind::IntakeManifold,        4,  30},
    EngineRow{"carburettor",    "Carburettor",             Kind::Carburetor,            3,  50},
    EngineRow{"air filter",     "Air filter",              Kind::AirFilter,             1,  20},
    EngineRow{"spark plugs",    "Spark plugs",             Kind::IgnitionSystem,        1},
    EngineRow{"timing belt",    "Timing belt",             Kind::TimingBelt,            1},
    EngineRow{"gearbox",        "Gearbox",                 Kind::GearBox,               32},
};
// clang-format on

Shape ModelOf(const KitCarDesign& design, Kind kind) {
    // Only the gearbox depends on the design. A kind without a case gets an empty shape, so a new
    // row in kRows needs a case here too, or its part has nothing to show. The block and the
    // shafts are modelled elsewhere.
    switch (kind) {
        case Kind::Crankshaft:
            return Mechanical::Crankshaft();
        case Kind::Pistons:
            return Mechanical::Pistons();
        case Kind::OilPan:
            return Mechanical::OilPan();
        case Kind::CylinderHead:
            return Mechanical::CylinderHead();
        case Kind::Camshaft:
            return Mechanical::Camshaft();
        case Kind::CamshaftBearingBridge:
            return BearingBridge();
        case Kind::CylinderHeadCover:
            return Mechanical::ValveCover(kCoverEnamel);
        case Kind::IntakeManifold:
            return Mechanical::IntakeManifold();
        case Kind::Carburetor:
            return Mechanical::Carburettor();
        case Kind::AirFilter:
            return Mechanical::AirFilter();
        case Kind::IgnitionSystem:
            return Mechanical::SparkPlugs();
        case Kind::TimingBelt:
            return Mechanical::FanAndBelt();
        case Kind::GearBox:
            return design.transverseEngine ? TransverseGearbox() : Mechanical::Gearbox();
        default:
            return {};
    }
}

/// A shaft that starts at its dummy and reaches `to`.
void AddShaft(KitAssembly& car, const std::string& slot, std::string name, Kind kind, Object& dummy,
              const Shape& model) {
    // The dummy does not hang from the block, so its pose is taken in the world and brought into
    // the block's space, which is where NewPart wants it. The block must already stand in its
    // final place. With block and dummy both turned by 90 degrees about the same axis, the shaft's
    // own rotation comes out as none.
    Object& block = car.Block();
    CarPart& shaft = NewPart(car, slot, std::move(name), block, model, Coat::Plain, 9,
                             block.PointToLocal(dummy.Position()), glm::inverse(block.Rotation()) * dummy.Rotation());
    shaft.parttype = CarPart::PartType::EnginePart;
    shaft.engineparttype = kind;
}

// The engine's layout picks the shafts, not `design.drive`: two driveshafts for a transverse
// engine, else one propeller shaft. AddDependencies branches on the same flag, so that it names
// the slots filled here.
void AddShafts(KitAssembly& car) {
    engine& record = car.keeper.Engine;
    constexpr float kShort = 0.07f;  ///< What the shafts stop short of the disks by.
    if (car.design.transverseEngine) {
        // The shown name comes from this list but the slot and the kind from `corner.IsLeft()`, so
        // the first corner must be a left one and the second a right one.
        for (const auto& [dummy, corner, name] :
             {std::tuple{record.DriveshaftLDummy.Get(), kCorners[0], "Left driveshaft"},
              std::tuple{record.DriveshaftRDummy.Get(), kCorners[1], "Right driveshaft"}}) {
            const Vec3 wheel = car.WheelCentre(corner);
            // Both points must be in the car's space, which holds while the dummy's parent sits at
            // the car's origin. A dummy 0.60 from the wheel's centre gives a shaft of 0.53.
            const float length = glm::distance(dummy->LocalPosition(), wheel) - kShort;
            AddShaft(car, corner.IsLeft() ? "left driveshaft" : "right driveshaft", name,
                     corner.IsLeft() ? Kind::DriveshaftL : Kind::DriveshaftR, *dummy, Driveshaft(length));
        }
        return;
    }
    Object& dummy = *record.DriveshaftRWDDummy;
    // The middle of the rear axle: at hub height, half a wheelbase behind the origin. A wheelbase
    // of 2.4 puts it at z = -1.2.
    const Vec3 axle{0, car.Size().wheelRadius, -car.Size().wheelbase / 2};
    const float length = glm::distance(dummy.LocalPosition(), axle) - 0.12f;
    // The model runs along +Z from its origin, so it meets the axle only if the dummy's forward
    // axis points there. It ends 12 cm short of the axle's middle.
    AddShaft(car, "propeller shaft", "Propeller shaft", Kind::DriveshaftRWD, dummy,
             Mechanical::PropellerShaft(kZero, kForward * length));
}

}  // namespace

// Builds the block first, because the other parts take it as their parent and AddShafts asks the
// car for it. The upgrades come after this, as the shop measures the stock gearbox.
void AddEngineParts(KitAssembly& car) {
    const Object& dummy = *car.keeper.Engine.EngineDummy;
    CarPart& block = NewPart(car, "engine block", "Engine block", car.engine, Mechanical::EngineBlock(kBlockEnamel),
                             Coat::Plain, 110, dummy.LocalPosition(), dummy.LocalRotation());
    block.parttype = CarPart::PartType::EnginePart;
    block.engineparttype = Kind::EngineBlock;
    // The drive belongs to the block, not to the car, which is how the shop's all-wheel drive
    // block can change it.
    block.DriveType = car.design.drive;
    block.AddPower = true;
    // The table adds 60 + 40 + 30 + 50 + 20 = 200, so the stock engine's parts come to 600, just
    // under the 630 of a stock disk and caliper. Raising it shifts that balance.
    block.AddingPower = 400;
    // Its one child that is not a part of its own.
    NewModel("Block fittings", BlockFittings(), &block.Owner());

    for (const EngineRow& row : kRows) {
        CarPart& part = NewPart(car, std::string(row.slot), std::string(row.name), block.Owner(),
                                ModelOf(car.design, row.kind), Coat::Plain, row.mass);
        part.parttype = CarPart::PartType::EnginePart;
        part.engineparttype = row.kind;
        // A row with no power, such as the pistons, is left out of the sum altogether.
        part.AddPower = row.power > 0;
        part.AddingPower = row.power;
        part.spinning = row.spins;
        part.rotationAxis = CarPart::RotationAxis::Z;
        if (row.kind == Kind::GearBox) {
            // One ratio for each forward gear, from the shortest to the longest; the number of
            // entries is the number of gears.
            part.GearRatios = {3.4f, 2.0f, 1.4f, 1.0f};
            part.TopGear = 4.1f;
        }
    }
    AddShafts(car);
}
