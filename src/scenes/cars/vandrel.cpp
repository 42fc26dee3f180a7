// The Vandrel: a van with a diesel engine and leaf springs under its load floor.

#include "scenes/cars/rows.h"

namespace Rows {
namespace {

// Builds the spring once, 0.21 m inboard of the wheel on side 1, and hands the same shape to
// side.Place for either side, which also picks the id and name. The rows go in as springs, rear
// axle, dampers.
void AddLeafSprungAxle(CarTable& table) {
    const Bodywork::Dimensions& size = table.Size();
    const Vec3 seat = size.WheelCentre(1, -1) - kRight * 0.21f;
    const Vec3 frontEye{seat.x, size.floor - 0.03f, seat.z + 0.55f},
        rearEye{seat.x, size.floor + 0.06f, seat.z - 0.55f};
    // The spring's last argument is the height of the eyes' midpoint above the saddle. The eyes
    // lie at floor - 0.03 and floor + 0.06, so the midpoint is floor + 0.015; moving one eye by
    // 0.02 changes the arch by 0.01.
    const Vec3 saddle = seat - kUp * 0.09f;
    const Shape spring = Mechanical::LeafSpring(frontEye, rearEye, (frontEye.y + rearEye.y) / 2 - saddle.y) +
                         Mechanical::TrailingArm(rearEye, {seat.x, size.bootFloor - 0.03f, rearEye.z + 0.04f});
    for (const Side& side : kSides) {
        table.rows.push_back(
            side.Place({.id = side.Pick(LeftAxleLink, RightAxleLink),
                        .name = side.Name("leaf spring"),
                        .looks = {{spring}},
                        .bolts = {kRight, Pair(saddle - kUp * 0.018f, kForward * 0.045f), {0, 0.2f, 0.15f}}}));
    }
    AddRearAxle(table);
    // The damper leans: its top is 0.05 m further forward than its foot and stops 0.025 m short of
    // the wheel well's top.
    const Vec3 foot = seat + kUp * 0.035f, top{foot.x, size.WellTop() - 0.025f, foot.z + 0.05f};
    for (const Side& side : kSides) {
        table.rows.push_back(side.Place({.id = side.Pick(LeftRearDamper, RightRearDamper),
                                         .name = side.Name("rear damper"),
                                         .looks = {{Mechanical::Damper(foot, top)}},
                                         .after = {RearAxle}}));
    }
}

void AddDieselEngine(CarTable& table) {
    AddEngineBlock(table, "Diesel block", Colour::Hex(0x4f7a4a));
    // Shortens the rows below. Bolts are optional: the pump passes a pair, while the injectors and
    // the air cleaner leave the list empty.
    const auto add = [&](PartId id, const char* name, const Shape& shape, PartId after, PartId host,
                         const Bolting& bolts = {}) {
        AddToEngine(table,
                    {.id = id, .name = name, .looks = {{shape}}, .after = {after}, .bolts = bolts, .host = host});
    };
    add(InjectionPump, "Injection pump", Mechanical::InjectionPump(), Crankshaft, EngineBlock,
        {-kRight, Pair({-0.185f, 0.11f, 0.035f}, kForward * 0.03f), {0, 0.1f, -0.2f}});
    // Comes before the injectors and the air cleaner, which name CylinderHead as their host; the
    // pump above sits on the block instead.
    AddCylinderHead(table, Colour::Hex(0xe8dfc4));
    add(Injectors, "Injectors", Mechanical::Injectors(), ValveCover, CylinderHead);
    add(AirFilter, "Air cleaner", Mechanical::AirCleaner(), IntakeManifold, CylinderHead);
}

}  // namespace

CarTable Vandrel() {
    using Mechanical::Rim;
    // The body is set here, before the calls below, because the axle builder takes its
    // measurements from table.Size().
    CarTable table{.name = "Vandrel", .body = Bodywork::Model::Vandrel, .driving = VanDriving()};
    AddFrontAxle(table, Colour::Hex(0xf0bd32));
    AddLeafSprungAxle(table);
    AddWheels(table, 0.2f, {Rim::Truck, Rim::FiveSpoke, Rim::Slotted});
    AddDieselEngine(table);
    AddDriveline(table);
    AddBody(table, "cargo door");
    AddRoofRack(table);
    return table;
}

}  // namespace Rows
