#pragma once

#include <vector>

#include "platform/rendering.h"

namespace Drawing {

/// A mesh that is shown in this frame.
struct Prop {
    const MeshView* view = nullptr;
    Bounds bounds;
    const Room* room = nullptr;  ///< One that it reaches into.
    bool indoors = false;        ///< Wholly within `room`.

    const Mat4& Matrix() const { return view->Owner().Matrix(); }
    /// Whether `camera` shows its layer and is near enough to make it out. Its direction is not considered.
    bool IsInSightOf(const Camera& camera) const;
};

/// What there is to draw in this frame, gathered once for all cameras.
struct Stage {
    Stage();

    Lighting lighting;
    std::vector<Prop> props;
};

/// 0 from within.
float DistanceTo(const Bounds& bounds, Vec3 point);

/// Whether a pose turns triangles inside out.
inline bool Mirrors(const Mat4& matrix) { return glm::determinant(glm::mat3(matrix)) < 0; }

}  // namespace Drawing
