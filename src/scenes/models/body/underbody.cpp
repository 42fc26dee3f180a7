/*
 * Builds the car's underside and inner structure: the floor with its tunnel, the bulkhead, the
 * engine bay and the boot floor, plus a wall behind the back seat when the tail is a boot. The
 * parts read their measures from the same Form, and the engine bay also samples the skins of the
 * lower body, so they meet without being fitted to each other afterwards. FloorLine is the shared
 * section, which lets floor layers and cross walls follow the same tunnel. Parts that exist on
 * both sides are modelled on the right and then paired.
 */
#include "scenes/models/body/parts.h"

namespace Bodywork {

using namespace Shapes;
using namespace Palette;

namespace {

constexpr Surface kUnderseal = Surface{Colour::Hex(0x8a8e93), 0.15f}.Masked();
constexpr Surface kWellLiner = Matt(0x26282b).Masked();
// The floor's two layers take half of this each. Cross walls are this thick too, and their
// positions along the car are worked out from it.
constexpr float kSheet = 0.02f;
constexpr float kTunnelHalfWidth = 0.16f, kTunnelHeight = 0.24f;

/// From left to right across the floor, over the tunnel, `above` its underside.
Contour FloorLine(const Form& form, float above) {
    // `above` lifts the line and widens the tunnel by the same amount, so layers nest round it. At
    // 0.02 the floor rises by 0.02, the tunnel's half width grows from 0.16 to 0.18 and its roof
    // lies 0.26 above the underside.
    const float y = form.size.floor + above, top = y + kTunnelHeight, x = kTunnelHalfWidth + above;
    return {{-form.lining, y},         {-x, y}, {0.015f - x, top - 0.06f}, {0.07f - x, top}, {x - 0.07f, top},
            {x - 0.015f, top - 0.06f}, {x, y},  {form.lining, y}};
}

/// A sheet along the car whose section lies between two heights above the floor's underside.
Shape FloorLayer(const Form& form, float from, float to) {
    // Reversed so that the outline runs out along the lower line and back along the upper one,
    // without crossing itself.
    Contour upper = FloorLine(form, to);
    std::ranges::reverse(upper);
    // Stops one sheet short of the bay, where the bulkhead's rear face stands.
    const float rear = form.size.floorStep, front = form.size.bay.min.z - kSheet;
    return Extrude(Joined({FloorLine(form, from), upper}), front - rear).At({0, 0, (front + rear) / 2});
}

/// A wall across the car that stands on the floor, its ends clear of the floor's edges.
Shape CrossWall(const Form& form, const Contour& topFromRight, float z) {
    // Scaling x pulls the outer edges in from lining to lining - kClear. The foot starts 0.004 up,
    // inside the floor sheet, so the two undersides don't coincide. topFromRight has to run from
    // right to left, because FloorLine ends on the right.
    const float narrowing = 1 - kClear / form.lining;
    return Extrude(Joined({FloorLine(form, 0.004f), topFromRight}), kSheet).Scaled({narrowing, 1, 1}).At({0, 0, z});
}

Shape Floor(const Form& form) {
    const Dimensions& size = form.size;
    const float rear = size.floorStep, front = size.bay.min.z, top = size.floor + kSheet;
    // The rail is narrower than the engine bay's, which it meets.
    Shape half = BoxBetween({size.bay.max.x + kClear, size.floor - 0.025f, rear},
                            {size.bay.max.x + 0.07f - kClear, size.floor, front});
    for (const float z : {rear + 0.12f, (rear + front) / 2, front - 0.12f}) {
        half += BoxBetween({kTunnelHalfWidth + 0.01f, size.floor - 0.012f, z - 0.04f},
                           {form.lining, size.floor, z + 0.04f});
    }
    // Applied before the seat bars are added, so it covers the rails and cross members and leaves
    // the bars in body paint.
    half = half.With(kUnderseal.Shaded(0.72f));
    for (const float z : {size.driversSeat.z - 0.18f, size.driversSeat.z + 0.18f}) {
        half += BoxBetween({kTunnelHalfWidth, top, z - 0.03f}, {form.lining, top + 0.03f, z + 0.03f}).With(form.paint);
    }
    // The pedals repeat from the first one towards the right, at -0.11, -0.01 and 0.09 from the
    // middle of the driver's seat.
    const Shape pedal =
        Box({0.055f, 0.07f, 0.015f}).With(kRubber) + Beam(kZero, {0, 0.25f, 0.1f}, {0.012f, 0.02f}).With(kDarkSteel);
    return FloorLayer(form, 0, kSheet / 2).With(kUnderseal) + FloorLayer(form, kSheet / 2, kSheet).With(kCarpet) +
           half.Paired() + pedal.Repeated(3, {0.1f, 0, 0}).At({size.driversSeat.x - 0.11f, top + 0.13f, front - 0.14f});
}

Shape Bulkhead(const Form& form) {
    const Dimensions& size = form.size;
    const float z = size.bay.min.z - kSheet / 2, top = size.belt - 0.012f;
    const Shape wall =
        CrossWall(form, {{form.lining, top}, {0.3f, top + 0.025f}, {-0.3f, top + 0.025f}, {-form.lining, top}}, z);
    const Shape rib = BevelledBox({2 * size.bay.max.x, 0.04f, 0.04f}, 0.012f).At({0, size.belt - 0.12f, z});
    const Shape hingePillar = BoxBetween({form.lining - 0.02f, size.floor + 0.04f, form.doorFront + 0.004f},
                                         {form.HalfWidth() - 0.075f, top, size.bay.min.z + 0.02f});
    // Sits one sheet behind the wall, face to face with it, and ends 0.1 lower.
    const Shape felt = CrossWall(form, {{form.lining, top - 0.1f}, {-form.lining, top - 0.1f}}, z - kSheet);
    return (wall + rib + hingePillar.Paired()).With(form.paint) + felt.With(kCarpet);
}

/// A right-hand wheel well, closed on the inside above `wallFoot`.
Shape WheelWell(const Form& form, End end, float wallFoot) {
    const Dimensions& size = form.size;
    const Vec2 centre{form.Axle(end), size.wheelRadius};
    // The radius is chosen so that the crown of the arch just reaches WellTop().
    const float radius = size.WellTop() - centre.y, inner = size.bay.max.x + kSheet, outer = form.HalfWidth() - 0.085f;
    const float from = end == kFront ? 25 : -2;
    const Contour arch = Joined({Arc(centre, radius, from, 182, 8), Arc(centre, radius + 0.01f, 182, from, 8)});
    // The angle at which the arch passes the height of wallFoot, so the wall is a segment cut off
    // level there. With a radius of 0.4 and a foot 0.2 above the axle it is 30 degrees, and the
    // arc runs from 30 to 150. A foot further from the axle's height than the radius would give
    // NaN.
    const float start = glm::degrees(std::asin((wallFoot - centre.y) / radius));
    const Shape wall = ExtrudeSide(Arc(centre, radius + 0.005f, start, 180 - start, 6), 0.01f).At({inner, 0, 0});
    return (ExtrudeSide(arch, outer - inner).At({(inner + outer) / 2, 0, 0}) + wall).With(kWellLiner);
}

/// Z of the inside of the nose, straight ahead of a point.
float BehindNose(const Form& form, Vec3 point) {
    // The chart belongs to the tub before it is bent, so taper and drop are added to bring the
    // point back towards its unbent place. The point's own z plays no part.
    const Vec2 chart{form.lower.Across(kFront, point.x + form.front.taper), point.y + form.front.drop};
    return form.lower.wall.At(chart).position.z - 0.02f;
}

/// The right-hand wall of the engine bay, from the chassis rail up to the edge of the hood.
Shape InnerWing(const Form& form, float railTop) {
    const Dimensions& size = form.size;
    const float x = size.bay.max.x, rear = size.bay.min.z, well = size.WellTop() + 0.015f;
    std::vector<Path> sections;
    for (const float share : {0.f, 0.5f, 0.8f, 1.f}) {
        const Vec3 edge = form.lower.lid.At({glm::mix(rear, form.lower.flankFront, share), form.lower.flat}).position;
        // The shelf clears the wheel arch where there is room, but keeps at least 0.02 below the
        // top where the hood's edge comes down low. With the edge at 0.9 the top is 0.878 and the
        // shelf can't pass 0.858.
        const float top = edge.y - 0.022f, shelf = std::min(well + 0.04f, top - 0.02f);
        sections.push_back(Section({{x, railTop},
                                    {x, shelf - 0.04f},
                                    {x + 0.04f, shelf},
                                    {edge.x - 0.05f, shelf},
                                    {edge.x - 0.025f, top},
                                    {edge.x + 0.04f, top},
                                    {edge.x + 0.04f, shelf - 0.02f},
                                    {x + 0.05f, shelf - 0.02f},
                                    {x + 0.012f, shelf - 0.05f},
                                    {x + 0.012f, railTop}},
                                   {0, 0, edge.z}));
    }
    // Stretches the foremost section by up to 0.1, point by point, so that it follows the curve of
    // the nose and stays behind its skin.
    for (Vec3& point : sections.back()) point.z = std::min(point.z + 0.1f, BehindNose(form, point));
    const Vec3 tower{x + 0.1f, well + 0.05f, form.Axle(kFront)};
    return (Loft(sections) + Lathe({{0.1f, -0.04f}, {0.08f, 0.03f}, {0.065f, 0.04f}}, 10).At(tower)).With(form.paint) +
           Cylinder(0.03f, 0.02f, 6).With(kSteel).At(tower + kUp * 0.045f);
}

Shape EngineBay(const Form& form) {
    const Dimensions& size = form.size;
    // x is the middle of a rail 0.07 wide, which puts its inner face on bay.max.x, in line with
    // the inner wing. The nose is sampled at the rail's outer side and just below the cross
    // member, whose underside is at railTop - 0.12.
    const float railTop = size.wheelRadius + 0.2f, x = size.bay.max.x + 0.035f,
                front = BehindNose(form, {x + 0.035f, railTop - 0.13f, 0});
    const Path rail{{x, size.floor + 0.02f, size.bay.min.z - 0.05f},
                    {x, railTop - 0.035f, size.bay.min.z + 0.24f},
                    {x, railTop - 0.035f, front}};
    const Shape half = InnerWing(form, railTop) + WheelWell(form, kFront, railTop) +
                       Sweep(Rectangle({0.07f, 0.07f}), rail).With(kUnderseal);
    Path slamPanel;
    for (const float share : {-1.f, -0.5f, 0.f, 0.5f, 1.f}) {
        slamPanel.push_back(form.lower.lid.At({form.lower.flankFront, share * form.lower.flat}).position +
                            Vec3(0, -0.035f, 0.04f));
    }
    return half.Paired() + Sweep(Rectangle({0.1f, 0.02f}), slamPanel).With(form.paint) +
           Box({2 * x, 0.06f, 0.05f}).With(kUnderseal).At({0, railTop - 0.09f, front - 0.025f});
}

Shape BootFloor(const Form& form) {
    const Dimensions& size = form.size;
    const float well = size.bay.max.x + kSheet, behind = form.Axle(kRear) - 0.35f, ahead = form.Axle(kRear) + 0.39f;
    const float side = form.lining - 0.02f, end = size.tail + form.rear.bow + form.rear.lean + 0.03f;
    Contour plan{{side, size.floorStep},
                 {side, ahead},
                 {well, ahead},
                 {well, behind},
                 {side, behind},
                 {side - form.rear.taper / 2, end + 0.03f},
                 {side - 0.15f, end - 0.01f}};
    // Mirrors the right half in reverse, so the outline goes on from its last point to that
    // point's twin and 7 points become 14. The starting index is taken before the plan grows, and
    // testing before the decrement lets the unsigned index stop after 0.
    for (std::size_t i = plan.size(); i-- > 0;) plan.emplace_back(-plan[i].x, plan[i].y);
    const Shape layer = ExtrudePlan(plan, kSheet / 2).At({0, size.bootFloor + kSheet / 4, 0});
    // The wall at the step has to cover both the boot floor and the tunnel's open end, whichever
    // is higher. With floor at 0.2 and bootFloor at 0.35 the tunnel wins at 0.44, and the top
    // becomes 0.46.
    const float top = std::max(size.bootFloor, size.floor + kTunnelHeight) + kSheet;
    const Shape rail =
        BoxBetween({well - 0.08f, size.bootFloor - 0.04f, end}, {well - 0.01f, size.bootFloor, size.floorStep});
    return layer.With(kUnderseal) + layer.At(kUp * kSheet / 2.f).With(kCarpet) +
           // Its top stands clear below the boot's carpet, which may reach over it.
           CrossWall(form, {{form.lining, top - kClear}, {-form.lining, top - kClear}}, size.floorStep)
               .With(kUnderseal.Shaded(0.72f)) +
           (WheelWell(form, kRear, size.bootFloor) + rail.With(kUnderseal.Shaded(0.72f))).Paired();
}

/// The wall behind the back seat, and the parcel shelf above it.
Shape BootWall(const Form& form) {
    // Two boxes make the wall: full width above the wheel wells, and below them only as wide as
    // the gap between, standing on the boot's carpet.
    const float z = form.backSeat - 0.46f, top = form.size.belt - 0.01f;
    return BoxBetween({-form.lining, form.size.WellTop(), z - kSheet}, {form.lining, top, z}).With(form.paint) +
           BoxBetween({-form.size.bay.max.x, form.size.bootFloor + kSheet, z - kSheet},
                      {form.size.bay.max.x, form.size.WellTop(), z})
               .With(form.paint) +
           BoxBetween({-form.lining, top - kSheet, form.cabin.rearFoot}, {form.lining, top + 0.002f, z + 0.02f})
               .With(kCarpet);
}

}  // namespace

Shape Underbody(const Form& form) {
    Shape underbody = Floor(form) + Bulkhead(form) + EngineBay(form) + BootFloor(form);
    if (form.tail == Tail::Boot) underbody += BootWall(form);
    return underbody;
}

}  // namespace Bodywork
