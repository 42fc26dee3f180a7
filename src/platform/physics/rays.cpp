#include "platform/physics/rays.h"

#include "platform/physics/simulation.h"

std::optional<RayHit> CastRay(const Ray& ray, float reach, LayerMask layers) {
    return The<Simulation>().colliders.Cast(ray, reach, Colliders::Kinds::Both, [layers](const PlacedShape& shape) {
        return (layers & MaskOf(shape.collider->Owner().layer)) != 0;
    });
}

std::optional<RayHit> CastRayAtSolids(const Ray& ray, float reach, const std::function<bool(const Collider&)>& counts) {
    return The<Simulation>().colliders.Cast(ray, reach, Colliders::Kinds::Solids, [&](const PlacedShape& shape) {
        return !shape.carried && counts(*shape.collider);
    });
}
