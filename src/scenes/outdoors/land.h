#pragma once

// The lie of the land. Places on it are given as (x, z).

#include <span>
#include <vector>

#include "scenes/modelling/palette.h"
#include "scenes/outdoors/outdoors.h"
#include "scenes/site.h"

namespace Land {

/// Level grass lies this little below the paving.
inline constexpr float kLawn = Site::kGround - 0.02f;
inline constexpr float kWaterLevel = 19.55f;

/// Where the fence runs that nobody can pass.
inline constexpr Rect kFenced{kMapArea.x + 13, kMapArea.y + 13, kMapArea.width - 26, kMapArea.height - 26};

inline Vec2 PlaceOf(Vec3 point) { return {point.x, point.z}; }
/// Metres from a rectangle's edge: negative inside it.
float DistanceToEdge(Rect area, Vec2 place);
Rect AreaOf(const Site::Plot& plot);

/// The plots that are paved: all but the garage's.
std::span<const Site::Plot> PavedPlots();

/// A house in its garden, whose gate is on the road.
struct Homestead {
    static constexpr float kGardenRadius = 13;

    Vec2 place;
    float yaw = 0;  ///< Degrees; its door is on its +Z side.
};
std::span<const Homestead> Homesteads();

inline constexpr Rect kWheatField{-228, 62, 58, 62};

/// Metres to the nearest road, plot or garden: negative within one.
float Clearance(Vec2 place);
/// How thickly trees stand, 0..1.
float Woodedness(Vec2 place);

/// The ground's heights on a square grid over kMapArea.
class Terrain {
public:
    static constexpr float kCell = 6.5f;
    static constexpr Int2 kCells{kMapArea.width / kCell, kMapArea.height / kCell};

    static const Terrain& Get();

    Vec3 Point(Int2 corner) const;
    Vec3 Normal(Int2 corner) const;
    Colour Ground(Int2 corner) const { return corners_[IndexOf(corner)].colour; }
    /// On the triangles: each cell is cut from its least corner to its greatest.
    Vec3 PointAt(Vec2 place) const;

private:
    struct Corner {
        float height;
        Colour colour;
    };

    Terrain();
    static Vec2 PlaceAt(Int2 corner) { return Vec2(kMapArea.x, kMapArea.y) + Vec2(corner) * kCell; }
    static std::size_t IndexOf(Int2 corner);

    std::vector<Corner> corners_;
};

}  // namespace Land
