/*
 * Names part kinds and corners, finds the parts of an object and handles a part's rest pose. The
 * name tables are indexed by enumerator value, so they must keep the order of the enums.
 * RecordRestPose stores the local pose under the present parent, and AttachTo applies those same
 * numbers below the anchor it is given.
 */
#include "constructor/car_part.h"

#include <array>

namespace Ostrel {
namespace {

// clang-format off
constexpr std::array kBodyKinds{
    "Other", "Hood", "TrunkDoor", "BumperFront", "BumperRear", "Grill", "HeadlightLeft", "HeadlightRight",
    "BrakelightLeft", "BrakelightRight", "MirrorLeft", "MirrorRight", "SteeringWheel", "DriverSeat", "Muffler",
    "CarBody", "RoofRack"};
constexpr std::array kSuspensionKinds{
    "Other", "BrakeDisk", "Wider", "Absorber", "Wheel", "Hub", "Arm", "BeamAxle", "Caliper"};
constexpr std::array kEngineKinds{
    "Other", "EngineBlock", "CylinderHead", "CylinderHeadCover", "Camshaft", "AirFilter", "Pistons", "Crankshaft",
    "Carburetor", "IntakeManifold", "TimingBelt", "IgnitionSystem", "CamshaftBearingBridge", "OilPan", "GearBox",
    "Compressor", "DriveshaftL", "DriveshaftR", "DriveshaftRWD"};
// Location has no closing count to check against, so a new corner needs its name added here by
// hand.
constexpr std::array kCorners{"FrontLeft", "FrontRight", "RearLeft", "RearRight"};
// clang-format on

static_assert(std::ssize(kBodyKinds) == IndexOf(CarPart::BodyPartType::NumberOfBodyPartTypes));
// Only lengths are compared: a kind without a name fails the build, but two swapped names pass.
static_assert(std::ssize(kSuspensionKinds) == IndexOf(CarPart::SuspensionPartType::NumberOfSuspensionPartTypes));
static_assert(std::ssize(kEngineKinds) == IndexOf(CarPart::EnginePartType::NumberOfEnginePartTypes));

}  // namespace

const std::string& CarPart::Family() const {
    if (parttype == PartType::BodyPart) return BodyType;
    return parttype == PartType::EnginePart ? EngineType : SuspensionType;
}

std::vector<std::string> CarPart::RequiredNames() const {
    std::vector<std::string> names;
    for (const Ref<Object>& entry : DependsOn) {
        // Entries that are empty or hold no part are left out, so the list can be shorter than
        // DependsOn.
        if (const CarPart* required = PartOf(entry)) names.push_back(required->showedname);
    }
    return names;
}

Vec3 CarPart::Axis() const { return std::array{kRight, kUp, kForward}[IndexOf(rotationAxis)]; }

void CarPart::RecordRestPose() {
    defRot = Owner().LocalAngles();
    defWorldRot = Owner().Rotation();
    DefLocalPos = Owner().LocalPosition();
}

void CarPart::AttachTo(Object* anchor) {
    if (!anchor) return;
    if (Owner().Parent() != anchor) Owner().SetParent(anchor, Keep::LocalPose);
    // Done even when the parent is already right, which puts an opened part back to rest; IsOpen
    // is not touched.
    Owner().SetLocalPose(DefLocalPos, FromAngles(defRot));
}

// Here at() throws for a value outside the table, such as NumberOfBodyPartTypes, which is 17 while
// the last name stands at 16.
std::string NameOf(CarPart::BodyPartType kind) { return kBodyKinds.at(IndexOf(kind)); }
std::string NameOf(CarPart::SuspensionPartType kind) { return kSuspensionKinds.at(IndexOf(kind)); }
std::string NameOf(CarPart::EnginePartType kind) { return kEngineKinds.at(IndexOf(kind)); }
std::string NameOf(CarPart::Location corner) { return kCorners.at(IndexOf(corner)); }

Refs<CarPart> PartsBelow(Object* root, Search search) {
    if (!root) return {};
    const std::vector<CarPart*> parts = root->GetAllBelow<CarPart>(search);
    return {parts.begin(), parts.end()};
}

}  // namespace Ostrel
