// Where each kind of part goes. A part whose anchor is missing stays where it is.

#include <algorithm>

#include "constructor/car_constructor_core.h"

namespace Ostrel {
namespace {

using SuspensionKind = CarPart::SuspensionPartType;
using EngineKind = CarPart::EnginePartType;

constexpr float kMetresPerCentimetre = 0.01f;

void PutAt(Object& part, const Object* dummy, Object* group) {
    if (!dummy || !group) return;
    // The parent comes first and the pose after it, so the part ends on the dummy wherever the
    // group stands.
    if (part.Parent() != group) part.SetParent(group);
    part.SetPose(dummy->Position(), dummy->Rotation());
}

void PlaceWheel(CarPart& part, const aWheel& corner) {
    Object& wheel = part.Owner();
    PutAt(wheel, corner.BrakeDisk, corner.BrakeDisk);
    Vec3 position = wheel.LocalPosition();
    // Replaces the sideways offset on the disk: a WheelColliderOffset of 0.1 with a spacer of 3 cm
    // gives 0.13.
    position.x = part.WheelColliderOffset + corner.WiderOffset * kMetresPerCentimetre;
    wheel.SetLocalPosition(position);
}

/// The rest pose is given on the hub, but the arm then hangs on its dummy, which swings it.
void PlaceArm(CarPart& part, const aWheel& corner) {
    if (!corner.Hub) return;
    part.AttachTo(corner.Hub);
    if (!corner.ArmDummy) return;
    Object& arm = part.Owner();
    // Only the height is taken from the dummy; the other two coordinates stay as the hub gave
    // them.
    arm.SetPosition({arm.Position().x, corner.ArmDummy->Position().y, arm.Position().z});
    // The dummy goes back to rest before the arm hangs on it; turned afterwards, it would swing
    // the arm out of the pose just set.
    corner.ArmDummy->SetLocalRotation(corner.ArmDummyDefRot);
    arm.SetParent(corner.ArmDummy);
}

/// Likewise given on the block, and then hung on its dummy.
void PlaceDriveshaft(CarPart& part, Object* block, Object* dummy, Vec3 dummyRestAngles) {
    if (!dummy || !block) return;
    // On a second placing the shaft may already hang on the dummy, so it goes to the block first;
    // otherwise moving the dummy would drag it along.
    part.AttachTo(block);
    dummy->SetLocalAngles(dummyRestAngles);
    dummy->SetPosition(part.Owner().Position());
    part.Owner().SetParent(dummy);
}

}  // namespace

void CarConstructorCore::PutPartsAtTheirPlaces() {
    carparts = PartsBelow(Car, Search::HiddenToo);
    // PlaceWheel adds this offset, so it is set for each corner before any part is placed; without
    // a spacer it falls back to 0.
    for (aWheel& wheel : ParamsKeeper->Wheels) {
        const CarPart* spacer = PartOf(wheel.Wider);
        wheel.WiderOffset = spacer ? static_cast<float>(spacer->WiderOffset) : 0;
    }

    // Hubs go first: an arm measured from a hub that a race left steered would end up askew.
    Refs<CarPart> parts = carparts;
    // Sorts a copy, so carparts keeps its order, and the parts behind the hubs keep theirs among
    // themselves.
    std::stable_partition(parts.begin(), parts.end(),
                          [](const CarPart* part) { return part->Is(SuspensionKind::Hub); });
    for (CarPart* part : parts) {
        if (part->parttype == CarPart::PartType::SuspensionPart) PlaceSuspensionPart(*part);
        if (part->parttype == CarPart::PartType::EnginePart) PlaceEnginePart(*part);
        if (part->Is(CarPart::BodyPartType::SteeringWheel)) part->AttachTo(ParamsKeeper->Body.SteeringWheelDummy);
    }
}

void CarConstructorCore::PlaceSuspensionPart(CarPart& part) {
    if (part.Is(SuspensionKind::Other)) return;
    // The beam axle goes to its own dummy, before the corner lookup that could find no wheel for
    // it.
    if (part.Is(SuspensionKind::BeamAxle)) return part.AttachTo(ParamsKeeper->BeamAxleDummy);

    tempWheel = ParamsKeeper->WheelAt(part.location);
    if (!tempWheel)
        return LogWarning("{} has no {} wheel for {}", ParamsKeeper->CarName, NameOf(part.location), part.showedname);
    switch (part.suspensionparttype) {
        case SuspensionKind::Hub:
            PutAt(part.Owner(), tempWheel->HubDummy, Suspension);
            // Recorded at once, because parts that follow in the same pass hang on this hub.
            tempWheel->Hub = part.Owner();
            return;
        case SuspensionKind::Wider:
            return part.AttachTo(tempWheel->BrakeDisk);
        case SuspensionKind::Wheel:
            return PlaceWheel(part, *tempWheel);
        case SuspensionKind::Arm:
            return PlaceArm(part, *tempWheel);
        default:
            // Reached by absorbers, brake disks and calipers, among others.
            return part.AttachTo(tempWheel->Hub);
    }
}

void CarConstructorCore::PlaceEnginePart(CarPart& part) {
    const engine& record = ParamsKeeper->Engine;
    switch (part.engineparttype) {
        case EngineKind::EngineBlock:
            return PutAt(part.Owner(), record.EngineDummy, Engine);
        case EngineKind::DriveshaftL:
            return PlaceDriveshaft(part, record.EngineBlock, record.DriveshaftLDummy, record.DriveshaftLDummyDefRot);
        case EngineKind::DriveshaftR:
            return PlaceDriveshaft(part, record.EngineBlock, record.DriveshaftRDummy, record.DriveshaftRDummyDefRot);
        case EngineKind::DriveshaftRWD:
            return PlaceDriveshaft(part, record.EngineBlock, record.DriveshaftRWDDummy,
                                   record.DriveshaftRWDDummyDefRot);
        default:
            // A part mounted through HangOnCar already hangs on the block and moves with it.
            return;
    }
}

}  // namespace Ostrel
