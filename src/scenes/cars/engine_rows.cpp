/*
 * Adds the rows of the engine, gearbox, cooling, battery, fuel tank and exhaust. Engine parts are
 * modelled around the middle of the crankshaft and then moved to where the table's body puts it,
 * while pipes and shaft that span the car are laid out in the car's space. A hosted part can be
 * built up on its base off the car. The calls go block, cylinder head, driveline, because each
 * names parts of the one before; Subframe must precede the block, and RearAxle the driveline.
 */
#include "scenes/cars/rows.h"
#include "scenes/modelling.h"

namespace Rows {
namespace {

constexpr int kSportTurbinePrice = 500, kRacingTurbinePrice = 900;

/// A row of the assembly on `host`.
void AddHosted(CarTable& table, PartId host, PartRow row) {
    // The host only says where the part can be mounted off the car. Its place is still given from
    // the crankshaft, like that of its base.
    row.host = host;
    AddToEngine(table, std::move(row));
}

/// The steel strap or tray by which a part hangs on the shell.
Shape Bracket(Vec3 corner, Vec3 opposite) { return Shapes::BoxBetween(corner, opposite).With(Palette::kDarkSteel); }

// These rows go straight into the table, because AddToEngine would overwrite their need for
// control with one for the engine.
void AddTransmission(CarTable& table) {
    const Vec3 engine = table.EngineOrigin(), wheel = table.Size().WheelCentre(1, -1);
    const std::vector<Vec3> underside = Corners({0, -0.11f, -0.57f}, kRight * 0.045f, kForward * 0.045f);
    table.rows.push_back(PartRow{.id = Gearbox,
                                 .name = "Gearbox",
                                 .looks = {{Mechanical::Gearbox()}},
                                 .after = {Flywheel},
                                 .bolts = {-kUp, underside, {-0.25f, 0, -0.55f}},
                                 .need = Need::Control}
                             .At(engine));
    // Runs along the car's middle, from 0.95 m behind the crankshaft's middle to 0.22 m ahead of
    // the rear wheels' centres. Both ends are in the car's space, so the row is not moved
    // afterwards.
    const Shape shaft = Mechanical::PropellerShaft(engine - kForward * 0.95f, {0, wheel.y, wheel.z + 0.22f});
    table.rows.push_back({.id = PropellerShaft,
                          .name = "Propeller shaft",
                          .looks = {{shaft}},
                          .after = {Gearbox, RearAxle},
                          .need = Need::Control});
}

void AddCoolingAndBattery(CarTable& table) {
    const Bounds& bay = table.Size().bay;
    const Vec3 engine = table.EngineOrigin(), radiator{0, engine.y + 0.19f, engine.z + 0.44f};
    // Clear of the radiator's sides, into which they reach.
    const float stayEdge = 0.14f - Shapes::kClear;
    // The radiator is 0.56 m wide, so its side lies at 0.28 m and a stay that starts at 0.27 m is
    // sunk 1 cm into it. The outer end is the wall of the engine bay, whatever the body.
    const Shape stays = Bracket({0.27f, 0.1f, -0.008f}, {bay.max.x, stayEdge, 0.008f}).Paired() +
                        Bracket({0.27f, -stayEdge, -0.008f}, {bay.max.x, -0.1f, 0.008f}).Paired();
    table.rows.push_back(PartRow{.id = Radiator,
                                 .name = "Radiator",
                                 .looks = {{Mechanical::Radiator({0.56f, 0.38f}) + stays}},
                                 .after = {Fan},
                                 .bolts = {kUp, Pair(kUp * 0.19f, kRight * 0.07f), {0, 0, -0.6f}},
                                 .need = Need::Engine}
                             .At(radiator));
    // Given from the crankshaft, where the radiator's middle is at height 0.19 and 0.44 forward.
    // The hose thus ends 2 cm behind that middle and 2.5 cm below the top of the 0.38 m high core.
    const Path hose{
        {0, 0.29f, 0.27f}, {0, 0.29f, 0.305f}, {0.05f, 0.355f, 0.305f}, {0.14f, 0.355f, 0.33f}, {0.14f, 0.355f, 0.42f}};
    AddToEngine(table, {.id = RadiatorHose,
                        .name = "Radiator hose",
                        .looks = {{Mechanical::Hose(hose)}},
                        .after = {Radiator, CylinderHead}});

    // The tray's left edge is at -0.095, and the battery is moved to 0.095 from the bay's left
    // wall, so the tray just meets the wall. Change both numbers together.
    const Shape tray = Bracket({-0.095f, -0.105f, -0.125f}, {0.09f, -0.095f, 0.125f});
    table.rows.push_back(
        {.id = Battery,
         .name = "Battery",
         .looks = {{(Mechanical::Battery() + tray).At(engine + Vec3(bay.min.x + 0.095f, 0.28f, 0.28f))}},
         .after = {Starter},
         .need = Need::Engine});
}

void AddTankAndExhaust(CarTable& table) {
    const Bodywork::Dimensions& size = table.Size();
    const Vec3 tank{0.68f, 0.15f, 0.4f};
    table.rows.push_back(
        PartRow{.id = FuelTank,
                .name = "Fuel tank",
                .looks = {{Mechanical::FuelTank(tank)}},
                .after = {RearAxle},
                .bolts = {-kUp, Corners(kUp * (-tank.y / 2), kRight * (tank.x * 0.2f), kForward * 0.06f), {0, 0, 0.4f}},
                .need = Need::Engine}
            .At({-0.08f, size.bootFloor - tank.y / 2, size.tail + 0.32f}));

    const Vec3 engine = table.EngineOrigin();
    // The exhaust pipe ends here and the muffler's pipe starts here, so the two meet on any body.
    const Vec3 joint{0.25f, size.floor - 0.032f, size.floorStep + 0.1f};
    const Path front{engine + Vec3(0.245f, 0.27f, -0.095f),
                     engine + Vec3(0.245f, 0.27f, -0.2f),
                     {joint.x, joint.y, size.bay.min.z + 0.06f},
                     joint};
    table.rows.push_back({.id = ExhaustPipe,
                          .name = "Exhaust pipe",
                          .looks = {{Mechanical::ExhaustPipe(front)}},
                          .after = {ExhaustManifold, Gearbox},
                          .need = Need::Engine});

    // The car's origin is midway between the axles, hence half the wheelbase. The pipe climbs to
    // 0.13 m above the wheel centres, for instance 0.43 m with wheels of 0.3 m radius, and stays
    // up there from 0.1 m ahead of the axle to 0.1 m behind it.
    const float axle = -size.wheelbase / 2, overAxle = size.wheelRadius + 0.13f;
    const Vec3 muffler{0.38f, size.sill + 0.035f, size.tail + 0.32f}, inlet = muffler + kForward * 0.21f;
    const Path rear{joint,
                    {joint.x, joint.y, axle + 0.3f},
                    {0.28f, overAxle, axle + 0.1f},
                    {0.32f, overAxle, axle - 0.1f},
                    inlet + kForward * 0.07f,
                    inlet};
    const Shape hanger = Shapes::Rod(muffler, {muffler.x, size.bootFloor, muffler.z}, 0.01f, 6).With(Palette::kRubber);
    // No need is given, so unlike the exhaust pipe it is not marked as mandatory for the engine.
    table.rows.push_back({.id = Muffler,
                          .name = "Muffler",
                          .looks = {{Mechanical::ExhaustPipe(rear) + Mechanical::Muffler().At(muffler) + hanger}},
                          .after = {ExhaustPipe, RearAxle}});
}

}  // namespace

// Replaces any need that the row came with, and expects shapes, bolts and pivot to be given from
// the middle of the crankshaft.
void AddToEngine(CarTable& table, PartRow row) {
    row.need = Need::Engine;
    table.rows.push_back(row.At(table.EngineOrigin()));
}

// The block has no host itself but hosts the parts below, which makes it the base that stands on
// the bench. Each part follows another of this assembly, so that it can be fitted there as well as
// on the car.
void AddEngineBlock(CarTable& table, const std::string& name, Colour enamel) {
    AddToEngine(table, {EngineBlock, name, {{Mechanical::EngineBlock(enamel)}}, {Subframe}});
    const auto add = [&](PartRow row) { AddHosted(table, EngineBlock, std::move(row)); };
    // The three bolts sit at 120 degrees to each other on a circle of 38 mm radius: the lower two
    // are 33 mm across and 19 mm down.
    add({Crankshaft,
         "Crankshaft",
         {{Mechanical::Crankshaft()}},
         {EngineBlock},
         {kForward, {{0, 0.038f, 0.3f}, {0.033f, -0.019f, 0.3f}, {-0.033f, -0.019f, 0.3f}}, {0.2f, 0.2f, 0}}});
    add({Pistons, "Pistons", {{Mechanical::Pistons()}}, {Crankshaft}});
    add({OilPan,
         "Oil pan",
         {{Mechanical::OilPan()}},
         {Pistons},
         {kRight, {{0.135f, -0.041f, -0.11f}, {0.135f, -0.041f, 0}, {0.135f, -0.041f, 0.11f}}, {0, 0.15f, -0.15f}}});
    add({Flywheel,
         "Flywheel",
         {{Mechanical::Flywheel()}},
         {Crankshaft},
         {-kForward, Corners({0, 0, -0.29f}, kRight * 0.04f, kUp * 0.04f), {0.2f, 0.2f, 0}}});
    add({Starter, "Starter", {{Mechanical::Starter()}}, {Flywheel}});
    add({OilFilter, "Oil filter", {{Mechanical::OilFilter()}}, {OilPan}});
    add({Alternator, "Alternator", {{Mechanical::Alternator()}}, {Crankshaft}});
    add({Fan, "Fan and belt", {{Mechanical::FanAndBelt()}}, {Alternator}});
}

// The head is both hosted by the block and a host, so it can be built up by itself and then fitted
// with its parts on. Call this after AddEngineBlock, which adds the pistons that it follows.
void AddCylinderHead(CarTable& table, Colour coverEnamel) {
    AddHosted(table, EngineBlock, {CylinderHead, "Cylinder head", {{Mechanical::CylinderHead()}}, {Pistons}});
    const auto add = [&](PartRow row) { AddHosted(table, CylinderHead, std::move(row)); };
    // The camera looks down from about 22 degrees to the left of upright; for the valve cover it
    // leans as far to the right.
    add({Camshaft,
         "Camshaft",
         {{Mechanical::Camshaft()}},
         {CylinderHead},
         {kUp, Corners({0, 0.37f, 0}, kForward * 0.11f, kRight * 0.03f), {-0.4f, 0, 0}}});
    add({ValveCover,
         "Valve cover",
         {{Mechanical::ValveCover(coverEnamel)}},
         {Camshaft},
         {kUp, Corners({0, 0.4f, -0.01f}, kForward * 0.125f, kRight * 0.03f), {0.4f, 0, 0}}});
    add({IntakeManifold,
         "Intake manifold",
         {{Mechanical::IntakeManifold()}},
         {CylinderHead},
         {-kRight, Pair({-0.24f, 0.268f, 0}, kForward * 0.03f), {0, 0.3f, 0.2f}}});
    add({ExhaustManifold,
         "Exhaust manifold",
         {{Mechanical::ExhaustManifold()}},
         {CylinderHead},
         {kRight, Pair({0.11f, 0.272f, 0}, kForward * 0.208f), {0, 0.5f, 0}}});
}

// The turbine has no host, so it goes on only once the engine is in the car. Transmission comes
// before exhaust because the exhaust pipe follows the gearbox.
void AddDriveline(CarTable& table) {
    static_assert(Mechanical::kTurbineStages == kMostVersions);
    AddToEngine(table, {.id = Turbine,
                        .name = "Turbine",
                        .looks = {{Mechanical::Turbine(0)},
                                  {Mechanical::Turbine(1), {}, kSportTurbinePrice},
                                  {Mechanical::Turbine(2), {}, kRacingTurbinePrice}},
                        .after = {ExhaustManifold}});
    AddTransmission(table);
    AddCoolingAndBattery(table);
    AddTankAndExhaust(table);
}

}  // namespace Rows
