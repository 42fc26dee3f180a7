/*
 * Works out from the parts found below the car whether engine, suspension and body are complete,
 * and keeps the records in ParamsKeeper in step with them. Slot tables pair a part kind with the
 * record field that holds it, so Fill, ClearGone and Missing serve engine, corners and body alike.
 * The engine and suspension checks fill the record first, then drop parts that are no longer
 * active, and only then look for gaps. Mounting and unmounting run all three checks, and placing
 * reads the same records.
 */
#include "constructor/car_constructor_core.h"
#include "platform/reversed.h"

namespace Ostrel {
namespace {

using BodyKind = CarPart::BodyPartType;
using EngineKind = CarPart::EnginePartType;
using SuspensionKind = CarPart::SuspensionPartType;

constexpr float kRestingCompression = 0.5f;
constexpr float kCentimetresPerMetre = 100;

/// Where a record keeps the part of one kind.
template <class Kind, class Record>
struct Slot {
    Kind kind;
    Ref<Object> Record::*field;
    // Optional kinds are filled and cleared like the rest, but Missing passes over them.
    bool required = true;
};

/// Of several that are missing, the last is named.
constexpr Slot<EngineKind, engine> kEngineSlots[] = {
    {EngineKind::EngineBlock, &engine::EngineBlock, false},
    {EngineKind::Camshaft, &engine::Camshaft},
    {EngineKind::Carburetor, &engine::Carburetor},
    {EngineKind::Crankshaft, &engine::Crankshaft},
    {EngineKind::CylinderHead, &engine::CylinderHead},
    {EngineKind::CylinderHeadCover, &engine::CylinderHeadCover},
    {EngineKind::GearBox, &engine::GearBox},
    {EngineKind::IntakeManifold, &engine::IntakeManifold},
    {EngineKind::OilPan, &engine::OilPan},
    {EngineKind::Pistons, &engine::Pistons},
    {EngineKind::IgnitionSystem, &engine::IgnitionSystem},
    {EngineKind::TimingBelt, &engine::TimingBelt},
    {EngineKind::CamshaftBearingBridge, &engine::CamshaftBearingBridge},
};

constexpr Slot<SuspensionKind, aWheel> kCornerSlots[] = {
    {SuspensionKind::Absorber, &aWheel::Absorber},  {SuspensionKind::BrakeDisk, &aWheel::BrakeDisk},
    {SuspensionKind::Arm, &aWheel::Arm, false},     {SuspensionKind::Hub, &aWheel::Hub},
    {SuspensionKind::Wider, &aWheel::Wider, false}, {SuspensionKind::Wheel, &aWheel::Wheel},
};

constexpr Slot<BodyKind, body> kBodySlots[] = {
    {BodyKind::SteeringWheel, &body::SteeringWheel},
    {BodyKind::DriverSeat, &body::DriverSeat},
    {BodyKind::BrakelightLeft, &body::BrakeLightLeft, false},
    {BodyKind::BrakelightRight, &body::BrakeLightRight, false},
};

void ClearIfGone(Ref<Object>& slot) {
    if (slot && !slot->IsActive()) slot = nullptr;
}

// Writes only where a kind matches and empties nothing, so a part of an unlisted kind changes
// nothing, and of two parts of one kind the later one stays in the record.
void Fill(auto& record, const auto& slots, const CarPart& part) {
    for (const auto& slot : slots) {
        if (part.Is(slot.kind)) record.*slot.field = part.Owner();
    }
}

void ClearGone(auto& record, const auto& slots) {
    for (const auto& slot : slots) ClearIfGone(record.*slot.field);
}

/// The name of the last required kind whose slot is empty.
std::optional<std::string> Missing(const auto& record, const auto& slots) {
    // Walking backwards makes the first gap met the last in the table: with Camshaft and OilPan
    // both empty, OilPan is returned.
    for (const auto& slot : Reversed(slots)) {
        if (slot.required && !(record.*slot.field)) return NameOf(slot.kind);
    }
    return std::nullopt;
}

// Any drive other than AWD and FWD counts as rear drive: the second comparison is then with false,
// so a front wheel gives false and a rear wheel true.
bool Drives(CarPart::Drive drive, const aWheel& wheel) {
    return drive == CarPart::Drive::AWD || wheel.IsFront() == (drive == CarPart::Drive::FWD);
}

void TuneSpring(RoadWheel& collider, const CarPart& absorber) {
    collider.springTravel = absorber.SpringHeight / kCentimetresPerMetre;
    collider.suspension.spring = static_cast<float>(absorber.SpringRate);
    collider.suspension.damper = static_cast<float>(absorber.AbsorberDamping);
    collider.suspension.targetPosition = kRestingCompression;
}

}  // namespace

void CarConstructorCore::checkEngine() {
    isEngineOk = true;
    PartsInShop = PartsBelow(ShopGO, Search::HiddenToo);
    carparts = PartsBelow(Car, Search::HiddenToo);
    Object* group = FindGroup("Engine");
    if (!group) return;
    Engine = group;

    engine& record = ParamsKeeper->Engine;
    // The loop below adds up the power anew, so without this reset each check would add the same
    // parts again.
    record.MotorPower = 0;
    if (AnimCarParts) AnimCarParts->SpinningParts.clear();
    for (CarPart* part : PartsBelow(Engine)) {
        if (AnimCarParts && part->spinning) AnimCarParts->SpinningParts.emplace_back(part);
        if (part->AddPower) record.MotorPower += static_cast<float>(part->AddingPower);
        Fill(record, kEngineSlots, *part);
    }
    // Fill never empties a field, so a part switched off since the last check stays on record
    // until this line.
    ClearGone(record, kEngineSlots);

    if (const CarPart* block = PartOf(record.EngineBlock)) {
        for (aWheel& wheel : ParamsKeeper->Wheels) wheel.motor = Drives(block->DriveType, wheel);
    }
    if (const auto missing = Missing(record, kEngineSlots)) {
        isEngineOk = false;
        PartTypeToBeMounted = *missing;
    }
}

void CarConstructorCore::checkSuspension() {
    // Brake disk and caliper of a corner add up, so the sum has to start at zero: a disk of 40 and
    // a caliper of 15 give 55.
    for (aWheel& wheel : ParamsKeeper->Wheels) wheel.BrakingEfficiency = 0;
    for (const CarPart* part : PartsBelow(Car)) {
        if (part->Is(SuspensionKind::BeamAxle)) ParamsKeeper->BeamAxle = part->Owner();
        // A part whose location matches no corner gets null here and adds to no wheel; the beam
        // axle is therefore dealt with before this.
        tempWheel = ParamsKeeper->WheelAt(part->location);
        if (!tempWheel) continue;
        Fill(*tempWheel, kCornerSlots, *part);
        if (part->Is(SuspensionKind::BrakeDisk) || part->Is(SuspensionKind::Caliper)) {
            tempWheel->BrakingEfficiency += static_cast<float>(part->BrakingEfficiency);
        }
    }

    ClearIfGone(ParamsKeeper->BeamAxle);
    isSuspensionOk = static_cast<bool>(ParamsKeeper->BeamAxle);
    // Goes on through the wheels after a gap is found, since each one needs its slots cleared and
    // its spring tuned.
    for (aWheel& wheel : ParamsKeeper->Wheels) {
        ClearGone(wheel, kCornerSlots);
        if (Missing(wheel, kCornerSlots)) isSuspensionOk = false;
        const CarPart* absorber = PartOf(wheel.Absorber);
        if (absorber && wheel.WheelCollider) TuneSpring(*wheel.WheelCollider, *absorber);
    }
}

void CarConstructorCore::checkBody() {
    body& record = ParamsKeeper->Body;
    const auto missing = Missing(record, kBodySlots);
    isBodyOk = !missing;
    if (missing) PartTypeToBeMounted = *missing;

    Body = FindGroup("Body");
    for (const CarPart* part : PartsBelow(Body)) {
        if (part->Is(BodyKind::CarBody)) record.CarBody = part->Owner();
        Fill(record, kBodySlots, *part);
    }
    ClearGone(record, kBodySlots);
}

}  // namespace Ostrel
