#include "scenes/cars/car.h"

#include <fmt/format.h>

#include <stdexcept>

#include "assembly/assembly_car_order.h"
#include "assembly/car_system.h"
#include "assembly/data_version_detail.h"
#include "platform/physics.h"
#include "player/underwater_checker.h"
#include "scenes/cars/car_driving.h"
#include "scenes/cars/part_copies.h"
#include "scenes/cars/shell.h"
#include "scenes/cars/tool_places.h"
#include "scenes/modelling.h"
#include "workshop/car_door_interractable.h"

namespace {

constexpr Int2 kIconSize{160, 120};
constexpr float kReachPastHitch = 1.3f;  ///< m
/// How far from the body a player may stand to work on it, a step back to see under it, in metres.
constexpr float kStandOff = 1.5f;
/// How far the lift raises the car's origin above the middle of a player standing beside it, at most, in metres.
constexpr float kHighestRise = 1;
constexpr float kBumperOverhang = 0.1f;  ///< m beyond the body's ends.

/// Derives every copy's prerequisites and followers, and the parts that may go on first, from the table.
void LinkParts(const CarTable& table, AssemblyCarOrder& registry, CarSystem& system) {
    const auto stock = [&](PartId id) { return registry.DetailDataGetForIndexAndStockVersion(static_cast<int>(id)); };
    for (const PartRow& row : table.rows) {
        if (row.after.empty()) system.resolutionInstalled.push_back(stock(row.id));
        for (const PartId before : row.after) {
            for (Object* copy : CopiesOf(registry, row.id)) copy->Get<DetailData>()->AddPastDetail(*stock(before));
            for (Object* copy : CopiesOf(registry, before))
                copy->Get<DetailData>()->nextDetails.push_back(stock(row.id));
        }
    }
}

void AddShell(const CarTable& table, CarSystem& system) {
    Object& shell = ShowShell(table, &system.Owner());
    shell.layer = kIgnoreRaysLayer;
    for (const Bounds& box : Bodywork::ShellBoxes(table.body)) shell.Add<ColliderBox>(box);
    // Aiming passes through these with the rest of the shell, but the player on foot does not.
    for (const Bounds& box : Bodywork::EnvelopeBoxes(table.body)) shell.Add<ColliderBox>(box);
    system.ignoreObj.push_back(shell);
}

void AddToCatalogue(DataVersionDetail& catalogue, const PartModel& model, const LoosePart& variant) {
    // Each is pictured from its own quarter of the car.
    const Vec3 middle = model.origin + model.whole->bounds.Centre();

    const float side = middle.x < -0.1f ? -1 : 1;
    const bool fromBehind = model.row->id == PartId::InstrumentPanel || middle.z < -1;
    const float yaw = model.row->pivot && !model.row->hinge ? 65 : fromBehind ? 150 : 35;
    // Drawn when the shop first offers it, rather than all together while the scene is being built.
    catalogue.Add(
        *variant.object->Get<DetailData>(), model.row->looks[model.version].price,
        LateTexture([whole = model.whole, yaw = side * yaw] { return PictureOf(*whole, kIconSize, {.yaw = yaw}); }));
}

void AddLooseParts(const PartCopies& copies, Car& car) {
    car.catalogue = NewObject("Catalogue").Add<DataVersionDetail>();
    Object& templates = NewObject("Templates", &car.catalogue->Owner());
    templates.SetSwitchedOn(false);
    for (const PartModel& model : copies.Models()) {
        if (model.version > 0) {
            AddToCatalogue(*car.catalogue, model, copies.Loose(model, templates));
        } else {
            car.looseParts.push_back(copies.Loose(model, car.registry->Owner()));
            car.tutorialTargets.push_back(car.looseParts.back().object);
        }
    }
    car.registry->AddInteractDetails();
    car.registry->AddOutlineInteractDetail();
}

}  // namespace

void LoosePart::LayAt(Vec3 point, float yaw) const {
    const Quat turn = AroundAxis(kUp, yaw);
    object->SetPose(point - turn * foot, turn * lying);
    if (stand) stand->SetPose(point, turn);
}

Car BuildCar(CarDesign design, const CarSurroundings& surroundings) {
    const CarTable table = TableOf(design);
    const PartCopies copies(table, surroundings);

    // The car system is added before the registry, so that it starts first and measures the untuned engine.
    Car car{.root = NewObject(table.name, nullptr, surroundings.position)};
    CarSystem& system = car.root->Add<CarSystem>();
    AssemblyCarOrder& registry = NewObject("Loose parts").Add<AssemblyCarOrder>();
    car.system = system;
    car.registry = registry;

    AddShell(table, system);
    for (const PartModel& model : copies.Models()) registry.details.push_back(copies.Mounted(model, *car.root));
    LinkParts(table, registry, system);
    registry.AddMadaloryDetail();
    AddLooseParts(copies, car);
    for (const int id : DataVersionDetail::CategoryIds()) {
        if (!car.catalogue->Find(id, 1)) {
            throw std::logic_error(
                fmt::format("{} has no tuning variant of part {}, a kind that the shop sorts", table.name, id));
        }
    }

    system.wheelColliders = AddDrivingRig(*car.root, DrivingOf(table, registry)).wheelColliders;
    system.ghostMaterial = system.targetGhostMaterial = Materials::Ghost();
    system.failGhostMaterial = Materials::FailureGhost();
    system.checkDetailIDForEngine = static_cast<int>(PartId::Turbine);
    system.krizkaBochka = CopiesOf(registry, PartId::FillerFlap).front()->Get<CarDoorInterractable>();
    AddToolPlaces(system, table, surroundings);
    car.root->Add<UnderwaterChecker>();

    const Bodywork::Dimensions& size = table.Size();
    car.driversDoor = CopiesOf(registry, PartId::LeftDoor).front()->Get<CarDoorInterractable>();
    const float farthestCorner = std::hypot(size.width / 2, std::max(size.nose, -size.tail) + kBumperOverhang);
    car.reach = std::max(kReachPastHitch - size.hitch.z, std::hypot(farthestCorner + kStandOff, kHighestRise));
    // Clear of sills, wings and axle links, which hang lower than the floor and would hoist the car when fitted.
    car.frontLiftPad = {size.width / 2 - 0.22f, size.sill, 0.51f};
    car.rearLiftPad = car.frontLiftPad * Vec3(1, 1, -1);
    return car;
}

std::string SaveNameOf(CarDesign design) { return design == CarDesign::Z19 ? "Z19" : "Vandrel"; }
