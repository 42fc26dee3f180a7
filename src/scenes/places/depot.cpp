// The depot and its four kinds of cargo.

#include "scenes/buildings/architecture.h"
#include "scenes/buildings/props.h"
#include "scenes/garage/takeable.h"
#include "scenes/places/places.h"
#include "scenes/site.h"
#include "services/constance.h"
#include "workshop/cargo.h"
#include "workshop/delivery_props.h"
#include "workshop/item_work.h"

using namespace Architecture;
using namespace Palette;
using namespace Props;
using namespace Shapes;

namespace {

constexpr Vec3 kWarehouse{18, 5.2f, 9};
constexpr Surface kCladding = Matt(0x5d7f9c), kTrim = Matt(0x27425e), kSafetyYellow = Matt(0xe9bb3a);

Shape Television() {
    return Standing({0.45f, 0.36f, 0.36f}, kDarkWood, 0.02f) +
           BevelledBox({0.3f, 0.26f, 0.05f}, 0.024f, 2).At({0.045f, 0.185f, 0.17f}).With(Enamel(0x6f8f94)) +
           Cylinder(0.022f, 0.03f, 8)
               .Along(kForward)
               .At({-0.165f, 0.2f, 0.185f})
               .Repeated(2, {0, 0.07f, 0})
               .With(kBrass) +
           Standing({0.07f, 0.008f, 0.01f}, kBlack).At({-0.165f, 0.06f, 0.18f}).Repeated(4, {0, 0.022f, 0});
}

Shape Strongbox() {
    // Three bars through the middle make six spokes. The wheel is built lying flat, and Along
    // stands it up against the door.
    const Shape wheel = Torus(0.06f, 0.009f, 12, 4) + Box({0.12f, 0.012f, 0.012f}).Around(kUp, 3);
    // The green panel shares its middle with the brass plate but is 6 mm deeper and 3 cm smaller
    // each way, so the brass shows as a 15 mm rim.
    return Standing({0.42f, 0.44f, 0.4f}, kGreen.Shaded(0.6f), 0.025f) +
           BevelledBox({0.34f, 0.36f, 0.02f}, 0.006f).At({0, 0.22f, 0.2f}).With(kBrass) +
           Box({0.31f, 0.33f, 0.026f}).At({0, 0.22f, 0.2f}).With(kGreen.Shaded(0.7f)) +
           wheel.Along(kForward).At({0, 0.22f, 0.225f}).With(kBrass);
}

/// A hidden template. Cargo is held tipped onto its back.
Object& NewCargo(const std::string& name, const Shape& shape, int minPaid, int maxPaid) {
    Object& cargo = NewTakeable(name, Constance::Tags::CARGOTAG, shape.Centred(), {}, 12);
    cargo.SetSwitchedOn(false);
    SetHoldPose(cargo, {0.5f, -0.42f, 1}, kZero);
    cargo.Add<Cargo>();
    ItemWork& item = cargo.Add<ItemWork>();
    item.minPaid = minPaid;
    item.maxPaid = maxPaid;
    return cargo;
}

void AddWarehouse(Premises& depot) {
    const Spot middle{{3, 0, -6.5f}}, front = middle.Offset({0, 0, kWarehouse.z / 2});
    depot.AddSolid(Standing(kWarehouse, kCladding), middle);
    depot.Add(Standing({kWarehouse.x + 0.1f, 0.7f, kWarehouse.z + 0.1f}, kConcrete), middle);
    // Strips at -9, -3, 3 and 9 divide the front into three 6 m bays. The doors at -6, 0 and 6
    // stand in their middles, so move both together.
    depot.Add(Standing({0.12f, kWarehouse.y, kWarehouse.z + 0.14f}, kTrim).At({-9, 0, 0}).Repeated(4, {6, 0, 0}),
              middle);
    // Depth comes before width, as the quarter turn swaps them: 9 by 18 m lands on the 18 by 9 m
    // walls.
    depot.Add(PitchedRoof({kWarehouse.z, kWarehouse.x}, 1.6f, kTrim, kCladding), middle.Offset(kWarehouse.y * kUp, 90));
    depot.AddSolid(ShutterDoor({3.8f, 3.4f}, Matt(0xd9dbd6)).At({-6, 0, 0.06f}).Repeated(3, {6, 0, 0}), front);
    depot.Signboard("DEPOT", front.Offset({0, 4.3f, 0.08f}), {4.6f, 1.05f}, kTrim, kSafetyYellow.colour);

    const Shape load =
        Pallet({1.2f, 1}) + Carton({0.55f, 0.5f, 0.9f}).At({0.29f, kPalletHeight, 0}).Repeated(2, {-0.58f, 0, 0});
    // The top carton's 0.63 is a plain number, while the two below it start at kPalletHeight and
    // are 0.5 m tall; a new pallet height has to be carried over here.
    depot.AddSolid(load + Carton({0.7f, 0.45f, 0.7f}).At({0, 0.63f, 0}), front.Offset({3, 0, 0.8f}));
    depot.AddSolid(Crate({1.3f, 1.1f, 1.1f}) + Crate(Vec3(0.8f)).At({0.1f, 1.1f, 0}), front.Offset({9.9f, 0, -0.8f}));
    depot.AddSolid(load, front.Offset({8.2f, 0, 1.4f}, 90));
    depot.AddSolid(OilDrum(kBlue).Repeated(2, {0.65f, 0, 0}), front.Offset({-3.3f, 0, 0.5f}));
}

/// The dispatcher's hut, with the job area before its hatch and the cargo's platform beside that.
void AddDispatch(Premises& depot) {
    // Each spot is measured from the one before, so moving the hut moves them all. The area starts
    // at z 3.15, 10 cm past the desk top's edge at 3.05.
    const Spot hut{{-9.5f, 0, 0}}, desk = hut.Offset({0, 0, 2.7f}), area = desk.Offset({0, 0, 1.35f});
    depot.AddSolid(Standing({4.4f, 2.8f, 3}, kPlaster), hut);
    // The 5.2 m roof is set 0.9 m forward, so it reaches z 3.5, over the desk, and only 0.2 m past
    // the hut's back.
    depot.Add(Standing({4.8f, 0.16f, 5.2f}, kTrim).At({0, 2.8f, 0.9f}), hut);
    depot.AddSolid(BlindWindow({1.3f, 1}, {2, 1}, kTrim).At({1.2f, 1.7f, 1.5f}).Paired(), hut);
    depot.Signboard("JOBS", hut.Offset({0, 3.4f, 3.3f}), {2.4f, 0.7f}, kTrim, kSafetyYellow.colour);
    depot.AddSolid(Standing({2, 0.95f, 0.6f}, kCladding) + Standing({2.15f, 0.05f, 0.7f}, kWood).At({0, 0.95f, 0}),
                   desk);
    // Stands at z 1.95, between the hut's wall at 1.5 and the desk top's back edge at 2.35.
    depot.AddSolid(Person(Matt(0xe5842f), kTrim), desk.Offset({0, 0, -0.75f}));
    // The painted border and the job area's trigger below are both 2.6 by 1.8 m; change them
    // together, or the marking no longer shows where the area is.
    depot.Add(FloorBorder({2.6f, 1.8f}, 0.12f, 0.02f, kSafetyYellow), area);

    const Spot platform = area.Offset({3.4f, 0, 0});
    depot.AddSolid(Pallet({2.8f, 1.1f}).Repeated(2, {0, kPalletHeight, 0}), platform);
    DeliveryProps& jobs = depot.AddArea("Job area", area.position, {2.6f, 2, 1.8f}).Add<DeliveryProps>();
    jobs.spawnObjects = depot.AddObject("Cargo place", platform.Offset({-0.75f, 1.1f, 0}));
    // An item pays about 87 on average, and a job about 260.
    jobs.itemBase = NewCargo("Parcel", Carton({0.44f, 0.34f, 0.4f}), 45, 66);
    jobs.itemMidlle = NewCargo("Crate", Crate(Vec3(0.44f)), 90, 131);
    jobs.itemFantasy = NewCargo("Television", Television(), 200, 301);
    jobs.itemVeryFantasy = NewCargo("Strongbox", Strongbox(), 700, 901);
}

}  // namespace

Refs<Object> BuildDepot() {
    Premises depot("Depot", {Site::kDepot.centre});
    AddWarehouse(depot);
    AddDispatch(depot);
    depot.Merge("Buildings");
    // Holds the job area alone, as AddWarehouse adds none.
    return depot.areas;
}
