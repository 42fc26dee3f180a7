/*
 * Makes the hood and the boot lid, each a panel cut from the lower body's top with a pressed frame
 * below, and gives each an origin on its hinge edge. The hood also gets one of three tops, chosen
 * by variant. These tops are placed by their share of the hood's length, 0 at the rear and 1 at
 * the front, so they fit designs of differing length.
 */
#include "scenes/models/body/parts.h"

namespace Bodywork {

using namespace Shapes;
using namespace Palette;

namespace {

// The signs differ because the hood swings about its rear edge and the boot lid about its front
// edge; both open upward.
constexpr float kHoodSwing = -58, kBootSwing = 65;

/// The frame pressed into the underside of a lid.
Shape Ribs(const Form& form, float rear, float front) {
    const float side = form.lower.flat - 0.1f;
    // All heights are negative, so the frame lies under the skin.
    const Contour section{{-0.03f, -0.01f}, {0, -0.03f}, {0.03f, -0.01f}};
    return form.lower.lid.Surround(Span({rear + 0.07f, -side}, {front - 0.1f, side}), section).With(form.paint);
}

/// A swelling along the hood. Each rib gives a share of the hood's length, a half width and a height.
Shape Bulge(const Form& form, std::initializer_list<Vec3> ribs) {
    std::vector<Path> sections;
    for (const Vec3 rib : ribs) {
        const float z = glm::mix(form.HoodRear(), form.lower.flankFront, rib.x);
        Path& section = sections.emplace_back();
        for (const Vec2 point : {Vec2{-1, 0}, {-0.86f, 0.85f}, {-0.5f, 1}, {0.5f, 1}, {0.86f, 0.85f}, {1, 0}}) {
            // The feet are sunk 4 mm into the hood, so the edge of the swelling leaves no gap on
            // the curved skin, while the top still ends at the given height. For a height of 0.02
            // the points lie at -0.004, 0.0164 and 0.02. Every section has the same six points,
            // which the loft joins in order.
            section.push_back(form.lower.lid.At({z, point.x * rib.y}).Lifted(point.y * (rib.z + 0.004f) - 0.004f));
        }
    }
    return Loft(sections, 20);
}

Vec3 OnHood(const Form& form, float share, float x) {
    return form.lower.lid.At({glm::mix(form.HoodRear(), form.lower.flankFront, share), x}).position;
}

Shape StockPressing(const Form& form) {
    const Shape badge = Cylinder(0.028f, 0.012f, 10).With(kChrome) + Cylinder(0.019f, 0.016f, 10).With(kRed.Masked());
    // Height 0 at both ends brings the swelling back level with the hood.
    return Bulge(form, {{0.02f, 0.3f, 0},
                        {0.1f, 0.3f, 0.02f},
                        {0.4f, 0.27f, 0.024f},
                        {0.7f, 0.24f, 0.022f},
                        {0.9f, 0.21f, 0.016f},
                        {1, 0.19f, 0}})
               .With(form.paint) +
           form.lower.wall.Carrying(badge.Along(kForward), {form.lower.Across(kFront, 0), form.beltRow + 0.045f});
}

Shape Scoop(const Form& form) {
    // The last rib stands at this share too, so the swelling ends abruptly here and the dark
    // mouths close its open front.
    constexpr float kMouth = 0.66f;
    const Shape mouth =
        Extrude(RoundedRectangle({0.17f, 0.05f}, 0.02f, 2), 0.012f).With(kCavity).At({0.095f, 0.046f, 0});
    // The mouths take their tilt from two points of the hood on either side, and so follow its
    // slope. Each is 0.17 wide and centred 0.095 from the middle, leaving a 2 cm bridge between
    // them.
    return Bulge(form, {{0.04f, 0.17f, 0}, {0.2f, 0.2f, 0.04f}, {0.45f, 0.23f, 0.075f}, {kMouth, 0.24f, 0.09f}})
               .With(form.paint) +
           mouth.Paired()
               .Rotated(Facing(OnHood(form, kMouth + 0.05f, 0) - OnHood(form, kMouth - 0.05f, 0)))
               .At(OnHood(form, kMouth, 0));
}

Shape Louvres(const Form& form) {
    Shape half = (Cylinder(0.028f, 0.008f, 8) + Cylinder(0.007f, 0.04f, 6)).With(kChrome).At(OnHood(form, 0.9f, 0.52f));
    const Shape slat =
        ExtrudeSide({{0.035f, 0}, {-0.025f, 0.028f}, {-0.025f, -0.005f}}, 0.2f).With(kBlackPlastic.Masked());
    // The slats lie between 0.33 and 0.53 from the centre line, clear of the middle bulge, which
    // is at most 0.27 wide to each side.
    for (int i = 0; i < 6; ++i) half += slat.Turned({0, 0, -3}).At(OnHood(form, 0.2f + 0.085f * i, 0.43f));
    return half.Paired() + Bulge(form, {{0.03f, 0.27f, 0.06f},
                                        {0.3f, 0.26f, 0.06f},
                                        {0.6f, 0.23f, 0.05f},
                                        {0.85f, 0.19f, 0.03f},
                                        {1, 0.15f, 0}})
                               .With(Satin(0x232427).Masked());
}

}  // namespace

Piece MakeHood(const Form& form, int variant) {
    const Tub& tub = form.lower;
    // A lid gives up a whole gap of two seams on its own side. Ribs gets the same reduced edge, so
    // the frame keeps its distance from the panel's edge.
    const float rear = form.HoodRear() + 2 * kSeam, side = tub.flat - 2 * kSeam;
    // The lid's chart ends at the front of the flat top; this strip of the wall's chart carries
    // the hood on over the rounded edge down to just above the belt row.
    const Contour lip =
        Span({tub.Across(kFront, side), form.beltRow + 2 * kSeam}, {tub.Across(kFront, -side), tub.top});
    const Shape panel = tub.lid.Panel({Span({rear, -side}, {tub.flankFront, side})}, form.Steel()) +
                        tub.wall.Panel({lip}, form.Steel()) + Ribs(form, rear, tub.flankFront);
    // The variant picks the function, and any other than 0 to 2 throws. The origin must lie on the
    // rear edge, since the hood turns about it.
    return {.solid = panel + std::array{StockPressing, Scoop, Louvres}.at(variant)(form),
            .origin = tub.lid.At({rear, 0}).position,
            .hinge = Hinge{kRight, kHoodSwing}};
}

Piece MakeBootLid(const Form& form) {
    const Tub& tub = form.lower;
    const float front = form.BootFront() - 2 * kSeam, rear = tub.flankRear + 2 * kSeam, side = tub.flat - 2 * kSeam;
    const Shape lock = Cylinder(0.018f, 0.012f, 8).With(kChrome).At(tub.lid.At({rear + 0.04f, 0}).position);
    return {.solid = tub.lid.Panel({Span({rear, -side}, {front, side})}, form.Steel()) + Ribs(form, rear, front) + lock,
            .origin = tub.lid.At({front, 0}).position,
            .hinge = Hinge{kRight, kBootSwing}};
}

}  // namespace Bodywork
