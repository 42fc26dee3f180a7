// The running gear at each corner, and the beam axle between the rear hubs. Right-hand models are mirrored for the
// left, and each hangs from its hub in the hub's space.

#include "scenes/constructor/kit_assembly.h"

using namespace Ostrel;
using Kind = CarPart::SuspensionPartType;

namespace {

constexpr int kDiskBraking = 400, kCaliperBraking = 230;  ///< N·m: together a little more than the engine gives.
constexpr int kTravel = 20;                               ///< cm
constexpr int kSpring = 30000, kDamper = 3000;
constexpr float kWheelOffset = 0.03f;  ///< m outward from the disk.
constexpr float kTyreWidth = 0.18f;

Shape Handed(const Shape& rightHand, const KitCorner& corner) {
    return corner.IsLeft() ? rightHand.Mirrored() : rightHand;
}

CarPart& NewCornerPart(KitAssembly& car, const KitCorner& corner, std::string_view slot, std::string_view name,
                       Kind kind, Object& anchor, const Shape& model, Coat finish, int mass, Vec3 position = kZero,
                       Quat rotation = kNoRotation) {
    // The slot is the corner's short name, a space and the part, as in "FL disk". The shop puts
    // the same keys together by hand, so the two must agree.
    CarPart& part = NewPart(car, fmt::format("{} {}", corner.slot, slot), fmt::format("{} {}", corner.name, name),
                            anchor, model, finish, mass, position, rotation);
    part.parttype = CarPart::PartType::SuspensionPart;
    part.suspensionparttype = kind;
    part.location = corner.location;
    return part;
}

}  // namespace

// Used below as the reach from the absorber's foot, not from the hub's centre: at the front the
// upper end lies 0.10 + 0.12 = 0.22 inward and 0.34 + 0.12 = 0.46 up in the hub's space. The shop
// takes its length for the coilover.
Vec3 AbsorberTop(const KitCorner& corner) {
    return corner.Inward() * (corner.IsFront() ? 0.1f : 0.06f) + kUp * (corner.IsFront() ? 0.34f : 0.3f);
}
Vec3 AbsorberFoot(const KitCorner& corner) { return corner.Inward() * 0.12f + kUp * 0.12f; }

// The order within a corner matters: the hub is the parent of the disk, caliper, absorber and arm,
// and the disk that of the wheel.
void AddSuspensionParts(KitAssembly& car) {
    const float radius = car.Size().wheelRadius;
    for (const KitCorner& corner : kCorners) {
        aWheel& wheel = car.WheelAt(corner);
        const Vec3 centre = car.WheelCentre(corner);

        CarPart& hub = NewCornerPart(car, corner, "hub", "hub", Kind::Hub, car.suspension,
                                     Handed(Mechanical::Hub(), corner), Coat::Plain, 8, centre);
        hub.rotationAxis = CarPart::RotationAxis::Y;
        // The car's record of the wheel has to point at the new hub.
        wheel.Hub = hub.Owner();
        Object& upright = hub.Owner();

        CarPart& disk = NewCornerPart(car, corner, "disk", "brake disk", Kind::BrakeDisk, upright,
                                      Handed(Mechanical::BrakeDisk(), corner), Coat::Plain, 6);
        disk.BrakingEfficiency = kDiskBraking;
        CarPart& caliper = NewCornerPart(car, corner, "caliper", "caliper", Kind::Caliper, upright,
                                         Handed(Mechanical::BrakeCaliper(), corner), Coat::Plain, 3);
        caliper.BrakingEfficiency = kCaliperBraking;

        const Vec3 foot = AbsorberFoot(corner), reach = AbsorberTop(corner);
        // The strut is built along +Z from its foot and then turned to point along the reach. At
        // the front it is sqrt(0.10² + 0.34²) = 0.354 long. The reach has no forward part, so
        // kForward is square to it and a sound second axis; kUp would be nearly parallel.
        CarPart& absorber = NewCornerPart(car, corner, "absorber", "absorber", Kind::Absorber, upright,
                                          Mechanical::Strut(kZero, kForward * glm::length(reach)), Coat::Plain, 4, foot,
                                          Facing(reach, kForward));
        absorber.SpringHeight = kTravel;
        absorber.SpringRate = kSpring;
        absorber.AbsorberDamping = kDamper;

        const Object& pivot = *wheel.ArmDummy;
        // The pivot and the wheel's centre must be in the same space. The arm stops 10 cm short of
        // the centre, to end at the hub and not inside the wheel.
        const float armLength = glm::distance(pivot.LocalPosition(), centre) - 0.1f;
        const Shape arm = corner.IsFront() ? Mechanical::Wishbone(kZero, kForward * armLength, 0.26f, kRight)
                                           : Mechanical::TrailingArm(kZero, kForward * armLength);
        // Subtracting the centre brings the pivot into the hub's space; that is enough because the
        // hub is mounted without a rotation. The dummy's own rotation aims the arm at the wheel.
        NewCornerPart(car, corner, "arm", corner.IsFront() ? "wishbone" : "trailing arm", Kind::Arm, upright, arm,
                      Coat::Plain, 4, pivot.LocalPosition() - centre, pivot.LocalRotation());

        // The wheel hangs from the disk, set outward by 0.03 on the right and -0.03 on the left.
        // The collider gets the same offset below, so that the car rolls where the tyre is seen;
        // change both together.
        CarPart& tyre = NewCornerPart(car, corner, "wheel", "wheel", Kind::Wheel, disk.Owner(),
                                      Handed(Mechanical::Wheel({radius, kTyreWidth}, car.design.rim), corner),
                                      Coat::Rim, 14, kRight * (corner.side * kWheelOffset));
        tyre.WheelColliderOffset = corner.side * kWheelOffset;
        tyre.paintable = true;
    }

    const float track = car.Size().track;
    // The beam runs along Z in its own space, so the driven axle, modelled along X, is turned to
    // match. Any drive but RWD gets the plain beam with a bracket at each end.
    const Shape axle = car.design.drive == CarPart::Drive::RWD
                           ? Mechanical::RearAxle(track / 2 - 0.14f).Turned({0, 90, 0})
                           : Shapes::Beam({0, 0, -track / 2 + 0.16f}, {0, 0, track / 2 - 0.16f}, {0.07f, 0.09f}, 0.01f)
                                     .With(Palette::Satin(0x34373c)) +
                                 Shapes::BevelledBox({0.12f, 0.1f, 0.06f}, 0.01f)
                                     .With(Palette::kDarkSteel)
                                     .At({0, 0, track / 2 - 0.16f})
                                     .Paired(kForward);
    // The dummy stands at one end of the axle with its forward axis across the car, so the beam's
    // middle goes half a track along. With a track of 1.4 the plain beam runs from -0.54 to 0.54
    // about its middle, which is 0.16 to 1.24 from the dummy.
    CarPart& beam = NewPart(car, "beam axle", "Beam axle", *car.keeper.BeamAxleDummy, axle, Coat::Plain, 24,
                            kForward * (track / 2));
    beam.parttype = CarPart::PartType::SuspensionPart;
    beam.suspensionparttype = Kind::BeamAxle;
}
