#include "platform/physics/rays.h"

#include "platform/physics/simulation.h"
#include "platform/rendering/mesh_view.h"

namespace {

/// Where the ray meets the triangles that `object` shows, as a distance along it and a normal, both in the world.
std::optional<std::pair<float, Vec3>> MeetDrawn(const Object& object, const Ray& ray, float reach) {
    const MeshView& view = *object.Get<MeshView>();
    if (!view.IsEnabled() || !view.mesh) return std::nullopt;
    const Mat4 toLocal = glm::inverse(object.Matrix());
    // An affine map keeps the share of the way along the ray, so distances come out in the world's metres.
    const Ray local{Vec3(toLocal * Vec4(ray.origin, 1)), Vec3(toLocal * Vec4(ray.direction, 0))};
    auto met = view.mesh->FirstHit(local, reach);
    if (met) met->second = glm::normalize(Vec3(glm::transpose(toLocal) * Vec4(met->second, 0)));
    return met;
}

}  // namespace

std::optional<RayHit> CastRay(const Ray& ray, float reach, LayerSet layers) {
    return The<Simulation>().colliders.Cast(ray, reach, Colliders::Kinds::Both, [layers](const PlacedShape& shape) {
        return (layers & MaskOf(shape.collider->Owner().layer)) != 0;
    });
}

std::optional<RayHit> CastRayAtDrawn(const Ray& ray, float reach, LayerSet layers) {
    const auto crossed = The<Simulation>().colliders.Crossing(
        ray, reach, Colliders::Kinds::Both,
        [layers](const PlacedShape& shape) { return (layers & MaskOf(shape.collider->Owner().layer)) != 0; });
    std::optional<RayHit> nearest;
    Refs<const Object> searched;  // An object with several colliders shows one mesh.
    for (const auto& [enters, shape] : crossed) {
        // Nothing of it lies nearer than where the ray enters its bounds. A hull is not searched by: it is made of
        // some of the mesh's points, and may leave out some of what is drawn.
        if (nearest && enters >= nearest->distance) break;
        const Object& object = shape->collider->Owner();
        if (!object.Get<MeshView>()) {
            if (auto hit = Colliders::CastAt(*shape, ray, nearest ? nearest->distance : reach))
                nearest = std::move(hit);
            continue;
        }
        if (Contains(searched, &object)) continue;
        searched.emplace_back(&object);
        const auto met = MeetDrawn(object, ray, nearest ? nearest->distance : reach);
        if (!met) continue;
        nearest = RayHit{shape->collider, shape->collider->Owner(), ray.At(met->first), met->second, met->first};
    }
    return nearest;
}

std::optional<RayHit> CastRayAtSolids(const Ray& ray, float reach, const std::function<bool(const Collider&)>& counts) {
    return The<Simulation>().colliders.Cast(ray, reach, Colliders::Kinds::Solids, [&](const PlacedShape& shape) {
        return !shape.carried && counts(*shape.collider);
    });
}
