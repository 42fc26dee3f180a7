#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/audio.h"
#include "platform/scene.h"

namespace Ostrel {

/// Makes its object a part: of a car, of the garage's stock, or a template in the shop.
class CarPart : public Component {
public:
    enum class PartType { BodyPart, EnginePart, SuspensionPart };

    // A car has room for one part of each kind (in the suspension, one at each corner), and for any number of `Other`.
    // clang-format off
    enum class BodyPartType {
        Other, Hood, TrunkDoor, BumperFront, BumperRear, Grill, HeadlightLeft, HeadlightRight, BrakelightLeft,
        BrakelightRight, MirrorLeft, MirrorRight, SteeringWheel, DriverSeat, Muffler, CarBody, RoofRack,
        NumberOfBodyPartTypes,
    };
    /// `Wider` is a wheel spacer.
    enum class SuspensionPartType {
        Other, BrakeDisk, Wider, Absorber, Wheel, Hub, Arm, BeamAxle, Caliper,
        NumberOfSuspensionPartTypes,
    };
    enum class EnginePartType {
        Other, EngineBlock, CylinderHead, CylinderHeadCover, Camshaft, AirFilter, Pistons, Crankshaft, Carburetor,
        IntakeManifold, TimingBelt, IgnitionSystem, CamshaftBearingBridge, OilPan, GearBox, Compressor, DriveshaftL,
        DriveshaftR, DriveshaftRWD,
        NumberOfEnginePartTypes,
    };
    // clang-format on

    enum class Location { FrontLeft, FrontRight, RearLeft, RearRight };
    enum class OpenDirection { Positive, Negative };
    enum class Drive { FWD, RWD, AWD };
    enum class RotationAxis { X, Y, Z };

    int SpringHeight = 0;       ///< An absorber's travel, in cm.
    int AbsorberDamping = 0;    ///< N·s/m
    int SpringRate = 0;         ///< N/m
    int BrakingEfficiency = 0;  ///< N·m; a corner brakes with its disk's plus its caliper's.
    int mass = 0;               ///< kg
    int AddingPower = 0;        ///< N·m at each driven wheel.
    int WiderOffset = 0;        ///< How far a spacer moves its wheel to the right, in cm.
    int Price = 0;
    bool unMountable = false;  ///< Whether a click takes it off.
    bool havingmass = false;
    bool openable = false;
    bool paintable = false;
    bool spinning = false;  ///< While the engine works.
    bool AddPower = false;
    bool IsOpen = false;
    bool Dependent = false;     ///< Whether mounting waits for `DependsOn`.
    bool DependsOnAll = false;  ///< Otherwise any one of them is enough.
    /// Each stands for every part that has its display name.
    Refs<Object> DependsOn;
    std::vector<float> GearRatios;  ///< First gear first.
    float TopGear = 0;              ///< The final drive.
    float WheelColliderOffset = 0;  ///< How far a wheel sits to the right of its disk without a spacer, in m.
    Vec3 defRot = kZero;            ///< The local angles at rest.
    Vec3 RelativePosition = kZero;
    Vec3 DefLocalPos = kZero;  ///< The local position at rest.
    std::string Description;
    /// The display name, which is also what dependencies and the one-copy rule know a part by.
    std::string showedname;
    /// The engine family. The shop sells a car the family that has the car's name.
    std::string EngineType;
    std::string SuspensionType, BodyType;  ///< The name of the car it belongs to.
    Quat defWorldRot = kNoRotation;        ///< How it first stands in the shop's preview.
    PartType parttype{};
    BodyPartType bodyparttype{};
    SuspensionPartType suspensionparttype{};
    EnginePartType engineparttype{};
    Location location{};
    OpenDirection opendirection{};
    Drive DriveType{};            ///< Of an engine block.
    RotationAxis rotationAxis{};  ///< Its own axis of opening, of spinning or, for a hub, of travel and steering.
    Ref<Speaker> EngineSound;     ///< Of an engine block.

    bool Is(BodyPartType kind) const { return parttype == PartType::BodyPart && bodyparttype == kind; }
    bool Is(SuspensionPartType kind) const {
        return parttype == PartType::SuspensionPart && suspensionparttype == kind;
    }
    bool Is(EnginePartType kind) const { return parttype == PartType::EnginePart && engineparttype == kind; }
    /// `BodyType`, `EngineType` or `SuspensionType`, by its group.
    const std::string& Family() const;
    /// The display names that `DependsOn` stands for.
    std::vector<std::string> RequiredNames() const;
    Vec3 Axis() const;

    /// Takes its present pose as the rest pose.
    void RecordRestPose();
    /// Hangs it below `anchor` in its rest pose. Without an anchor it stays as it is.
    void AttachTo(Object* anchor);
};

/// Where an enumerator stands in tables and vectors.
template <class Enumeration>
constexpr int IndexOf(Enumeration value) {
    return static_cast<int>(value);
}

// The names that tips call kinds and corners by.
std::string NameOf(CarPart::BodyPartType kind);
std::string NameOf(CarPart::SuspensionPartType kind);
std::string NameOf(CarPart::EnginePartType kind);
std::string NameOf(CarPart::Location corner);

/// The part that `object` is, or none.
inline CarPart* PartOf(const Object* object) { return object ? object->Get<CarPart>() : nullptr; }
/// The parts on and below `root`, in hierarchy order; none without a root.
Refs<CarPart> PartsBelow(Object* root, Search search = Search::ActiveOnly);

}  // namespace Ostrel
