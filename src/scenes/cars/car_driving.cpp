/*
 * Completes a table's driving description with what can be read from the car itself: body
 * measurements, wheel and brake objects, and lamps placed by the lens colours in their meshes. The
 * registry must already hold the mounted copies, since both the wheels and the lamps are looked up
 * there.
 */
#include "scenes/cars/car_driving.h"

#include "assembly/assembly_car_order.h"
#include "scenes/modelling.h"

namespace {

using enum PartId;
using enum VehicleLamp::Kind;

struct Corner {
    PartId wheel;
    std::vector<PartId> brakes;  ///< What steers and bounces with the wheel, but does not spin.
};

/// The box around a lamp's lens of that colour, in the car's space.
Bounds LensOf(const Object& lamp, const Surface& lens) {
    // Stays empty if no vertex has exactly this colour. Only the lamp's position is added, so a
    // mounted lamp must not be turned.
    Bounds bounds;
    for (const Vertex& vertex : lamp.Get<MeshView>()->mesh->vertices) {
        if (vertex.colour == ToPixel(lens.colour)) bounds.Include(lamp.LocalPosition() + vertex.position);
    }
    return bounds;
}

void AddTailLamp(DrivingDescription& driving, const Refs<Object>& housing) {
    // The running and the brake light share one lens, 4 mm behind its middle.
    const Bounds lens = LensOf(*housing.front(), Palette::kRedLamp);
    for (const VehicleLamp::Kind kind : {Running, Brake}) {
        driving.lamps.push_back({kind, lens.Centre() - kForward * 0.004f, lens.Size(), housing});
    }
}

/// One round lamp, or two side by side.
void AddHeadlamp(DrivingDescription& driving, const Refs<Object>& housing) {
    const Bounds lens = LensOf(*housing.front(), Palette::kHeadlamp);
    const Vec3 size = lens.Size(), middle = lens.Centre() + kForward * 0.004f;
    const auto add = [&](float across) {
        driving.lamps.push_back({Running, middle + kRight * across, Vec2(size.y * 1.4f), housing});
    };
    // A lens box at least twice as wide as high counts as a pair. One of 0.36 by 0.16 m gets lamps
    // at 0.1 m either side of its middle, each flush with an end of the box.
    if (size.x < 2 * size.y) return add(0);
    for (const float side : {-1.f, 1.f}) add(side * (size.x - size.y) / 2);
}

}  // namespace

// Keeps the registry's order, in which BuildCar enters a row's versions from stock upward. The
// result is empty for a part without a row.
Refs<Object> CopiesOf(const AssemblyCarOrder& registry, PartId id) {
    Refs<Object> copies;
    for (const auto& part : registry.details) {
        if (part->ID == static_cast<int>(id)) copies.push_back(part->Owner());
    }
    return copies;
}

DrivingDescription DrivingOf(const CarTable& table, const AssemblyCarOrder& registry) {
    DrivingDescription driving = table.driving;
    driving.wheelbase = table.Size().wheelbase;
    driving.track = table.Size().track;
    driving.wheelRadius = table.Size().wheelRadius;

    // The index of a corner is shared by `wheelModels` and `wheelCarriers`: front left, front
    // right, rear left, rear right.
    const std::array corners{Corner{FrontLeftWheel, {LeftHub, LeftDisk, LeftCaliper}},
                             Corner{FrontRightWheel, {RightHub, RightDisk, RightCaliper}},
                             Corner{RearLeftWheel, {LeftDrum}}, Corner{RearRightWheel, {RightDrum}}};
    for (std::size_t corner = 0; corner < corners.size(); ++corner) {
        driving.wheelModels[corner] = CopiesOf(registry, corners[corner].wheel);
        for (const PartId brake : corners[corner].brakes) {
            // Takes the stock copy alone, so each brake part listed above needs a row.
            driving.wheelCarriers[corner].push_back(CopiesOf(registry, brake).front());
        }
    }
    for (const PartId lamp : {LeftTailLamp, RightTailLamp}) AddTailLamp(driving, CopiesOf(registry, lamp));
    for (const PartId lamp : {LeftHeadlamp, RightHeadlamp}) AddHeadlamp(driving, CopiesOf(registry, lamp));
    return driving;
}
