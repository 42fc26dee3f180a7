#pragma once

// Bullet in double precision: a capsule is tested against ground a kilometre wide, and must rest to the bit.

#include <LinearMath/btTransform.h>

#include "platform/scene.h"

inline constexpr float kGravity = 9.81f;  ///< m/s²

inline btVector3 ToBullet(Vec3 vector) { return {vector.x, vector.y, vector.z}; }
inline btQuaternion ToBullet(const Quat& turn) { return btQuaternion(turn.x, turn.y, turn.z, turn.w).normalized(); }
inline Vec3 FromBullet(const btVector3& vector) { return Vec3(vector.x(), vector.y(), vector.z()); }
inline Quat FromBullet(const btQuaternion& turn) { return Quat(turn.w(), turn.x(), turn.y(), turn.z()); }

inline btTransform PoseOf(const Object& object) {
    return btTransform(ToBullet(object.Rotation()), ToBullet(object.Position()));
}
inline btTransform Shift(const btVector3& offset) { return btTransform(btMatrix3x3::getIdentity(), offset); }

inline Bounds Grown(const Bounds& bounds, float margin) { return {bounds.min - margin, bounds.max + margin}; }
inline bool Intersect(const Bounds& a, const Bounds& b) {
    return glm::all(glm::lessThanEqual(a.min, b.max)) && glm::all(glm::lessThanEqual(b.min, a.max));
}
/// The box around `bounds` once it has been moved by `pose`.
inline Bounds Moved(const Bounds& bounds, const btTransform& pose) {
    const Vec3 centre = FromBullet(pose * ToBullet(bounds.Centre()));
    const Vec3 half = FromBullet(pose.getBasis().absolute() * ToBullet(bounds.Size() / 2.f));
    return {centre - half, centre + half};
}
