/*
 * Builds the small shapes that the mechanical models share, each about the origin or an axis first
 * and then turned with Along and moved with At where it has a place to go.
 */
#include "scenes/models/mechanical/fittings.h"

#include "scenes/models/mechanical/mechanical.h"

using namespace Shapes;
using namespace Palette;

namespace Mechanical {

Shape Spot(float radius, int sides) {
    Shape spot;
    for (const Vec2 point : Circle(radius, sides)) spot.AddVertex({point.x, 0, point.y}, kUp);
    // A fan from the first corner; fewer than three sides give no triangles.
    for (int corner = 2; corner < sides; ++corner) spot.AddTriangle(0, corner - 1, corner);
    return spot;
}

Shape Spindle(const Contour& profile, int sides) { return Lathe(profile, sides).Along(kForward); }

Shape Bush(Vec3 centre, Vec3 axis, float radius, float width) {
    const Shape bush = Cylinder(radius, width, 8).With(kBlack) + Cylinder(radius * 0.5f, width * 1.2f, 5).With(kSteel);
    return bush.Along(axis).At(centre);
}

Shape Spanning(const Shape& upright, Vec3 from, Vec3 to) { return upright.Along(DirectionOf(to - from)).At(from); }

Shape HexBolt() {
    constexpr Surface kZinc{Colour::Hex(0xf2f2f0), 0.6f, 0.35f, 0.2f, 0};
    Contour shank{{0.004f, -0.042f}};
    // Radii alternate to form the thread, from y = -0.04 up to -0.001, just under the head.
    for (int ridge = 0; ridge < 14; ++ridge) shank.emplace_back(ridge % 2 ? 0.0052f : 0.007f, -0.04f + ridge * 0.003f);
    const Shape head = Lathe({{0.0145f, 0.002f}, {0.0145f, 0.0105f}, {0.012f, 0.013f}}, 6);
    return (head + Cylinder(0.017f, 0.003f, 14).At({0, 0.0015f, 0})).With(kZinc) +
           Lathe(shank, 8).With(kZinc.Shaded(0.8f));
}

Shape BoltHole() {
    // The two heights keep the hole above its washer.
    return Spot(0.014f).With(kSteel.Masked()).At({0, 0.0012f, 0}) + Spot(0.008f, 6).With(kCavity).At({0, 0.002f, 0});
}

}  // namespace Mechanical
