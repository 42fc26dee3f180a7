/*
 * Appends the rows of the front axle, the rear axle and the wheels to a table: how each part
 * looks, where it sits, which parts it comes after and where its bolts go. Positions derive from
 * the dimensions of the table's body. Paired parts are worked out for the right-hand side, with
 * ids and names already picked for the side in hand, and then go through Side::Place, which
 * mirrors them for the left. Parts modelled about their own centre are moved with At, while those
 * built between two points of the car are in place from the start.
 */
#include "scenes/cars/rows.h"

namespace Rows {
namespace {

constexpr int kSportWheelPrice = 150, kRacingWheelPrice = 260;
/// From a wheel's centre, for the right-hand side.
constexpr Vec3 kBallJoint{-0.135f, -0.145f, 0}, kStrutFoot{-0.145f, 0.11f, 0}, kSteeringArm{-0.135f, -0.05f, 0.135f};

Vec3 SubframeOrigin(const CarTable& table) { return table.EngineOrigin() - kUp * 0.2f; }
float RailOffset(const CarTable& table) { return table.Size().bay.max.x - 0.08f; }

void AddFrontCorner(CarTable& table, const Side& side, Colour springs) {
    const Bodywork::Dimensions& size = table.Size();
    const Vec3 wheel = size.WheelCentre(1, 1), foot = wheel + kStrutFoot;
    // The rail is 0.08 m inside the edge of the engine bay and the hinge 0.045 m outside the rail,
    // so the hinge ends up 0.035 m inside that edge.
    const Vec3 hinge{RailOffset(table) + 0.045f, SubframeOrigin(table).y + 0.01f, wheel.z};
    // The strut leans 0.035 m inward on its way up and stops 5 mm short of the top of the wheel
    // well.
    const Vec3 top{foot.x - 0.035f, size.WellTop() - 0.005f, wheel.z};
    const PartId wishbone = side.Pick(LeftWishbone, RightWishbone), hub = side.Pick(LeftHub, RightHub);
    const PartId disk = side.Pick(LeftDisk, RightDisk);
    // The order of fitting is subframe, wishbone, hub; from the hub, the strut is one branch and
    // the disk with its caliper the other. Hub, disk and caliper are written about the wheel's
    // centre, bolts included, and need At(wheel). Wishbone and strut already use points in the
    // car's space, so moving them as well would shift them twice.
    const std::array rows{
        PartRow{.id = wishbone,
                .name = side.Name("wishbone"),
                .looks = {{Mechanical::Wishbone(hinge, wheel + kBallJoint)}},
                .after = {Subframe}},
        PartRow{.id = hub,
                .name = side.Name("hub"),
                .looks = {{Mechanical::Hub()}},
                .after = {wishbone},
                .bolts = {kRight,
                          {{-0.05f, 0.048f, 0}, {-0.05f, -0.024f, 0.042f}, {-0.05f, -0.024f, -0.042f}},
                          {0, 0.1f, 0.25f}}}
            .At(wheel),
        PartRow{.id = side.Pick(LeftStrut, RightStrut),
                .name = side.Name("front strut"),
                .looks = {{Mechanical::Strut(foot, top, springs)}},
                .after = {hub},
                .bolts = {kRight, Pair(foot + Vec3(0.02f, 0.072f, 0), kUp * 0.024f), {0, 0.05f, -0.25f}}},
        PartRow{.id = disk, .name = side.Name("brake disk"), .looks = {{Mechanical::BrakeDisk()}}, .after = {hub}}.At(
            wheel),
        PartRow{.id = side.Pick(LeftCaliper, RightCaliper),
                .name = side.Name("brake caliper"),
                .looks = {{Mechanical::BrakeCaliper()}},
                .after = {disk},
                .bolts = {kRight, Pair({0, 0, -0.11f}, kUp * 0.036f), {0, 0.15f, 0.25f}}}
            .At(wheel),
    };
    // `side` chose the ids, names and prerequisites above, but the geometry is still right-handed
    // up to this call.
    for (const PartRow& row : rows) table.rows.push_back(side.Place(row));
}

}  // namespace

void AddFrontAxle(CarTable& table, Colour springs) {
    const Bodywork::Dimensions& size = table.Size();
    table.rows.push_back(PartRow{.id = Subframe,
                                 .name = "Front subframe",
                                 .looks = {{Mechanical::Subframe(RailOffset(table))}},
                                 .bolts = {kForward, Pair({0, 0, 0.36f}, kRight * 0.09f), {0.1f, -0.2f, 0}}}
                             .At(SubframeOrigin(table)));
    for (const Side& side : kSides) AddFrontCorner(table, side, springs);

    // The arm comes from the right wheel, and the rack takes its depth but sits on the car's
    // middle line. SteeringRack gets both of its end points relative to the rack, so At(rack) has
    // to bring the finished shape back.
    const Vec3 arm = size.WheelCentre(1, 1) + kSteeringArm, rack{0, SubframeOrigin(table).y + 0.058f, arm.z};
    const Vec3 column{size.steeringWheel.x, size.floor + 0.28f, size.bay.min.z};
    table.rows.push_back({.id = SteeringRack,
                          .name = "Steering rack",
                          .looks = {{Mechanical::SteeringRack(arm - rack, column - rack).At(rack)}},
                          .after = {LeftHub, RightHub},
                          .need = Need::Control});
    const Vec3 servo{size.bay.min.x + 0.11f, size.bay.max.y - 0.15f, size.bay.min.z + 0.06f};
    table.rows.push_back({.id = BrakeServo,
                          .name = "Brake servo",
                          .looks = {{Mechanical::BrakeServo().At(servo)}},
                          .after = {LeftCaliper, RightCaliper},
                          .need = Need::Control,
                          .anyOneWillDo = true});
}

void AddRearAxle(CarTable& table) {
    const Vec3 wheel = table.Size().WheelCentre(1, -1);
    // Four bolts on the rear face, 0.07 m behind the axle's centre, at the corners of a square
    // with sides of 2 * 0.066 = 0.132 m. Their axis is -kForward because they are reached from
    // behind the car.
    const std::vector<Vec3> cover = Corners({0, 0, -0.07f}, kRight * 0.066f, kUp * 0.066f);
    table.rows.push_back(PartRow{.id = RearAxle,
                                 .name = "Rear axle",
                                 .looks = {{Mechanical::RearAxle(wheel.x - 0.08f)}},
                                 .after = {LeftAxleLink, RightAxleLink},
                                 .bolts = {-kForward, cover, {-0.1f, -0.25f, 0}}}
                             .At({0, wheel.y, wheel.z}));
}

void AddWheels(CarTable& table, float width, const std::vector<Mechanical::Rim>& rims) {
    const Bodywork::Dimensions& size = table.Size();
    // A version without a rim is empty, as any part is past the versions it is modelled in.
    const auto wheel = [&](int version) {
        // With two rims, versions 0 and 1 get a wheel and version 2 an empty shape, although its
        // look below still carries the racing price.
        return version < std::ssize(rims) ? Mechanical::Wheel({size.wheelRadius, width}, rims[version]) : Shape{};
    };
    // One row serves as the pattern for all four wheels and stays about the wheel's own centre.
    // Its id, name and prerequisites are overwritten before each use, so a new field that differs
    // between wheels must be set in both places in the loop. The explicit pivot keeps PartModel
    // from taking the middle of the look's extent as the origin.
    PartRow row{.looks = {{wheel(0)}, {wheel(1), {}, kSportWheelPrice}, {wheel(2), {}, kRacingWheelPrice}},
                .bolts = {kRight, Corners(kRight * 0.06f, kForward * 0.037f, kUp * 0.037f), {0, 0.2f, 0.2f}},
                .need = Need::GettingIn,
                .pivot = kZero};
    for (const Side& side : kSides) {
        row.id = side.Pick(FrontLeftWheel, FrontRightWheel);
        row.name = side.Name("front wheel");
        // A front wheel comes after the strut and the caliper of its own side. A rear wheel comes
        // after its drum alone, which in turn comes after the rear damper.
        row.after = {side.Pick(LeftStrut, RightStrut), side.Pick(LeftCaliper, RightCaliper)};
        table.rows.push_back(side.Place(row.At(size.WheelCentre(1, 1))));

        const PartId drum = side.Pick(LeftDrum, RightDrum);
        table.rows.push_back(side.Place({.id = drum,
                                         .name = side.Name("brake drum"),
                                         .looks = {{Mechanical::BrakeDrum().At(size.WheelCentre(1, -1))}},
                                         .after = {side.Pick(LeftRearDamper, RightRearDamper)}}));
        row.id = side.Pick(RearLeftWheel, RearRightWheel);
        row.name = side.Name("rear wheel");
        row.after = {drum};
        table.rows.push_back(side.Place(row.At(size.WheelCentre(1, -1))));
    }
}

}  // namespace Rows
