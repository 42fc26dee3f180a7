/*
 * Remembers a colour number per part variant and turns such numbers into materials.
 */
#include "assembly/paint_system.h"

#include <fmt/format.h>

namespace {

// Kind 3 in version 1 gives "3_1"; the separator keeps 1 and 11 apart from 11 and 1.
std::string KeyOf(int detailID, int version) { return fmt::format("{}_{}", detailID, version); }

}  // namespace

MaterialPtr PaintSystem::GetPaintMaterial(int id) const {
    const std::array paints{&redM, &greenM, &blueM, &orangeM, &yellowM, &pinkM, &blackM, &whiteM};
    return id >= 1 && id <= std::ssize(paints) ? *paints[id - 1] : nullptr;
}

void PaintSystem::AddDataColor(int detailID, int version, int colorID) {
    currentColorDictionary[KeyOf(detailID, version)] = colorID;
}

int PaintSystem::GetColorIDFromDatabase(int detailID, int version) {
    // The subscript inserts a 0 for an unknown variant, so this lookup can't be const.
    return currentColorDictionary[KeyOf(detailID, version)];
}

MaterialPtr PaintSystem::GetColorFromDatabase(int detailID, int version) {
    return GetPaintMaterial(GetColorIDFromDatabase(detailID, version));
}
