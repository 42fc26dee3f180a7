#pragma once

// The bodies of the four cars. Everything here is in the car's space: the origin is on the ground midway between the
// axles, +Z is forward, and the driver sits on the left (-X).

#include <optional>
#include <vector>

#include "scenes/modelling/shape.h"

namespace Bodywork {

enum class Model { Z19, Vandrel, Hatchback, Coupe };

/// What the mechanical parts are placed by, in metres.
struct Dimensions {
    float wheelbase, track, wheelRadius;
    float width, height;
    float nose, tail;  ///< Z of the body's ends; the bumpers stand 0.1 further out.
    float sill;        ///< Y of the flanks' lower edge.
    float belt;        ///< Y of the lower edge of the side windows.
    float floor;       ///< Y of the cabin floor's underside. The tunnel in it is 0.32 wide and 0.24 high.
    float bootFloor;   ///< Y of the floor's underside from `floorStep` back, above the rear axle and the tank.
    float floorStep;   ///< Z where the floor rises to that.
    Bounds bay;        ///< The free room between bulkhead, inner wings, nose and hood. It is open below.
    Vec3 driversSeat;  ///< The middle of the cushion's top.
    Vec3 driversEye;
    Vec3 steeringWheel;  ///< Its centre.
    Vec3 filler;         ///< The mouth of the filler neck, in the left flank.
    Vec3 hitch;          ///< Where a tow ball belongs.

    /// `side` is -1 for left and 1 for right, `end` -1 for rear and 1 for front.
    Vec3 WheelCentre(float side, float end) const { return {side * track / 2, wheelRadius, end * wheelbase / 2}; }
    /// The wheel wells reach this high, and inward to the sides of `bay`.
    float WellTop() const { return 2 * wheelRadius + 0.1f; }
};

const Dimensions& DimensionsOf(Model model);

enum class Part {
    Shell,
    LeftWing,
    RightWing,
    LeftDoor,
    RightDoor,
    LeftBackDoor,   ///< The saloon's rear side doors, or the van's pair at the tail.
    RightBackDoor,  ///< The hatchback and the coupé have neither.
    Hood,
    BootLid,  ///< The hatchback's is its tailgate, glass included. The van has none.
    FillerFlap,
    Windscreen,
    RearWindow,  ///< Only the saloon and the coupé have one apart.
    Grille,
    LeftHeadlamp,
    RightHeadlamp,
    LeftTailLamp,
    RightTailLamp,
    LeftMirror,  ///< The mirrors stand on the shell, not on the doors.
    RightMirror,
    FrontBumper,
    RearBumper,
    LeftSill,
    RightSill,
    Spoiler,  ///< On the shell, clear of everything that opens.
    RoofRack,
    LeftSeat,
    RightSeat,
    BackSeat,
    InstrumentPanel,
    SteeringWheel,
};

inline constexpr int kPartCount = static_cast<int>(Part::SteeringWheel) + 1;
/// Hoods, seats, bumpers, sills, spoilers and instrument panels come as stock (0) and as tuning variants 1 and 2.
inline constexpr int kVariantCount = 3;

/// A part turns about `axis` through its origin: `AroundAxis(axis, degrees)` is fully open.
struct Hinge {
    Vec3 axis = kUp;
    float degrees = 0;
};

/// A part where it sits on the car.
///
/// Its texture coordinates suit a vinyl: u runs from the nose (0) to the tail (1); v from the centre line (0) across
/// hood, roof and boot to the shoulder (0.5), and down the flank to the sill (1). Left mirrors right.
struct Piece {
    Shape solid, glass;
    /// The hinge of what opens, the centre of the steering wheel, else the middle of the part.
    Vec3 origin = kZero;
    /// The steering wheel's is its column, pointing away from the driver.
    std::optional<Hinge> hinge;
};

bool Has(Model model, Part part);
/// In the model's factory colour. Empty for a part that the model does not have, and past the last variant.
Piece Make(Model model, Part part, int variant = 0);
Colour FactoryColour(Model model);

/// A few boxes that stand for the shell in collisions. They leave the wheels, the engine bay and the seats free.
std::vector<Bounds> ShellBoxes(Model model);
/// Boxes that close what ShellBoxes leave open to someone on foot: the door openings, and the engine bay from below.
/// Nothing is fitted from inside them, and the car rests on nothing there.
std::vector<Bounds> EnvelopeBoxes(Model model);

}  // namespace Bodywork
