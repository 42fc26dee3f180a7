#pragma once

#include <vector>

#include "platform/scene.h"

struct Bezier {
    /// The point of a cubic curve at `t`, which is kept within 0..1.
    static Vec3 GetPoint(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t);
};

/// Marks the four control points of a curve, for authoring. It does nothing while the game runs.
class BezierShow : public Component {
public:
    Ref<Object> p0, p1, p2, p3;

    /// The 21 points through which the curve is sketched.
    std::vector<Vec3> Sketch() const;
};
