/*
 * Two plain boxes, one up to the belt line and one for the cabin, are given stations along the car
 * and levels up its wall, and bending functions then turn them into the curved body. The cabin is
 * bent twice, first to its own lean and then by the lower body's function, so that both follow the
 * same curves where they meet. The constructor reads the row and edge positions off the same
 * constants and tubs, and the outlines for doors, arches, lamps and windows are built from these
 * in chart coordinates. FormOf keeps one finished form for each listed model.
 */
#include "scenes/models/body/form.h"

namespace Bodywork {

using namespace Shapes;

namespace {

// Must stay larger than kLedge, since the cabin's own corner radius is the difference of the two.
constexpr float kCornerRadius = 0.14f;
constexpr float kLedge = 0.06f;      ///< How far the cabin stands inside the flanks.
constexpr float kCrown = 0.035f;     ///< How far hood, boot and roof rise toward the centre line.
constexpr float kDome = 0.025f;      ///< How far the roof rises between its ends.
constexpr float kRoofEdge = 0.065f;  ///< From the gutter up to the flat of the roof.
constexpr float kShoulder = 0.13f;   ///< How far below the belt line the crease runs.
constexpr float kRocker = 0.11f;     ///< The height of the flank below the doors.
constexpr float kPastWheel = 0.36f;  ///< From an axle to where its end of the body begins to be bent.
// Equal steps between the two places where the ends begin to bend, so the flank has points enough
// to follow the swell over the rear wheel.
constexpr int kMiddleCells = 9;

constexpr float Square(float value) { return value * value; }

/// How far `value` has come from `from` toward `to`; 0 before `from`.
float Progress(float value, float from, float to) { return std::max(0.f, (value - from) / (to - from)); }

// The roof's height before bending. BendCabin adds kDome and BendBody adds kCrown, so the middle
// of the roof ends at exactly `size.height`.
float RoofHeight(const Design& design) { return design.size.height - kCrown - kDome; }

/// Turns the lower box into a car. `level` is 0 at the sill and 1 at the belt line, and stays 1 above it.
Vec3 BendBody(const Design& design, Vec3 point, float level, float hips) {
    const bool ahead = point.z > 0;
    const EndShape& shape = ahead ? design.front : design.rear;
    const float sign = ahead ? 1.f : -1.f, tip = ahead ? design.size.nose : design.size.tail;
    // Both ends of the range carry the sign of their end of the car, so the quotient is positive
    // toward the nose and toward the tail alike.
    const float overhang = Progress(point.z, sign * (design.size.wheelbase / 2 + kPastWheel), tip);
    // Starts at the foot of the screen, so the drop below leaves the body between the cabin's feet
    // alone.
    const float deck = Progress(point.z, ahead ? design.cabin.frontFoot : design.cabin.rearFoot, tip);
    // 0 on the centre line and 1 where the cabin's side stands; it passes 1 on the flanks outside
    // that.
    const float aside = Square(point.x / (design.HalfWidth() - kLedge));
    const float overRearWheel = std::exp(-Square((point.z + design.size.wheelbase / 2) / 0.55f));

    Vec3 bent = point;
    // Grows with the cube of the distance from the middle: halfway to the tip the flank has come
    // in by an eighth of the taper, at the tip by all of it.
    bent.x *= 1 - shape.taper / design.HalfWidth() * Square(point.z / tip) * point.z / tip;
    // The powers of `level` keep each effect where it belongs. Halfway up the flank the crown has
    // only 1/16 of its strength and the hips 1/4, while the lift under the overhang is full at the
    // sill and gone at the belt line.
    bent.y += kCrown * (1 - aside) * Square(Square(level)) - shape.drop * Square(deck) * level +
              shape.lift * overhang * (1 - level) + hips * overRearWheel * Square(level);
    // Pulls the corners and the lower edge back toward the middle of the car, which rounds the end
    // in plan and lets it lean.
    bent.z -= sign * overhang * (shape.bow * aside + shape.lean * (1 - level));
    return bent;
}

Vec3 BendCabin(const Design& design, Vec3 point) {
    const CabinShape& cabin = design.cabin;
    const float halfWidth = design.HalfWidth() - kLedge;
    // Slightly below 0 at the foot of the cabin, which starts 4 mm under the belt line.
    const float up = (point.y - design.size.belt) / (RoofHeight(design) - design.size.belt);
    const float along = (point.z - cabin.rearFoot) / (cabin.frontFoot - cabin.rearFoot);
    // Both weights bend the pillars gently: at half height the rake has covered 0.5 * 0.925, about
    // 46 % of the way from foot to top. The bow of the screens is full at the foot and 70 % at the
    // roof.
    const float rake = up * (0.85f + 0.15f * up), bow = Square(point.x / halfWidth) * (1 - 0.3f * up);
    const float front = glm::mix(cabin.frontFoot, cabin.frontTop, rake) - cabin.frontBow * bow;
    const float rear = glm::mix(cabin.rearFoot, cabin.rearTop, rake) + cabin.rearBow * bow;
    const Vec3 leaning{point.x * (1 - cabin.tumblehome / halfWidth * up * (0.7f + 0.3f * up)),
                       point.y + kDome * up * (1 - Square(2 * along - 1)), glm::mix(rear, front, along)};
    // With level 1 the cabin gets the crown and hips the belt line gets, so its foot stays on the
    // body. The hips fade with height and leave the roof level.
    return BendBody(design, leaning, 1, design.hips * (1 - up));
}

void AppendSteps(std::vector<float>& stations, float to, int steps) {
    // Copied before the loop, because `stations.back()` changes with every push. The list must not
    // be empty. From 0 to 3 in 3 steps this adds 1, 2 and 3, so `to` itself is always the last
    // station.
    const float from = stations.back();
    for (int i = 1; i <= steps; ++i) stations.push_back(glm::mix(from, to, static_cast<float>(i) / steps));
}

Tub LowerTub(const Design& design) {
    const float sill = design.size.sill, belt = design.size.belt, crease = belt - kShoulder;
    Tub::Box box{design.HalfWidth(), kCornerRadius, {design.size.tail + kCornerRadius}};
    AppendSteps(box.stations, -design.size.wheelbase / 2 - kPastWheel, 1);
    AppendSteps(box.stations, design.size.wheelbase / 2 + kPastWheel, kMiddleCells);
    AppendSteps(box.stations, design.size.nose - kCornerRadius, 1);
    for (const Vec2 level : {Vec2{0.07f, sill},
                             {0.03f, sill + kRocker},
                             {0.007f, (sill + kRocker + crease) / 2},
                             {0.009f, crease - 0.02f},
                             {0, crease}}) {
        // On the flank a row of the chart is simply the height, which lets outlines be written in
        // metres above the ground.
        box.levels.push_back({level.x, level.y, level.y});
    }
    // Over the shoulder the chart runs on across the top.
    for (const Vec2 level :
         {Vec2{0.015f, belt - 0.05f}, {0.032f, belt - 0.016f}, {kLedge, belt}, {kCornerRadius, belt}}) {
        // Adding the inset keeps the rows rising where the height no longer does: the last two
        // levels both lie at the belt line, but at rows belt + 0.06 and belt + 0.14. The first of
        // these is `beltRow`.
        box.levels.push_back({level.x, level.y, level.y + level.x});
    }
    return {box, [&](Vec3 point) { return BendBody(design, point, (point.y - sill) / (belt - sill), design.hips); }};
}

Tub UpperTub(const Design& design) {
    // The corner radius, 0.14 - 0.06 = 0.08, is what remains of the lower box's after stepping in
    // by the ledge. The foot is sunk 4 mm so that no slit opens at the belt line.
    const float radius = kCornerRadius - kLedge, foot = design.size.belt - 0.004f, roof = RoofHeight(design);
    Tub::Box box{design.HalfWidth() - kLedge, radius, {design.cabin.rearFoot + radius}};
    AppendSteps(box.stations, design.cabin.frontFoot - radius, 6);
    for (const Vec2 level : {Vec2{0, foot},
                             {0, (foot + roof - kRoofEdge) / 2},
                             {0, roof - kRoofEdge},
                             {0.01f, roof - 0.032f},
                             {0.036f, roof - 0.009f},
                             {radius, roof}}) {
        box.levels.push_back({level.x, level.y, level.y + level.x});
    }
    return {box, [&](Vec3 point) { return BendCabin(design, point); }};
}

}  // namespace

// Members are initialised in the order of their declaration, so `upper` must stay declared before
// `doorFront`, which reads it. The rows repeat levels of the two tubs and have to change along
// with them.
Form::Form(const Design& design)
    : Design(design),
      lower(LowerTub(design)),
      upper(UpperTub(design)),
      doorFoot(size.sill + kRocker),
      shoulder(size.belt - kShoulder),
      beltRow(size.belt + kLedge),
      gutter(RoofHeight(design) - kRoofEdge),
      doorFront(upper.wall.At({upper.flankFront, upper.bottom}).position.z),
      lining(HalfWidth() - 0.11f) {}

Contour Form::Arch(End end) const {
    const Vec2 centre{Axle(end), size.wheelRadius + 0.005f};
    // The angle at which the circle meets the sill, counted from the front. With the sill half a
    // radius below the centre it is -30, and the arc runs over the top to 210. The sill must lie
    // within a radius of the centre.
    const float start = glm::degrees(std::asin((lower.bottom - centre.y) / ArchRadius()));
    return Arc(centre, ArchRadius(), start, 180 - start, 14);
}

Contour Form::DoorsRearEdge() const {
    const float rear = DoorsRear();
    // With two doors the edge is upright, and only its lower corner is rounded.
    if (!fourDoors) return Joined({Arc({rear + 0.07f, doorFoot + 0.07f}, 0.07f, 270, 180, 3), {{rear, beltRow}}});
    const Vec2 centre{Axle(kRear), size.wheelRadius};
    const float radius = ArchRadius() + 0.075f;
    // The rear door is cut around the wheel arch, 7.5 cm outside it: from where that circle
    // crosses the door's foot to where it comes within 4 cm of the upright edge.
    const float start = glm::degrees(std::asin((doorFoot - centre.y) / radius));
    const float end = glm::degrees(std::acos((rear + 0.04f - centre.x) / radius));
    return Joined({Arc(centre, radius, start, end, 5), {{rear, shoulder - 0.02f}, {rear, beltRow}}});
}

Contour Form::FillerOpening() const {
    return Shifted(RoundedRectangle({0.135f, 0.125f}, 0.03f, 2), lower.OnFlank(size.filler.z, size.filler.y));
}

Contour Form::GrilleOutline(float halfWidth) const {
    return Shifted(RoundedRectangle({2 * halfWidth, face.grille.y}, 0.05f), {lower.Across(kFront, 0), face.lamp.y});
}

Contour Form::SideOpening(Vec2 front, Vec2 rear) const {
    // An upright rear edge, as between two doors, keeps its sharp corner; a slanting one is
    // rounded at the top.
    const float rounding = rear.x == rear.y ? 0 : 0.08f;
    return Traced({{upper.OnFlank(rear.x, upper.bottom)},
                   {upper.OnFlank(rear.y, gutter), rounding},
                   {upper.OnFlank(front.y, gutter)},
                   {upper.OnFlank(front.x, upper.bottom)}});
}

Contour Form::Screen(End end) const {
    const float reach = upper.flat + (end == kFront ? 0.035f : tail == Tail::Boot ? -0.02f : -0.07f);
    const float foot = upper.bottom + (end == kFront ? 0.028f : 0.05f), top = gutter - (end == kFront ? 0.005f : 0.03f);
    return Rounded(Span({upper.Across(end, reach), foot}, {upper.Across(end, -reach), top}), 0.06f);
}

Contour Form::QuarterWindow() const {
    const float front = cabin.centrePillar - 0.06f, foot = upper.bottom + 0.035f, top = gutter - 0.03f;
    return Rounded({upper.OnFlank(front, foot), upper.OnFlank(front, top), upper.OnFlank(cabin.quarterTop, top),
                    upper.OnFlank(cabin.quarterFoot, foot)},
                   0.05f);
}

const Form& FormOf(Model model) {
    // Built together on the first call and kept to the end of the program, so the returned
    // reference stays valid. The order must match the values of Model, which serve as the index; a
    // value beyond the array throws.
    static const std::array kForms{Form(DesignOf(Model::Z19)), Form(DesignOf(Model::Vandrel)),
                                   Form(DesignOf(Model::Hatchback)), Form(DesignOf(Model::Coupe))};
    return kForms.at(static_cast<std::size_t>(model));
}

Contour Joined(std::initializer_list<Contour> lines) {
    Contour joined;
    for (const Contour& line : lines) joined.insert(joined.end(), line.begin(), line.end());
    return joined;
}

}  // namespace Bodywork
