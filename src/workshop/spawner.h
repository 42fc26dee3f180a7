#pragma once

#include <cstdint>

#include "platform/scene.h"

class DataVersionDetail;

/// Where bought parts appear: eight to a diagonal row, each row a metre above the last.
class Spawner : public Component {
public:
    Ref<DataVersionDetail> dataVersion;
    float height = 0;  ///< m; of the present row above this object.
    float range = 0;

    Vec3 center = kZero;
    std::uint8_t spawnerID = 0;  ///< The next place in the row.

    /// Makes and registers a loose copy of the variant, if the catalogue has it. The place is used up either way.
    void Spawn(int index, int version, Object* parent);
};
