// The Z19: a small rear-drive saloon with a petrol engine, on coil springs all round.

#include "scenes/cars/rows.h"

namespace Rows {
namespace {

// Shared by the front axle and the rear struts, so a change here recolours both ends of the car.
constexpr Colour kSprings = Colour::Hex(0xd23c2a);

// Works out the arm and the strut for side 1 and lets side.Place set them on either side. Both
// start from `seat`, 0.2 m inboard of the wheel centre, so moving it shifts arm and strut
// together.
void AddCoilSprungAxle(CarTable& table) {
    const Bodywork::Dimensions& size = table.Size();
    const Vec3 seat = size.WheelCentre(1, -1) - kRight * 0.2f;
    // Has the same x as the seat, so the arm runs straight along the car, from 0.08 m ahead of the
    // floor step back to 0.09 m below the seat.
    const Vec3 pivot{seat.x, size.floor - 0.03f, size.floorStep + 0.08f};
    for (const Side& side : kSides) {
        table.rows.push_back(side.Place({.id = side.Pick(LeftAxleLink, RightAxleLink),
                                         .name = side.Name("trailing arm"),
                                         .looks = {{Mechanical::TrailingArm(pivot, seat - kUp * 0.09f)}}}));
    }
    AddRearAxle(table);
    // Foot and top share x and z, so the strut stands upright. Moving one of them sideways alone
    // would tilt it, and the bolts, which are placed from the foot, would no longer lie along it.
    const Vec3 foot = seat + Vec3(0.02f, 0.035f, 0), top{foot.x, size.WellTop() - 0.005f, foot.z};
    for (const Side& side : kSides) {
        table.rows.push_back(
            side.Place({.id = side.Pick(LeftRearDamper, RightRearDamper),
                        .name = side.Name("rear strut"),
                        .looks = {{Mechanical::Strut(foot, top, kSprings)}},
                        .after = {RearAxle},
                        .bolts = {kRight, Pair(foot + kUp * 0.072f, kUp * 0.024f), {0, 0.2f, 0.25f}}}));
    }
}

void AddPetrolEngine(CarTable& table) {
    AddEngineBlock(table, "Engine block", Colour::Hex(0x3f6f8f));
    AddCylinderHead(table, Colour::Hex(0xc2372b));
    // The host is fixed to the cylinder head and no bolts are given. What differs is `after`,
    // which forms a chain: the air filter waits for the carburettor, and the carburettor for the
    // intake manifold.
    const auto add = [&](PartId id, const char* name, const Shape& shape, PartId after) {
        AddToEngine(table, {.id = id, .name = name, .looks = {{shape}}, .after = {after}, .host = CylinderHead});
    };
    add(SparkPlugs, "Spark plugs", Mechanical::SparkPlugs(), ValveCover);
    add(Carburettor, "Carburettor", Mechanical::Carburettor(), IntakeManifold);
    add(AirFilter, "Air filter", Mechanical::AirFilter(), Carburettor);
}

}  // namespace

CarTable Z19() {
    using Mechanical::Rim;
    // Besides naming the body that table.Size() measures, this sets menuColoured, which the
    // Vandrel leaves at its default.
    CarTable table{.name = "Z19", .body = Bodywork::Model::Z19, .driving = SaloonDriving(), .menuColoured = true};
    AddFrontAxle(table, kSprings);
    AddCoilSprungAxle(table);
    AddWheels(table, 0.18f, {Rim::Steel, Rim::FiveSpoke, Rim::Mesh});
    AddPetrolEngine(table);
    AddDriveline(table);
    AddBody(table, "rear door");
    return table;
}

}  // namespace Rows
