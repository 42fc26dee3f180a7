// The body's parts: the shell, what opens, glass, lamps, trim, seats and the steering wheel.

#include "scenes/constructor/kit_assembly.h"
#include "scenes/models/body/design.h"

using namespace Ostrel;
using Bodywork::Part;
using Kind = CarPart::BodyPartType;

namespace {

/// What one piece of the body is in the kit.
struct BodyRow {
    // Also the key for Bodywork::Has and Bodywork::Make, so it decides whether a car gets this row
    // at all.
    Part piece;
    // The slot is the key in the part book by which other builders find the part, while the name
    // is what the player reads. Changing a slot means changing its lookups too.
    std::string_view slot, name;
    Kind kind;
    // Decides the material and also whether the part can be painted.
    Coat finish;
    // Kilograms.
    int mass;
};

// clang-format off
constexpr std::array kRows{
    BodyRow{Part::Hood,          "hood",            "Hood",            Kind::Hood,            Coat::Paint, 14},
    BodyRow{Part::BootLid,       "boot lid",        "Boot lid",        Kind::TrunkDoor,       Coat::Paint, 12},
    BodyRow{Part::LeftDoor,      "left door",       "Left door",       Kind::Other,           Coat::Paint, 22},
    BodyRow{Part::RightDoor,     "right door",      "Right door",      Kind::Other,           Coat::Paint, 22},
    BodyRow{Part::LeftBackDoor,  "left back door",  "Left back door",  Kind::Other,           Coat::Paint, 18},
    BodyRow{Part::RightBackDoor, "right back door", "Right back door", Kind::Other,           Coat::Paint, 18},
    BodyRow{Part::LeftWing,      "left wing",       "Left wing",       Kind::Other,           Coat::Paint, 6},
    BodyRow{Part::RightWing,     "right wing",      "Right wing",      Kind::Other,           Coat::Paint, 6},
    BodyRow{Part::FrontBumper,   "front bumper",    "Front bumper",    Kind::BumperFront,     Coat::Paint, 9},
    BodyRow{Part::RearBumper,    "rear bumper",     "Rear bumper",     Kind::BumperRear,      Coat::Paint, 9},
    BodyRow{Part::LeftSill,      "left sill",       "Left sill",       Kind::Other,           Coat::Paint, 3},
    BodyRow{Part::RightSill,     "right sill",      "Right sill",      Kind::Other,           Coat::Paint, 3},
    BodyRow{Part::Grille,        "grille",          "Grille",          Kind::Grill,           Coat::Plain, 2},
    BodyRow{Part::LeftHeadlamp,  "left headlamp",   "Left headlamp",   Kind::HeadlightLeft,   Coat::Plain, 2},
    BodyRow{Part::RightHeadlamp, "right headlamp",  "Right headlamp",  Kind::HeadlightRight,  Coat::Plain, 2},
    BodyRow{Part::LeftTailLamp,  "left tail lamp",  "Left tail lamp",  Kind::BrakelightLeft,  Coat::Plain, 1},
    BodyRow{Part::RightTailLamp, "right tail lamp", "Right tail lamp", Kind::BrakelightRight, Coat::Plain, 1},
    BodyRow{Part::LeftMirror,    "left mirror",     "Left mirror",     Kind::MirrorLeft,      Coat::Paint, 1},
    BodyRow{Part::RightMirror,   "right mirror",    "Right mirror",    Kind::MirrorRight,     Coat::Paint, 1},
    BodyRow{Part::Windscreen,    "windscreen",      "Windscreen",      Kind::Other,           Coat::Plain, 12},
    BodyRow{Part::RearWindow,    "rear window",     "Rear window",     Kind::Other,           Coat::Plain, 8},
    BodyRow{Part::LeftSeat,      "driver's seat",   "Driver's seat",   Kind::DriverSeat,      Coat::Plain, 16},
    BodyRow{Part::RightSeat,     "passenger seat",  "Passenger seat",  Kind::Other,           Coat::Plain, 16},
    BodyRow{Part::BackSeat,      "back seat",       "Back seat",       Kind::Other,           Coat::Plain, 14},
    BodyRow{Part::InstrumentPanel, "dashboard",     "Dashboard",       Kind::Other,           Coat::Plain, 8},
};
// clang-format on

constexpr int kShellMass = 430;

/// The unit vector of a hinge, and which way along it a part opens.
void SetHinge(CarPart& part, const Bodywork::Hinge& hinge) {
    // Expects an axis along x, y or z. The absolute value drops its direction, which is why the
    // sign has to be worked out separately below.
    const Vec3 axis = glm::abs(hinge.axis);
    part.rotationAxis = axis.x > 0.5f   ? CarPart::RotationAxis::X
                        : axis.y > 0.5f ? CarPart::RotationAxis::Y
                                        : CarPart::RotationAxis::Z;
    // The dot product is 1 or -1 for such an axis, so a reversed axis and a negative angle cancel
    // out. With axis (0, -1, 0) and 60 degrees the axis is Y, the product is -60 and the part
    // opens Negative; with -60 degrees it is Positive. The size of the angle is not kept.
    const float sign = glm::dot(hinge.axis, axis) * hinge.degrees;
    part.opendirection = sign < 0 ? CarPart::OpenDirection::Negative : CarPart::OpenDirection::Positive;
    part.openable = true;
}

/// Can be painted and cannot be taken off. The mouse finds it by its own triangles within a box around all of it,
/// which outlasts the race.
void AddShell(KitAssembly& car) {
    const Bodywork::Model model = car.design.body;
    const Bodywork::Piece shell = Bodywork::Make(model, Part::Shell);
    // The filler flap is merged into the shell's model, so it is painted with the shell and is not
    // a part of its own.
    const Shape flap = Bodywork::Make(model, Part::FillerFlap).solid;
    CarPart& part =
        NewPart(car, "shell", "Body shell", car.body, shell.solid + flap + shell.glass, Coat::Paint, kShellMass);
    part.bodyparttype = Kind::CarBody;
    // Overrides the true that NewPart gives every part, so this has to follow that call.
    part.unMountable = false;
    part.paintable = true;
    // Measured from the finished mesh, so NewPart must have run first. As a trigger it can be
    // found without pushing anything; collisions are left to the boxes of AddChassis.
    part.Owner().Add<ColliderBox>(part.Owner().Get<MeshView>()->mesh->bounds).SetTrigger(true);
    car.keeper.Body.CarBody = part.Owner();
}

// Needs the steering wheel dummy that AddDummies makes, and reads it without a check.
void AddSteeringWheel(KitAssembly& car) {
    const Bodywork::Piece wheel = Bodywork::Make(car.design.body, Part::SteeringWheel);
    Object& column = *car.keeper.Body.SteeringWheelDummy;
    // The column is already turned to face along the wheel's axis, and a child would be turned
    // with it. Moving the model to its origin and then applying the inverse rotation cancels that,
    // so the wheel appears just as it was authored. This relies on the car itself standing
    // unrotated while it is built.
    const Shape inColumn = (wheel.solid + wheel.glass).At(-wheel.origin).Rotated(glm::inverse(column.Rotation()));
    CarPart& part = NewPart(car, "steering wheel", "Steering wheel", column, inColumn, Coat::Plain, 3);
    part.bodyparttype = Kind::SteeringWheel;
    // The column faces along the steering axis, so in its space that axis is Z, whatever the rake
    // of the column in the car.
    part.rotationAxis = CarPart::RotationAxis::Z;
}

/// A silencer under the tail, its pipe out past the rear bumper on the right.
void AddExhaust(KitAssembly& car) {
    // Authored in the car's space and mounted at zero, so no origin is subtracted. AddController
    // later finds the place of the smoke from this mesh's bounds, so the pipe's mouth has to stay
    // its rearmost point.
    const Bodywork::Dimensions& size = car.Size();
    const float rear = -size.wheelbase / 2;
    // Hangs 0.15 m behind the rear axle. With a wheelbase of 2.4 the axle is at z = -1.2 and the
    // silencer at -1.35.
    const Vec3 silencer{0.34f, 0.2f, rear - 0.15f};
    const float tail = Bodywork::DesignOf(car.design.body).size.tail;
    Shape exhaust = Mechanical::Muffler(0.42f).At(silencer);
    // Ends 0.1 m beyond the body's tail, so the pipe follows a longer or shorter body.
    exhaust += Mechanical::ExhaustPipe({silencer + Vec3(0, 0, -0.26f), {0.42f, 0.2f, tail - 0.1f}});
    exhaust += Mechanical::ExhaustPipe({{0.1f, 0.18f, 0.6f}, {0.12f, 0.16f, -0.2f}, silencer + Vec3(-0.05f, 0, 0.24f)});
    CarPart& part = NewPart(car, "exhaust", "Exhaust", car.body, exhaust, Coat::Plain, 11);
    part.bodyparttype = Kind::Muffler;
}

}  // namespace

