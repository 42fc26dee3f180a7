/*
 * Turns the parts of a body model into table rows: cabin, grille, flanks, panels, bumpers and
 * spoiler, with the roof rack as a separate call. Rows pass through one helper, which asks
 * Bodywork for the shapes and leaves out a part that the body lacks. Prerequisites have to stand
 * in earlier rows, so the order of the calls is part of the data. The mechanical rows named here,
 * such as Battery, SteeringRack, PropellerShaft, Gearbox, Radiator, FuelTank and Muffler, must be
 * in the table before the body is added.
 */
#include "scenes/cars/rows.h"
#include "scenes/models/body/design.h"

namespace Rows {
namespace {

using Bodywork::Part;

/// A row that takes its shapes from the car's body.
struct BodyRow {
    Part part;
    PartId id;
    std::string name;
    std::vector<PartId> after;
    std::vector<int> prices;  ///< Of its tuning variants.
    Need need = Need::Nothing;
    Bolting bolts;
};

// Appends one row, or none if the body has no such part. The stock shapes become version 0, and
// each price adds one tuning variant after it.
void Add(CarTable& table, const BodyRow& source) {
    if (!Bodywork::Has(table.body, source.part)) return;
    const Bodywork::Piece stock = Bodywork::Make(table.body, source.part);
    PartRow row{.id = source.id,
                .name = source.name,
                .looks = {{stock.solid, stock.glass}},
                .after = source.after,
                .bolts = source.bolts,
                .need = source.need};
    // Only a hinged piece brings its own origin as pivot; without one the row is placed by its
    // middle.
    if (stock.hinge) row.pivot = stock.origin;
    // The steering wheel keeps the pivot but not the hinge. With a hinge it would become an
    // openable door in PartCopies.
    if (source.part != Part::SteeringWheel) row.hinge = stock.hinge;
    for (const int price : source.prices) {
        // The number of looks so far is the next version: with prices {300, 480} the loop makes
        // version 1 for 300 and version 2 for 480.
        const Bodywork::Piece variant = Bodywork::Make(table.body, source.part, static_cast<int>(row.looks.size()));
        row.looks.push_back({variant.solid, variant.glass, price});
    }
    table.rows.push_back(std::move(row));
}

// `end` is 1 for the front bumper and -1 for the rear one. It picks the end of the body and also
// turns the axis, so that the bolts point away from the car.
Bolting BumperBolts(const CarTable& table, float end) {
    const float z = end > 0 ? table.Size().nose + 0.1f : table.Size().tail - 0.1f;
    // On the upper half of every variant, between number plate and overriders. The rear bumper sits a little higher.
    const Vec3 middle{0, Bodywork::DesignOf(table.body).bumperHeight + (end > 0 ? 0.016f : 0.046f), z};
    // Axis plus slant puts the close-up camera about 11 degrees above the level, since the slant
    // rises 0.2 for each 1 outward.
    return {kForward * end, Pair(middle, kRight * 0.265f), kUp * 0.2f};
}

void AddCabin(CarTable& table) {
    Add(table, {Part::InstrumentPanel, InstrumentPanel, "Instrument panel", {Battery}, {300, 480}});
    Add(table, {Part::SteeringWheel, SteeringWheel, "Steering wheel", {SteeringRack}, {}, Need::Control});
    Add(table, {Part::BackSeat, BackSeat, "Back seat", {PropellerShaft}, {240, 380}});
    Add(table, {Part::LeftSeat, LeftSeat, "Driver's seat", {Gearbox}, {220, 360}, Need::GettingIn});
    Add(table, {Part::RightSeat, RightSeat, "Passenger seat", {Gearbox}, {220, 360}});
    Add(table, {Part::Windscreen, Windscreen, "Windscreen", {SteeringWheel}});
    Add(table, {Part::RearWindow, RearWindow, "Rear window", {Windscreen}});
}

// Adds one side's parts. The wing comes before the sill and the door before the mirror because
// each second part names the first as its prerequisite.
void AddFlank(CarTable& table, const Side& side, std::string_view backDoorName) {
    const PartId wing = side.Pick(LeftWing, RightWing), door = side.Pick(LeftDoor, RightDoor);
    const auto add = [&](Part left, Part right, PartId id, std::string_view name, PartId after,
                         std::vector<int> prices = {}) {
        Add(table, {side.Pick(left, right), id, side.Name(name), {after}, std::move(prices)});
    };
    add(Part::LeftWing, Part::RightWing, wing, "wing", side.Pick(LeftStrut, RightStrut));
    add(Part::LeftSill, Part::RightSill, side.Pick(LeftSill, RightSill), "sill", wing, {160, 250});
    add(Part::LeftDoor, Part::RightDoor, door, "front door", Windscreen);
    add(Part::LeftBackDoor, Part::RightBackDoor, side.Pick(LeftBackDoor, RightBackDoor), backDoorName, Windscreen);
    add(Part::LeftMirror, Part::RightMirror, side.Pick(LeftMirror, RightMirror), "mirror", door);
    // Grille has to be in the table by now, which is why AddBody adds it ahead of the flanks.
    add(Part::LeftHeadlamp, Part::RightHeadlamp, side.Pick(LeftHeadlamp, RightHeadlamp), "headlamp", Grille);
    add(Part::LeftTailLamp, Part::RightTailLamp, side.Pick(LeftTailLamp, RightTailLamp), "tail lamp", Battery);
}

}  // namespace

void AddBody(CarTable& table, std::string_view backDoorName) {
    AddCabin(table);
    Add(table, {Part::Grille, Grille, "Grille", {Radiator}});
    for (const Side& side : kSides) AddFlank(table, side, backDoorName);
    // All three must be on before the hood goes on. More than one prerequisite also makes
    // PartCopies mark the part as difficult.
    Add(table, {Part::Hood, Hood, "Hood", {LeftWing, RightWing, Radiator}, {340, 560}});
    Add(table, {Part::BootLid, BootLid, "Boot lid", {RearWindow}});
    // BuildCar takes the first copy of this row and its door component, so the body has to supply
    // the part together with a hinge.
    Add(table, {Part::FillerFlap, FillerFlap, "Filler flap", {FuelTank}, {}, Need::Engine});
    Add(table,
        {Part::FrontBumper, FrontBumper, "Front bumper", {Grille}, {280, 450}, Need::Nothing, BumperBolts(table, 1)});
    Add(table,
        {Part::RearBumper, RearBumper, "Rear bumper", {Muffler}, {260, 420}, Need::Nothing, BumperBolts(table, -1)});
    Add(table, {Part::Spoiler, Spoiler, "Spoiler", {LeftTailLamp, RightTailLamp}, {200, 400}});
}

// Follows the windscreen, so it is called after AddBody.
void AddRoofRack(CarTable& table) { Add(table, {Part::RoofRack, RoofRack, "Roof rack", {Windscreen}}); }

}  // namespace Rows
