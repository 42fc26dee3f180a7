/*
 * Sets out the eight spray cans, each a takeable thing with a Spray on it, in one loop over the
 * paint names.
 */
#include "assembly/spray.h"
#include "scenes/garage/hand_tools.h"
#include "scenes/garage/takeable.h"
#include "services/constance.h"

using namespace Palette;
using namespace Shapes;

namespace {

// The index ties a name to its entry in Materials::kPaintColours, so both lists must keep one
// order.
constexpr std::array kNames{"Red paint",    "Green paint", "Blue paint",  "Orange paint",
                            "Yellow paint", "Pink paint",  "Black paint", "White paint"};
constexpr float kSpacing = 0.24f;

Shape SprayCan(Colour colour) {
    constexpr float kRadius = 0.046f;
    const Surface paint = kWhite.Coloured(colour);
    return Lathe({{kRadius, 0}, {kRadius, 0.2f}, {0.036f, 0.222f}, {0.016f, 0.232f}}, 12).With(kAluminium) +
           Cylinder(kRadius + 0.001f, 0.18f, 12).At({0, 0.1f, 0}).With(paint) +
           Cylinder(kRadius + 0.002f, 0.035f, 12).At({0, 0.06f, 0}).With(kCream) +
           Cylinder(0.013f, 0.028f, 8).At({0, 0.245f, 0}).With(paint);
}

}  // namespace

void BuildSprayCans(const Spot& spot) {
    for (int i = 0; i < std::ssize(kNames); ++i) {
        // 3.5 is the middle of the indices 0 to 7, so the row runs from +0.84 to -0.84.
        const Spot place = spot.Offset({(3.5f - static_cast<float>(i)) * kSpacing, 0, 0});
        const Shape can = SprayCan(Materials::kPaintColours[i]);
        // colorID counts from 1.
        NewTakeable(kNames[i], Constance::Tags::SPRAYTAG, can, place, 0.5f).Add<Spray>().colorID = i + 1;
    }
}
