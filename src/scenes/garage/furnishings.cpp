/*
 * Models the garage's fixed furnishings and wall decorations from simple solids and sets them at
 * the spots of the floor plan. The shape functions work in a frame of their own, and the adding
 * functions turn and place the results through the Premises they are given. Furnish drives it all
 * and merges twice, so that the indoor things and the clutter in the yard get different draw
 * distances. The posters' pictures are separate objects, because each has a texture rendered for
 * it.
 */
#include "scenes/garage/furnishings.h"

#include "scenes/buildings/architecture.h"
#include "scenes/buildings/props.h"
#include "scenes/garage/floor_plan.h"
#include "scenes/models/mechanical/mechanical.h"

using namespace FloorPlan;
using namespace Palette;
using namespace Props;
using namespace Shapes;

namespace {

constexpr Surface kSignTeal = Matt(0x2c535b);

// Tools for the pegboard: each hangs from its origin.

Shape Hammer() {
    // The origin is in the middle of the head, and the handle hangs 0.34 below it.
    return Box({0.03f, 0.34f, 0.02f}).At({0, -0.17f, 0}).With(kWood) + Box({0.14f, 0.045f, 0.035f}).With(kDarkSteel);
}

Shape Screwdriver(const Surface& grip) {
    return Cylinder(0.016f, 0.11f, 6).At({0, -0.055f, 0}).With(grip) +
           Box({0.008f, 0.16f, 0.008f}).At({0, -0.19f, 0}).With(kSteel);
}

Shape Saw() {
    // The blade starts at y = -0.1 and the handle reaches down to -0.12, so the thicker handle
    // covers the joint.
    return Extrude({{-0.06f, -0.1f}, {0.06f, -0.1f}, {0.06f, -0.56f}, {0.01f, -0.56f}}, 0.004f).With(kSteel) +
           Extrude(Rounded({{-0.06f, -0.12f}, {0.06f, -0.12f}, {0.05f, 0}, {-0.04f, 0.02f}}, 0.025f, 2), 0.025f)
               .With(kRed);
}

Shape Pliers() {
    // One half runs from the left jaw to the right grip. Its mirror image crosses it at about y =
    // -0.05, which makes the pivot.
    return (Beam({-0.012f, 0, 0}, {0.008f, -0.08f, 0}, {0.016f, 0.012f}).With(kDarkSteel) +
            Beam({0.008f, -0.08f, 0}, {0.035f, -0.22f, 0}, {0.018f, 0.016f}).With(kYellow))
        .Paired();
}

Shape Pegboard() {
    Shape tools =
        Saw().At({1.05f, 0.38f, 0}) + Hammer().At({0.78f, 0.36f, 0}) + Hammer().Scaled(0.8f).At({0.6f, 0.36f, 0});
    // Both colours form one even row: red at 0.36, 0.28 and 0.2, then blue at 0.12, 0.04 and
    // -0.04. The boxes below carry on in the same way in steps of 0.24.
    tools += Screwdriver(kRed).At({0.36f, 0.38f, 0}).Repeated(3, {-0.08f, 0, 0}) +
             Screwdriver(kBlue).At({0.12f, 0.38f, 0}).Repeated(3, {-0.08f, 0, 0});
    tools += Pliers().At({-0.26f, 0.38f, 0}).Repeated(3, {-0.15f, 0, 0});
    // Three rings, each shifted a little down, sideways and forward, look like one loose coil.
    tools += Torus(0.17f, 0.014f, 14, 4)
                 .Along(kForward)
                 .At({-0.98f, 0.18f, 0})
                 .Repeated(3, {0.012f, -0.02f, 0.012f})
                 .With(kOrange);
    tools += OpenBox({0.2f, 0.11f, 0.13f}, kYellow).At({0.6f, -0.36f, 0.05f}).Repeated(3, {-0.24f, 0, 0}) +
             OpenBox({0.2f, 0.11f, 0.13f}, kBlue).At({-0.12f, -0.36f, 0.05f}).Repeated(3, {-0.24f, 0, 0});
    // The first hole, at the lower left corner of the grid. It lies 2 mm before the board's face
    // at z = 0.02, so that the two surfaces do not fight for the same depth.
    const Shape holes = Sheet({0.012f, 0.012f}).Turned({0, 180, 0}).At({-1.2f, -0.45f, 0.022f}).With(kDarkWood);
    // The grid of 17 by 7 holes runs from -1.2 to 1.2 across and from -0.45 to 0.45 up, centred on
    // the board.
    return Box({2.66f, 1.16f, 0.03f}).With(kDarkWood) + Box({2.58f, 1.08f, 0.04f}).With(Matt(0xc9a877)) +
           holes.Repeated(17, {0.15f, 0, 0}).Repeated(7, {0, 0.15f, 0}) + tools.At({0, 0, 0.04f});
}

Shape Vice() {
    return Standing({0.14f, 0.07f, 0.2f}, kBlue, 0.015f) +
           Standing({0.16f, 0.07f, 0.05f}, kBlue, 0.01f).At({0, 0.07f, 0}).Repeated(2, {0, 0, 0.09f}) +
           (Rod({0, 0.05f, 0}, {0, 0.05f, 0.19f}, 0.012f, 6) +
            Rod({-0.05f, -0.04f, 0.18f}, {0.04f, 0.12f, 0.18f}, 0.007f, 6))
               .With(kChrome);
}

void AddPaintBench(Premises& garage) {
    garage.Add(Table({2.9f, kBenchHeight, 0.76f}, kWood, kDarkSteel), kPaintBench);
    garage.Add(Drawers({0.7f, 0.76f, 0.6f}, kGrey).At({0.9f, 0, 0}) + Vice().At({-1.28f, kBenchHeight, 0.26f}),
               kPaintBench);
    garage.Add(Tin(0.14f, 0.32f, kTeal).At({0.1f, 0, 0.05f}) + Carton({0.55f, 0.4f, 0.45f}).At({-0.7f, 0, 0}),
               kPaintBench);
    // The bench's spot is 0.4 from the wall and the board is 0.04 thick, so at z = -0.38 its back
    // just touches the wall. Its lower edge is at 1.1, 0.2 above the bench top.
    garage.Add(Pegboard().At({0, 1.68f, -0.38f}), kPaintBench);
    garage.Signboard("PAINT", kPaintBench.Offset({0, 2.5f, -0.4f}), {1.2f, 0.28f}, kSignTeal, kCream.colour);
}

Shape ToolTrolley() {
    constexpr float kCastor = 0.1f;
    const Shape castor = Cylinder(kCastor / 2, 0.04f, 8).Along(kRight).At({0.38f, kCastor / 2, 0.2f}).With(kRubber);
    const Path handle{{0.45f, 0.78f, -0.18f}, {0.54f, 0.78f, -0.18f}, {0.54f, 0.78f, 0.18f}, {0.45f, 0.78f, 0.18f}};
    // The drawers fill 0.1 to 0.89 and the rubber mat ends at exactly kBenchHeight, the height at
    // which BuildGarage sets down the tool case. Change the heights together.
    return Drawers({0.92f, kBenchHeight - kCastor - 0.01f, 0.54f}, kRed).At({0, kCastor, 0}) +
           Standing({0.9f, 0.012f, 0.52f}, kRubber).At({0, kBenchHeight - 0.012f, 0}) +
           castor.Paired().Paired(kForward) + Tube(Bent(handle, 0.04f, 2), 0.012f, 6).With(kChrome);
}

Shape Telephone() {
    return ExtrudeSide({{-0.1f, 0}, {0.12f, 0}, {0.12f, 0.03f}, {-0.02f, 0.11f}, {-0.1f, 0.11f}}, 0.19f, 0.012f)
               .With(kRed) +
           Cylinder(0.05f, 0.014f, 10).Along({0, 1, 0.57f}).At({0, 0.074f, 0.052f}).With(kCream) +
           (Rod({-0.1f, 0.15f, -0.05f}, {0.1f, 0.15f, -0.05f}, 0.018f) +
            Cone(0.04f, 0.025f, 0.06f, 8).At({0.115f, 0.13f, -0.05f}).Paired())
               .With(kRed);
}

void AddOrderDesk(Premises& garage) {
    constexpr float kHeight = 0.78f;
    garage.Add(Table({1.7f, kHeight, 0.76f}, kDarkWood, kDarkSteel), kDesk);
    // Half of an open book: 0.2 wide and centred at x = 0.1, it meets its mirror image at the
    // spine.
    const Shape page = Standing({0.2f, 0.02f, 0.28f}, kWhitePlastic).Turned({0, 0, -5}).At({0.1f, 0.01f, 0});
    const Shape lamp = Cylinder(0.08f, 0.02f, 10) +
                       Tube({{0, 0, 0}, {0, 0.3f, -0.06f}, {0.1f, 0.44f, 0.06f}}, 0.01f, 5) +
                       Cone(0.1f, 0.03f, 0.11f, 10).At({0.12f, 0.41f, 0.09f});
    // The lamp's parts have no surface of their own until here, where the whole of it becomes
    // green.
    garage.Add(Telephone().Turned({0, -15, 0}).At({0.5f, 0, 0}) + page.Paired().At({0, 0, 0.12f}) +
                   lamp.With(kGreen).At({-0.62f, 0.01f, -0.15f}),
               kDesk.Offset(kHeight * kUp));
    garage.Add(Drawers({0.42f, 0.66f, 0.6f}, kGrey).At({-0.5f, 0, 0}), kDesk);
    garage.Signboard("ORDER BY PHONE", kDesk.Offset({0, 1.85f, -0.4f}), {1.7f, 0.3f}, kSignTeal, kCream.colour);
}

Shape Fridge() {
    // The body begins at y = 0.05, overlapping the black plinth by 0.03. The grey seam at 1.15
    // divides the doors, with a handle below it at 0.95 and one above at 1.33.
    return BevelledBox({0.72f, 1.6f, 0.66f}, 0.08f, 2).At({0, 0.85f, 0}).With(kCream) +
           Standing({0.62f, 0.08f, 0.56f}, kBlack) + Box({0.66f, 0.012f, 0.02f}).At({0, 1.15f, 0.325f}).With(kGrey) +
           Box({0.03f, 0.2f, 0.05f}).At({0.25f, 0.95f, 0.35f}).Repeated(2, {0, 0.38f, 0}).With(kChrome);
}

Shape Compressor() {
    // Turned about the upright axis, then laid on its side below. Its radius of 0.21 at a height
    // of 0.31 leaves 0.1 of clearance, and the wheels of radius 0.1 reach the ground.
    const Shape tank =
        Lathe({{0, -0.48f}, {0.14f, -0.45f}, {0.21f, -0.34f}, {0.21f, 0.34f}, {0.14f, 0.45f}, {0, 0.48f}}, 12, 60);
    const Shape fins = Box({0.16f, 0.014f, 0.16f}).At({0.18f, 0.58f, 0}).Repeated(6, {0, 0.03f, 0});
    return tank.Along(kRight).At({0, 0.31f, 0}).With(kRed) + Standing({0.55f, 0.06f, 0.24f}, kBlack).At({0, 0.5f, 0}) +
           (fins + Box({0.1f, 0.2f, 0.1f}).At({0.18f, 0.65f, 0})).With(kAluminium) +
           Cylinder(0.09f, 0.26f, 10).Along(kRight).At({-0.12f, 0.65f, 0}).With(kBlack) +
           Cylinder(0.1f, 0.05f, 10).Along(kForward).At({0.28f, 0.1f, 0.22f}).Paired().Paired(kForward).With(kRubber);
}

Shape Extinguisher() {
    return Lathe({{0.075f, 0}, {0.075f, 0.38f}, {0.025f, 0.46f}}, 10, 60).With(kRed) +
           Cylinder(0.077f, 0.12f, 10).At({0, 0.24f, 0}).With(kWhite) +
           Box({0.13f, 0.06f, 0.035f}).At({0.02f, 0.49f, 0}).With(kBlack);
}

Shape WallClock() {
    // The white face ends at z = 0.03. The marks, the short hand and the long hand are each a
    // little further forward, so that none cuts into another.
    const Shape mark = Box({0.014f, 0.045f, 0.004f}).At({0, 0.24f, 0.032f});
    const Shape hands = Beam({0, 0, 0.036f}, {0.13f, 0.09f, 0.036f}, {0.004f, 0.022f}) +
                        Beam({0, 0, 0.04f}, {-0.19f, 0.11f, 0.04f}, {0.004f, 0.015f});
    return Cylinder(0.32f, 0.05f, 20).Along(kForward).With(kBlack) +
           Cylinder(0.285f, 0.06f, 20).Along(kForward).With(kWhitePlastic) +
           (mark.Around(kForward, 12) + hands).With(kBlack);
}

/// An advertisement with a picture of `subject`.
void AddPoster(Premises& garage, const Spot& spot, std::string_view slogan, const Shape& subject,
               const Surface& paper) {
    constexpr Vec2 kSize{1.05f, 1.4f};
    constexpr int kPixels = 160;
    // The frame is 0.06 larger than the paper, which is thicker and so stands 5 mm proud of it.
    // The picture and the lettering lie further out again.
    garage.Add(Box({kSize + 0.06f, 0.02f}).With(kWhitePlastic) + Box({kSize, 0.03f}).With(paper), spot);
    garage.Letter(slogan, spot.Offset({0, -0.53f, 0.025f}), {0.92f, 0.19f}, kCream.colour);
    // The background takes the paper's colour, so the edge of the square picture does not show on
    // the poster.
    const Texture picture =
        PictureOf(*subject.ToMesh(), {kPixels, kPixels}, {.yaw = 55, .pitch = 12, .background = paper.colour});
    // Being an object of its own, the picture is not covered by the distance given to Merge, and
    // needs its own.
    Show(garage.AddObject("Poster", spot.Offset({0, 0.14f, 0.02f}, 180)), Sheet({1, 1}).With(Matt(0xffffff)),
         NewMaterial({.name = "Poster", .texture = Finish(picture)}))
        .drawDistance = kIndoorDistance;
}

void DecorateWalls(Premises& garage) {
    // With the wall as the frame, x runs along it from the middle and z comes out into the room.
    const Spot south{{0, 0, kSouth}, kOnSouthWall};
    garage.Signboard("CAR WORKSHOP", south.Offset({0, 3.55f, 0}), {5.2f, 0.85f}, kSignTeal, kCream.colour);
    AddPoster(garage, south.Offset({3.9f, 3.55f, 0}), "GRIP", Mechanical::Wheel({}, Mechanical::Rim::FiveSpoke),
              Matt(0xd9772e));
    AddPoster(garage, south.Offset({-3.9f, 3.55f, 0}), "POWER", Mechanical::Turbine(2), Matt(0xb23a31));
    garage.Signboard("ENGINE", {{kWest + 0.96f, 2.17f, -2.3f}, kOnWestWall}, {1.1f, 0.22f}, kSignTeal, kCream.colour);
    garage.Signboard("BODY PANELS", {{kEast, 2.25f, -2.3f}, kOnEastWall}, {2, 0.3f}, kSignTeal, kCream.colour);
    garage.Signboard("DELIVERIES", {{kEast, 2.25f, 4.9f}, kOnEastWall}, {2, 0.3f}, kSignTeal, kCream.colour);
    garage.Add(WallClock(), {{-3.4f, 3.1f, kNorth - 0.03f}, kOnNorthWall});
    garage.AddSolid(Extinguisher(), {{-3, 0.95f, kNorth - 0.09f}, kOnNorthWall});
}

/// Outside, along the front wall.
void AddYardClutter(Premises& garage) {
    // No yaw is given, so +Z points away from the building and the z offsets are distances out
    // into the yard.
    const Spot wall{{0, 0, kNorth + 0.3f}};
    garage.AddSolid(TyreStack(5), wall.Offset({8.2f, 0, 0.5f}));
    garage.AddSolid(TyreStack(3), wall.Offset({7.45f, 0, 0.55f}));
    garage.AddSolid(OilDrum(kRed), wall.Offset({-8.3f, 0, 0.45f}));
    garage.AddSolid(OilDrum(kGreen), wall.Offset({-7.6f, 0, 0.5f}));
    garage.AddSolid(Pallet({1.2f, 0.8f}).Repeated(3, {0, kPalletHeight, 0}), wall.Offset({-5.9f, 0, 0.55f}));
}

}  // namespace

