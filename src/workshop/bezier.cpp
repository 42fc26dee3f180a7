/*
 * Evaluates a cubic curve from four control points and samples it at even steps of `t`.
 */
#include "workshop/bezier.h"

Vec3 Bezier::GetPoint(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    t = ClampShare(t);
    const float rest = 1 - t;
    // The weights add up to 1; at t = 0.5 they are 1/8, 3/8, 3/8 and 1/8.
    return rest * rest * rest * p0 + 3 * rest * rest * t * p1 + 3 * rest * t * t * p2 + t * t * t * p3;
}

std::vector<Vec3> BezierShow::Sketch() const {
    constexpr int kSegments = 20;
    std::vector<Vec3> points;
    for (int i = 0; i <= kSegments; ++i) {
        points.push_back(Bezier::GetPoint(p0->Position(), p1->Position(), p2->Position(), p3->Position(),
                                          static_cast<float>(i) / kSegments));
    }
    return points;
}
