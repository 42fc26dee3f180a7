// The three places that take cargo. Each is modelled with its road to +Z.

#include "scenes/buildings/architecture.h"
#include "scenes/buildings/props.h"
#include "scenes/places/places.h"
#include "scenes/site.h"
#include "workshop/work_event_trigger.h"

using namespace Architecture;
using namespace Palette;
using namespace Props;
using namespace Shapes;

namespace {

constexpr Surface kWhiteTrim = Matt(0xf0ece0), kZoneYellow = Matt(0xe9bb3a);

/// Large enough to drive the trailer into.
void AddZone(Premises& place) {
    // The border, the cones and the trigger all follow this size. The stripes have lengths of
    // their own and need changing by hand.
    constexpr Vec2 kZone{9, 6};
    constexpr float kLevel = 0.025f;
    // Half the zone's 6 m depth puts its near edge at z 1.5, clear of the person at 0.4 and the
    // signpost at 1.1.
    const Spot middle{{0, 0, 4.5f}};
    const Shape stripe =
        ExtrudePlan({{-0.9f, -2.7f}, {-0.6f, -2.7f}, {0.9f, 2.7f}, {0.6f, 2.7f}}, 0.01f).With(kZoneYellow);
    place.Add(FloorBorder(kZone, 0.2f, kLevel, kZoneYellow) + stripe.At({-3.2f, kLevel, 0}).Repeated(5, {1.6f, 0, 0}),
              middle);
    // The cones keep the walker off, and a car that runs into them passes.
    for (const float side : {-1.f, 1.f}) {
        const Spot cone = middle.Offset({side * (kZone.x / 2 + 0.3f), 0, -kZone.y / 2 - 0.3f});
        place.Add(TrafficCone(), cone);
        place.AddFence(TrafficCone().Extent(), cone);
    }
    const Spot post = middle.Offset({0, 0, -kZone.y / 2 - 0.4f});
    constexpr Vec2 kSign{2.2f, 0.5f};
    place.AddSolid(Standing({0.1f, 1.9f, 0.1f}, kDarkSteel), post);
    place.Signboard("UNLOAD HERE", post.Offset({0, 1.7f, 0.05f}), kSign, kZoneYellow, kBlack.colour);
    // The board reaches out from its post at the height of a head.
    place.AddFence({{-kSign.x / 2 - 0.05f, 0, -0.05f}, {kSign.x / 2 + 0.05f, 2, 0.15f}}, post);
    place.AddArea("Delivery zone", middle.position, {kZone.x, 3, kZone.y}).Add<WorkEventTrigger>();
}

Shape ParasolTable() {
    return Cylinder(0.55f, 0.05f, 12).At({0, 0.75f, 0}).With(kWhite) +
           Cylinder(0.03f, 2.2f, 6).At({0, 1.1f, 0}).With(kSteel) +
           (Cylinder(0.18f, 0.06f, 8).At({0, 0.46f, 0}).With(kRed) +
            Cylinder(0.03f, 0.45f, 6).At({0, 0.22f, 0}).With(kSteel))
               .At({0.85f, 0, 0})
               .Around(kUp, 3);
}

void AddDiner(Premises& diner) {
    constexpr Vec2 kPlan{15, 7};
    const Spot middle{{0, 0, -7}}, front = middle.Offset({0, 0, kPlan.y / 2});
    // A level band from `bottom` to `top` that stands `outset` out of the wall. The corner radius
    // grows with it, so the band keeps the same distance around the bends: 0.5 m gives 16 by 8 m
    // with a radius of 1.9.
    const auto course = [&](float bottom, float top, float outset, const Surface& surface) {
        const Contour plan = RoundedRectangle(kPlan + 2 * outset, 1.4f + outset, 5);
        return ExtrudePlan(plan, top - bottom).At({0, (bottom + top) / 2, 0}).With(surface);
    };
    diner.AddSolid(course(0, 3.4f, 0, Satin(0xf0e6cd)) + course(0, 1, 0.05f, kTeal) + course(1, 1.12f, 0.09f, kChrome),
                   middle);
    diner.Add(course(3.2f, 3.7f, 0.5f, kRed) + course(3.38f, 3.5f, 0.55f, kChrome), middle);
    // The sills and the door's step stand out of the wall at the height of the body.
    diner.AddSolid(
        BlindWindow({2.2f, 1.5f}, {2, 1}, kAluminium).At({2.3f, 2.05f, 0}).Repeated(2, {2.5f, 0, 0}).Paired(), front);
    diner.AddSolid(BlindWindow({1.6f, 2.5f}, {2, 2}, kRed).At({0, 1.32f, 0.1f}), front);
    diner.Signboard("DINER", front.Offset({0, 4.6f, -0.3f}), {5.5f, 1.5f}, kTeal, kCream.colour);
    for (const float x : {-9.f, 9.f}) {
        diner.AddSolid(ParasolTable(), {{x, 0, -0.5f}});
        diner.Add(Cone(1.5f, 0, 0.5f, 8).At({x, 2.35f, -0.5f}).With(Matt(0xc8322b)).Faceted());
    }
    diner.AddSolid(Person(kWhiteTrim, Matt(0x2a8c93)), {{2.4f, 0, 0.4f}});
}

void AddFarm(Premises& farm) {
    constexpr Vec3 kBarn{10, 4.4f, 9};
    constexpr Surface kBarnRed = Matt(0xa23b2e), kStraw = Matt(0xd8b95c);
    const Spot barn{{-1, 0, -7}}, front = barn.Offset({0, 0, kBarn.z / 2});
    farm.AddSolid(Standing(kBarn, kBarnRed), barn);
    // One corner post, mirrored left to right and then front to back, makes four. At 4.9 and 4.4
    // with 0.15 on each side, they stand 5 cm out of the barn's walls.
    farm.Add(PitchedRoof({kBarn.x, kBarn.z}, 3.4f, Matt(0x555a5e), kBarnRed).At(kBarn.y * kUp) +
                 Standing({0.3f, kBarn.y, 0.3f}, kWhiteTrim).At({4.9f, 0, 4.4f}).Paired().Paired(kForward),
             barn);
    const Shape cross = Beam({-0.95f, -1.55f, 0}, {0.95f, 1.55f, 0}, {0.08f, 0.16f}).Paired().With(kWhiteTrim);
    // A window frame of 0.7 by 1.1 m is stretched to about 2.03 by 3.25 m, to edge the 2 by 3.2 m
    // leaf.
    const Shape leaf = Box({2, 3.2f, 0.06f}).With(kBarnRed.Shaded(0.8f)) +
                       WindowFrame({0.7f, 1.1f}, {1, 1}, kWhiteTrim).Scaled({2.9f, 2.95f, 1.2f}) + cross;
    farm.AddSolid(leaf.At({1.02f, 1.62f, 0.05f}).Paired(), front);
    farm.AddSolid(BlindWindow({1, 1}, {2, 2}, kWhiteTrim).At({3.5f, 2, 0}).Paired(), front);
    farm.Add(BlindWindow({1.1f, 1.1f}, {2, 2}, kWhiteTrim).At({0, 6, 0}), front);
    farm.Signboard("FARM", front.Offset({0, 4.3f, 0}), {3.8f, 1.1f}, kWhiteTrim, kBarnRed.colour);

    const Shape dome = Lathe({{2.2f, 9}, {1.9f, 10}, {1.1f, 10.7f}, {0, 11}}, 16, 60).With(kAluminium);
    farm.AddSolid(Cylinder(2.1f, 9, 16).At({0, 4.5f, 0}).With(kConcrete.Shaded(1.15f)) + dome +
                      Cylinder(2.15f, 0.12f, 16).At({0, 1.5f, 0}).Repeated(5, {0, 1.5f, 0}).With(kDarkSteel),
                  {{7.2f, 0, -8}});
    const Shape bale = Cylinder(0.7f, 1.2f, 12, 0.08f).Along(kForward).At({0, 0.7f, 0}).With(kStraw);
    // The upper two lie in the hollows: half a step across and 1.2 m up, bales 1.4 m thick just
    // touch.
    farm.AddSolid(bale.Repeated(3, {1.45f, 0, 0}) + bale.At({0.72f, 1.2f, 0}).Repeated(2, {1.45f, 0, 0}),
                  {{-11, 0, -3}});
    farm.AddSolid(Person(Matt(0xb23a31), Matt(0x3a5a8c)), {{2.4f, 0, 0.4f}});
}

// Each row up has one log fewer: three rows hold 4, 3 and 2. With no rows the shape is empty.
Shape LogPile(int rows) {
    constexpr float kRadius = 0.3f, kLength = 4.5f;
    // The pale core is thinner but 4 cm longer, so it shows only at the cut ends, standing out 2
    // cm at each.
    const Shape log = (Cylinder(kRadius, kLength, 8).With(kDarkWood) +
                       Cylinder(kRadius * 0.86f, kLength + 0.04f, 8).With(Matt(0xe0bd83)))
                          .Along(kForward);
    Shape pile;
    for (int row = 0; row < rows; ++row) {
        const auto level = static_cast<float>(row);
        // One radius across and 1.72 radii up lays a row in the grooves of the one below. Logs
        // that just touch would need the root of 3, about 1.73, so these sink in slightly and
        // leave no gap.
        pile += log.At({kRadius * level, kRadius * (1 + 1.72f * level), 0.15f * static_cast<float>(row % 2)})
                    .Repeated(rows + 1 - row, {2 * kRadius, 0, 0});
    }
    return pile;
}

void AddSawmill(Premises& mill) {
    constexpr Surface kBoards = Matt(0x8d6642), kRoof = Matt(0x3f6248);
    const Spot shed{{0, 0, -7.5f}};
    mill.AddSolid(
        Standing({5, 4, 8}, kBoards) + Standing({5.06f, 0.04f, 8.06f}, kBoards.Shaded(0.7f)).Repeated(10, {0, 0.4f, 0}),
        shed.Offset({4.5f, 0, 0}));
    // At 4.04 the windows sit just clear of the dark slats, whose face is at 4.03.
    mill.AddSolid(BlindWindow({1.4f, 1.2f}, {2, 2}, kWhiteTrim).At({3.4f, 2, 4.04f}).Repeated(2, {2.2f, 0, 0}), shed);
    mill.AddSolid(Standing({9, 4, 0.2f}, kBoards), shed.Offset({-2.5f, 0, -3.9f}));
    // The cabin covers x 2 to 7 and the back wall -7 to 2; these posts stand along the open front,
    // under the 14 m roof.
    for (const float x : {-6.8f, -2.4f}) mill.AddSolid(Standing({0.3f, 4, 0.3f}, kDarkWood), shed.Offset({x, 0, 3.8f}));
    mill.Add(PitchedRoof({8, 14}, 2, kRoof, kBoards), shed.Offset({0, 4, 0}, 90));
    mill.Signboard("SAWMILL", shed.Offset({0, 4.7f, 4.5f}), {5.5f, 1.15f}, kDarkWood, kCream.colour);

    const Spot bench = shed.Offset({-2.6f, 0, 1.5f});
    mill.Add(Table({7, 0.9f, 1.1f}, kDarkSteel, kGreen), bench);
    // The log lies on the 0.9 m bench, being 1.2 m up with a radius of 0.3. Its end at x -0.2 just
    // meets the blade, which reaches from 0.6 back to -0.25.
    mill.Add(Extrude(Cog(0.75f, 0.85f, 22), 0.03f).At({0.6f, 1, 0}).With(kAluminium) +
                 Cylinder(0.3f, 3, 10).Along(kRight).At({-1.7f, 1.2f, 0}).With(kDarkWood),
             bench);
    mill.AddSolid(LogPile(3), {{-11.5f, 0, -5}});
    const Shape layer = Standing({0.3f, 0.08f, 3.6f}, Matt(0xe0bd83)).At({0, 0.06f, 0}).Repeated(5, {0.36f, 0, 0}) +
                        Standing({1.8f, 0.06f, 0.1f}, kDarkWood).At({0.72f, 0, 1.3f}).Paired(kForward);
    // The step of 0.14 m is the 0.06 m batten plus the 0.08 m board, so each layer rests on the
    // one below.
    mill.AddSolid(layer.Repeated(7, {0, 0.14f, 0}), {{9, 0, -4}});
    mill.AddSolid(Person(Matt(0xd9772e), kRoof), {{2.4f, 0, 0.4f}});
}

}  // namespace

Refs<Object> BuildDeliveryPlaces() {
    // The index ties builder, bearing, plot and name together, so the lists must keep one order.
    // The bearing turns a place's +Z to its road: RingRoad passes plot 1, the farm, on its +X
    // side, hence 90.
    constexpr std::array kBuilders{AddDiner, AddFarm, AddSawmill};
    constexpr std::array kBearingsOfTheRoad{0.f, 90.f, 180.f};
    Refs<Object> zones;
    for (std::size_t i = 0; i < kBuilders.size(); ++i) {
        Premises place(Site::kDeliveryNames[i], {Site::kDeliveryPlots[i].centre, kBearingsOfTheRoad[i]});
        kBuilders[i](place);
        AddZone(place);
        place.Merge("Buildings");
        // The three builders add no area, so the front one is the zone from AddZone. A builder
        // that added its own would take its place here.
        zones.push_back(place.areas.front());
    }
    return zones;
}
