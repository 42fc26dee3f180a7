/*
 * Builds the front and back seats from one kind of padded slab, used flat as a cushion and stood
 * up as a backrest. Backrests, headrests and harness are all modelled lying along +Z and go
 * through the same upright turn, so they stay in line with each other. The variant selects the
 * covers and, at 2, a racing top in place of a headrest. Seats are built about the middle of the
 * cushion's top and moved into the car last; the back seat is then squeezed clear of the wheel
 * wells.
 */
#include "scenes/models/body/parts.h"

namespace Bodywork {

using namespace Shapes;
using namespace Palette;

namespace {

constexpr float kRecline = -16;  ///< Degrees of pitch.
constexpr float kCushionDepth = 0.48f, kPad = 0.11f;

struct Upholstery {
    Surface border, centre;
    float bolster;  ///< How far the sides stand above the middle.
};

Upholstery UpholsteryOf(const Form& form, int variant) {
    return std::array{Upholstery{form.upholstery, form.upholstery.Shaded(0.86f), 0.012f},
                      Upholstery{kBlackLeather, kTanLeather.Coloured(0xd9cdb4), 0.055f},
                      Upholstery{kBlackLeather.Coloured(0xb42823), kBlackLeather, 0.1f}}
        .at(variant);
}

/// A padded slab with pleats between two bolsters, its top at the origin's height, running from Z = 0 to `length`.
Shape Pad(float width, float length, const Upholstery& upholstery) {
    constexpr float kBolster = 0.095f, kPleat = 0.085f;
    // The middle runs 1 cm under each bolster, so no gap opens between them.
    const float inner = width - 2 * kBolster + 0.02f;
    // Rounded to whole pleats, which are then stretched to fit. At a width of 0.47 the middle is
    // 0.3 wide and gets four pleats of 0.075.
    const int pleats = static_cast<int>(std::round(inner / kPleat));
    Contour section{{-inner / 2, -kPad}, {inner / 2, -kPad}, {inner / 2, -0.012f}};
    for (int i = 0; i < pleats; ++i) {
        for (const Vec2 point : {Vec2{0.25f, 0}, {0.75f, 0}, {1, -0.012f}}) {
            // Goes from right to left along the top, each pleat flat over its middle half and
            // ending in a groove 12 mm deep.
            section.emplace_back(inner * (0.5f - (i + point.x) / pleats), point.y);
        }
    }
    Contour nose = section;
    // Brings every point 55 % of the way to half the pad's thickness, so the last 3.5 cm taper
    // from 0.11 to about 0.05. Being a copy of `section`, it has the same number of points for the
    // loft.
    for (Vec2& point : nose) point.y = glm::mix(point.y, -kPad / 2, 0.55f);
    const Shape middle = Loft(
        {Section(section, kZero), Section(section, kForward * (length - 0.035f)), Section(nose, kForward * length)},
        50);
    const float height = kPad + upholstery.bolster;
    // Centred so that the bottom is level with the pad's and the extra height shows only on top: a
    // bolster of 0.055 runs from -0.11 to 0.055.
    const Shape bolster = BevelledBox({kBolster, height, length + 0.01f}, 0.036f)
                              .At({(width - kBolster) / 2, height / 2 - kPad, length / 2});
    return middle.With(upholstery.centre.Paintable()) + bolster.With(upholstery.border).Paired();
}

/// Takes what was modelled lying along +Z, facing up, to where a backrest stands behind a cushion.
Shape Upright(const Shape& shape) {
    // The first turn stands the slab up but leaves it facing backward; the mirroring turns it to
    // the front. The recline has to follow, or the mirroring would reverse it and the backrest
    // would lean forward.
    return shape.Turned({-90, 0, 0})
        .Mirrored(kForward)
        .Turned({kRecline, 0, 0})
        .At({0, -0.03f, 0.02f - kCushionDepth / 2});
}

Shape Headrest(float backrest, const Upholstery& upholstery) {
    // The rods reach from 2 cm inside the backrest to 2 cm inside the headrest, across the 3 cm
    // between them.
    return BevelledBox({0.24f, 0.085f, 0.13f}, 0.035f).With(upholstery.border).At({0, -0.045f, backrest + 0.095f}) +
           Rod({0.06f, -0.05f, backrest - 0.02f}, {0.06f, -0.05f, backrest + 0.05f}, 0.006f, 4).With(kChrome).Paired();
}

/// The head wings and harness of a racing seat.
Shape RacingTop(float backrest, const Upholstery& upholstery) {
    const Contour hood = Rounded(
        {{-0.2f, backrest - 0.06f}, {0.2f, backrest - 0.06f}, {0.13f, backrest + 0.2f}, {-0.13f, backrest + 0.2f}},
        0.06f, 2);
    const Shape strap = BoxBetween({0.045f, 0, 0.04f}, {0.1f, 0.008f, backrest + 0.02f}).With(kYellow.Masked()) +
                        BoxBetween({0.035f, -0.1f, backrest + 0.01f}, {0.11f, 0.004f, backrest + 0.045f}).With(kCavity);
    return ExtrudePlan(hood, 0.09f, 0.02f).With(upholstery.border).At({0, -0.048f, 0}) + strap.Paired();
}

/// About the middle of the cushion's top.
Shape Seat(float width, float backrest, const Upholstery& upholstery) {
    // The board behind the backrest starts clear of the pleats' end.
    const Shape back =
        BoxBetween({0.04f - width / 2, -kPad - 0.008f, kClear}, {width / 2 - 0.04f, -kPad + 0.02f, backrest - 0.04f});
    // Takes 6 cm off the width by the top of the backrest. It works along Z and so must be applied
    // while the slab still lies flat.
    const auto narrowing = [&](Vec3 point) { return point * Vec3(1 - 0.06f / width * point.z / backrest, 1, 1); };
    // Tilts the cushion, raising its front edge by 0.24 * 0.08, about 2 cm, and lowering the rear
    // by as much.
    const auto rising = [](Vec3 point) { return point + kUp * 0.08f * point.z; };
    return Pad(width, kCushionDepth, upholstery).At({0, 0, -kCushionDepth / 2}).Warped(rising) +
           Upright((Pad(width, backrest, upholstery) + back.With(upholstery.border)).Warped(narrowing));
}

/// Squeezes what would reach into the rear wheel wells into a thin layer on top of them.
Vec3 ClearOfWells(const Form& form, Vec3 point) {
    constexpr float kLayer = 0.05f, kSqueeze = 0.12f;
    const Vec2 axle{form.Axle(kRear), form.size.wheelRadius}, offset = Vec2(point.z, point.y) - axle;
    // Around the rear axle, seen from the side, everything is kept about as far out as the top of
    // the well plus a layer.
    const float clear = form.size.WellTop() - axle.y + kLayer, distance = glm::length(offset);
    if (distance >= clear) return point;
    // Moves the point straight away from the axle and keeps 12 % of its depth, so points stay in
    // order and nothing jumps at the boundary. With `clear` at 0.4, a point at 0.3 goes to 0.388.
    // X plays no part: the middle of the bench is moved like its ends.
    const Vec2 moved = axle + offset / distance * (clear - (clear - distance) * kSqueeze);
    return {point.x, moved.y, moved.x};
}

Shape TopOf(int variant, float backrest, const Upholstery& upholstery) {
    return Upright(variant == 2 ? RacingTop(backrest, upholstery) : Headrest(backrest, upholstery));
}

}  // namespace

Piece MakeFrontSeat(const Form& form, int variant) {
    const Upholstery upholstery = UpholsteryOf(form, variant);
    // The passenger's place is the driver's, mirrored to the right.
    const Vec3 place = form.size.driversSeat * Vec3(-1, 1, 1);
    const float backrest = 0.53f, floor = form.size.floor + 0.05f - place.y;
    // The runners go 2.5 cm into the cushion. Its tilt lifts the underside by 1.8 cm at their
    // front end, so a shorter overlap would leave a gap there.
    const Shape runner = BoxBetween({0.13f, floor, -0.22f}, {0.16f, 0.025f - kPad, 0.22f}).With(kDarkSteel).Paired();
    return {
        (Seat(0.47f, backrest, upholstery) + TopOf(variant, backrest, upholstery) + runner).At(place + kRight * 0.03f)};
}

Piece MakeBackSeat(const Form& form, int variant) {
    const Upholstery upholstery = UpholsteryOf(form, variant);
    const bool van = form.tail == Tail::TwinDoors;
    const float top = form.size.bootFloor + (van ? 0.2f : 0.09f), backrest = van ? 0.52f : 0.38f;
    const float halfWidth = form.lining - 0.06f;
    Shape bench;
    if (variant == 0) {
        bench = Seat(2 * halfWidth, backrest, upholstery);
    } else {
        constexpr float kArmrest = 0.16f;
        // Each seat runs from the armrest's side to the outer end: for a half width of 0.6 it is
        // 0.52 wide and spans 0.08 to 0.6. The backrest is 5 cm lower than the bench's, as a
        // headrest or racing top goes above it.
        const float width = halfWidth - kArmrest / 2, low = backrest - 0.05f;
        bench = (Seat(width, low, upholstery) + TopOf(variant, low, upholstery))
                    .At(kRight * (halfWidth - width / 2))
                    .Paired() +
                BevelledBox({kArmrest, 0.22f, kCushionDepth + 0.08f}, 0.03f).With(kBlackLeather).At({0, 0, -0.07f});
    }
    // The car's floor as seen from the bench's origin, which lies at the cushion's top.
    const float floor = form.size.floor + 0.03f - top;
    const Shape leg = Tube(
        Bent({{0.24f, -0.06f, 0.17f}, {0.26f, floor, 0.17f}, {0.5f, floor, 0.17f}, {0.52f, -0.06f, 0.17f}}, 0.04f, 1),
        0.012f, 5);
    const Shape placed = (bench + leg.With(kDarkSteel).Paired()).At({0, top, form.backSeat});
    // The squeeze measures from the rear axle in the car's coordinates, so it must come after the
    // bench has been put in place.
    return {placed.Warped([&](Vec3 point) { return ClearOfWells(form, point); })};
}

}  // namespace Bodywork