void Furnish(Premises& garage) {
    AddPaintBench(garage);
    AddOrderDesk(garage);
    garage.AddSolid(ToolTrolley(), kToolTrolley);
    // As high as the benches, because BuildGarage sets out the food at kBenchHeight.
    garage.Add(Table({1.8f, kBenchHeight, 0.8f}, Satin(0xe9e2cf), kDarkSteel), kFoodTable);
    garage.AddSolid(Fridge(), {{kWest + 0.6f, 0, kNorth - 0.4f}, kOnNorthWall});
    garage.AddSolid(Compressor(), {{kWest + 0.4f, 0, 2.45f}, kOnWestWall});
    garage.AddSolid(TyreStack(4), {{kEast - 0.45f, 0, 3.7f}});
    garage.AddSolid(OilDrum(kBlue), {{kEast - 0.42f, 0, 4.45f}});
    garage.AddSolid(OilDrum(kYellow), {{kEast - 0.4f, 0, 5.1f}});
    DecorateWalls(garage);
    // Has to come before the yard clutter is added, which is to be seen from twice as far, 90 m
    // instead of 45.
    garage.Merge("Furnishings", kIndoorDistance);
    AddYardClutter(garage);
    garage.Merge("Yard clutter", 2 * kIndoorDistance);
}
