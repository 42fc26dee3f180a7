/*
 * Sets out copies of bought parts in climbing diagonal rows and hands each to the assembly order.
 */
#include "workshop/spawner.h"

#include "assembly/assembly_car_order.h"
#include "assembly/data_version_detail.h"

namespace {

constexpr int kPlacesInARow = 8;
constexpr float kPlaceSpacing = 0.5f, kRowSpacing = 1;  // m

}  // namespace

void Spawner::Spawn(int index, int version, Object* parent) {
    center = Owner().Position();
    if (Object* variant = dataVersion->Find(index, version)) {
        const float along = spawnerID * kPlaceSpacing;
        // `along` serves both X and Z, so place 3 lies 1.5 m out on each.
        Object& copy = variant->Clone(parent, center + Vec3(along, height, along), variant->Rotation());
        copy.SetSwitchedOn(true);
        AssemblyCarOrder::Instance()->ReturnInteractDetail(*copy.Get<DetailData>());
    }
    // After place 7 the count returns to 0 and the next row starts higher.
    if (++spawnerID == kPlacesInARow) {
        spawnerID = 0;
        height += kRowSpacing;
    }
}
