/*
 * Turns a camera's pose and viewport into pixels, rays and clip matrices, and tests boxes against
 * its view. Spread feeds the projection, RayThrough and ToScreen alike, so picking matches the
 * picture. Nothing is cached, so results follow the pose and screen at once.
 */
#include "platform/rendering/camera.h"

#include <glm/gtc/matrix_transform.hpp>

Frustum Frustum::Of(const Mat4& worldToClip) {
    const Mat4 rows = glm::transpose(worldToClip);
    Frustum frustum;
    for (int side = 0; side < 6; ++side) {
        // Even sides are lower bounds, such as -w <= x, odd ones upper; dividing by the normal's
        // length makes the offsets metres.
        const Vec4 plane = side % 2 == 0 ? rows[3] + rows[side / 2] : rows[3] - rows[side / 2];
        frustum.planes[side] = plane / glm::length(Vec3(plane));
    }
    return frustum;
}

bool Frustum::Touches(const Bounds& bounds) const {
    if (bounds.IsEmpty()) return false;
    const Vec3 centre = bounds.Centre(), half = bounds.Size() / 2.f;
    return std::ranges::all_of(planes, [&](const Vec4& plane) {
        // The last term is the box's reach along the normal, so its innermost corner decides.
        return glm::dot(Vec3(plane), centre) + plane.w + glm::dot(glm::abs(Vec3(plane)), half) >= 0;
    });
}

Rect Camera::PixelRect() const {
    const Vec2 screen = ScreenSize();
    return {viewport.x * screen.x, viewport.y * screen.y, viewport.width * screen.x, viewport.height * screen.y};
}

Int2 Camera::PixelSize() const {
    const Rect rect = PixelRect();
    // At least one pixel each way, since Spread and RayThrough divide by it.
    return glm::max(Int2(std::lround(rect.width), std::lround(rect.height)), 1);
}

Vec2 Camera::Spread() const {
    const Vec2 size = PixelSize();
    return Vec2(size.x / size.y, 1) * std::tan(glm::radians(viewAngle) / 2);
}

Ray Camera::RayThrough(Vec2 screenPoint) const {
    const Vec2 offCentre = (screenPoint - PixelRect().Centre()) / Vec2(PixelSize()) * 2.f;
    // Left unnormalised: its depth of 1 puts the ray's start on the near plane, even off centre.
    const Vec3 metreAhead = Owner().Rotation() * Vec3(offCentre * Spread(), 1);
    return {Owner().Position() + metreAhead * nearLimit, glm::normalize(metreAhead)};
}

Vec3 Camera::ToScreen(Vec3 worldPoint) const {
    const Vec3 local = glm::inverse(Owner().Rotation()) * (worldPoint - Owner().Position());
    // Behind the camera the negative depth mirrors the point, so x and y mean little unless z is
    // positive.
    const Vec2 offCentre = local.z == 0 ? Vec2(0) : Vec2(local) / (Spread() * local.z);
    return {PixelRect().Centre() + offCentre * Vec2(PixelSize()) / 2.f, local.z};
}

Mat4 Camera::WorldToClip() const { return glm::translate(EyeToClip(), -Owner().Position()); }

Mat4 Camera::EyeToClip() const {
    const Vec2 half = Spread() * nearLimit;
    const Mat4 projection = glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearLimit, farLimit);
    return projection * glm::mat4_cast(glm::inverse(Owner().Rotation()));
}

Camera* MainCamera() {
    for (const Ref<Camera>& camera : Camera::Running()) {
        if (camera->main) return camera;
    }
    return nullptr;
}
