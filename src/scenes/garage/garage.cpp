/*
 * Puts the whole garage together and hands back the parts that the rest of the game needs. The
 * building and its furnishings go through one Premises in coordinates measured from the lift,
 * while the loose things are built afterwards at spots converted to world coordinates. Shapes have
 * to be added before the Merge that is to take them in.
 */
#include "scenes/garage/garage.h"

#include "scenes/buildings/architecture.h"
#include "scenes/buildings/props.h"
#include "scenes/garage/floor_plan.h"
#include "scenes/garage/food.h"
#include "scenes/garage/fuel.h"
#include "scenes/garage/furnishings.h"
#include "scenes/garage/hall.h"
#include "scenes/garage/hand_tools.h"
#include "scenes/garage/storage.h"
#include "scenes/garage/two_post_lift.h"
#include "workshop/garage_door.h"
#include "workshop/shop_trigger.h"
#include "workshop/spawner.h"

using namespace FloorPlan;

namespace {

constexpr Spot kSite{Site::kLift};
// Just above the floor, so that the markings do not flicker against it.
constexpr float kMarkingLevel = 0.003f;

// Turns both the position and the yaw of a floor plan spot, for builders that do not take the
// Premises.
Spot InWorld(const Spot& spot) { return kSite.Offset(spot.position, spot.yaw); }

/// A mat before the desk.
void BuildOrderArea(Premises& garage) {
    constexpr Vec2 kMat{1.7f, 1.7f};
    const Vec3 middle = kDesk.Point({0, 0, 1.3f});
    // The patch is 1.5 wide, just what the 0.1 border leaves free inside 1.7, so the two can share
    // a level without overlapping.
    garage.Add(Architecture::FloorPatch(kMat - 0.2f, kMarkingLevel, Palette::Matt(0x9c4033)).At(middle));
    garage.Add(Architecture::FloorBorder(kMat, 0.1f, kMarkingLevel, Palette::Matt(0xe2cf9f)).At(middle));
    garage.AddArea("Order area", middle, {kMat.x, 2, kMat.y}).Add<ShopTrigger>();
}

Spawner& BuildSpawnPoint(Premises& garage, const Car& car) {
    constexpr float kSide = 4;
    // Puts the spawn point 0.25 inside the south-west corner of the square, which leaves the rest
    // for the places that follow to the north-east.
    const Vec3 middle = kSpawnPoint + Vec3(kSide / 2 - 0.25f, 0, kSide / 2 - 0.25f);
    garage.Add(Architecture::FloorBorder(Vec2(kSide), 0.06f, kMarkingLevel, Palette::Matt(0xe9e6dc)).At(middle));
    Spawner& spawner = garage.AddObject("Spawn point", {kSpawnPoint}).Add<Spawner>();
    spawner.dataVersion = car.catalogue;
    spawner.height = 0.7f;
    return spawner;
}

/// Above a low crate, which keeps what is bought from rolling away.
Object& BuildFoodDelivery(Premises& garage) {
    constexpr Vec3 kCrate{0.8f, 0.2f, 0.7f};
    constexpr float kSide = 0.04f;
    const Spot spot = kFoodTable.Offset({-1.45f, 0, 0});
    const Surface& wood = Palette::kWood;
    for (const float side : {-0.5f, 0.5f}) {
        garage.AddSolid(Props::Standing({kSide, kCrate.y, kCrate.z}, wood).At({side * kCrate.x, 0, 0}), spot);
        // Longer by one thickness to close the corners, and 0.01 lower so that the top faces do
        // not coincide where the boards cross.
        garage.AddSolid(Props::Standing({kCrate.x + kSide, kCrate.y - 0.01f, kSide}, wood).At({0, 0, side * kCrate.z}),
                        spot);
    }
    garage.Add(Architecture::FloorPatch({kCrate.x, kCrate.z}, kMarkingLevel, wood.Shaded(0.8f)), spot);
    garage.Signboard("GROCERIES", spot.Offset({0, 0.7f, -0.45f}), {0.8f, 0.18f}, Palette::kDarkWood,
                     Palette::kCream.colour);
    return garage.AddObject("Food delivery", spot.Offset({0, 0.5f, 0}));
}

}  // namespace

Garage BuildGarage(const Car& car) {
    Premises premises("Garage", kSite);
    Garage garage;
    BuildHall(premises);
    garage.door = BuildRollerDoor(premises);
    Object& liftArms = BuildTwoPostLift(premises, car);
    BuildStorage(premises, car.looseParts);
    premises.Merge("Lift and racks", kIndoorDistance);
    BuildOrderArea(premises);
    garage.spawner = BuildSpawnPoint(premises, car);
    garage.foodDelivery = BuildFoodDelivery(premises);
    // Furnish merges too, so the mat, the markings and the crate above are added before it.
    Furnish(premises);

    BuildToolCase(InWorld(kToolTrolley.Offset(kBenchHeight * kUp)));
    BuildSprayCans(InWorld(kPaintBench.Offset({0.15f, kBenchHeight, 0.15f})));
    BuildJack(InWorld(kJack));
    BuildCanister(InWorld(kCanister));
    garage.foodOnSale = BuildFoodOnSale();
    SetOutFood(garage.foodOnSale, InWorld(kFoodTable.Offset(kBenchHeight * kUp)));
    BuildPump();

    // Taken at the end, when the builders that add areas have run.
    garage.seeThrough = premises.areas;
    garage.seeThrough.push_back(liftArms);
    return garage;
}