// Runs after AddDummies, for the steering column, and before AddController, which takes the
// exhaust from the book.
void AddBodyParts(KitAssembly& car) {
    AddShell(car);
    for (const BodyRow& row : kRows) {
        // A body without this piece gets no part and no entry in the book for its slot, as when a
        // car has no back doors.
        if (!Bodywork::Has(car.design.body, row.piece)) continue;
        const Bodywork::Piece piece = Bodywork::Make(car.design.body, row.piece);
        // The hatchback's tailgate carries its glass.
        const std::string name =
            row.piece == Part::BootLid && Bodywork::DesignOf(car.design.body).tail == Bodywork::Tail::Tailgate
                ? "Tailgate"
                : std::string(row.name);
        // The model is shifted by minus its origin and the object placed at that origin, so the
        // piece looks unmoved but turns about its own pivot. With an origin at z = 0.9, a corner
        // authored at 1.5 is stored at 0.6 and still shows at 1.5. Leaving out either half would
        // displace the piece.
        CarPart& part = NewPart(car, std::string(row.slot), name, car.body,
                                (piece.solid + piece.glass).At(-piece.origin), row.finish, row.mass, piece.origin);
        part.bodyparttype = row.kind;
        // Follows the finish, so a row marked Plain cannot be painted and needs no flag of its
        // own.
        part.paintable = row.finish == Coat::Paint;
        // The dashboard is kept from opening even if its piece carries a hinge. A piece with no
        // hinge is left as NewPart made it.
        if (piece.hinge && row.piece != Part::InstrumentPanel) SetHinge(part, *piece.hinge);
    }
    AddSteeringWheel(car);
    AddExhaust(car);
}
