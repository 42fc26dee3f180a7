#pragma once

#include <functional>
#include <limits>
#include <optional>

#include "platform/physics/collider.h"

inline constexpr float kUnlimitedReach = std::numeric_limits<float>::infinity();
/// Every layer but "Ignore Raycast".
inline constexpr LayerSet kRayLayers = kAllLayers & ~MaskOf(kIgnoreRaysLayer);

struct RayHit {
    Ref<Collider> collider;
    Ref<Object> object;  ///< The collider's own object, not its body's.
    Vec3 point = kZero, normal = kUp;
    float distance = 0;
};

/// The nearest collider within `reach` whose object is on one of `layers`, as things stand at this very moment.
/// Triggers are hit too; a collider that the ray starts inside is not.
std::optional<RayHit> CastRay(const Ray& ray, float reach = kUnlimitedReach, LayerSet layers = kRayLayers);

/// The same, as far as what is drawn goes: a collider whose object shows a mesh counts only where the ray meets the
/// mesh's triangles, which its hull or box may reach beyond or fall short of, and not at all while the mesh is hidden.
/// Costs a search of the triangles of each such collider whose bounds the ray enters before the nearest hit.
std::optional<RayHit> CastRayAtDrawn(const Ray& ray, float reach = kUnlimitedReach, LayerSet layers = kRayLayers);

/// The same among the solid colliders, on any layer, that `counts` accepts. Walkers and what they carry never count.
std::optional<RayHit> CastRayAtSolids(const Ray& ray, float reach, const std::function<bool(const Collider&)>& counts);
