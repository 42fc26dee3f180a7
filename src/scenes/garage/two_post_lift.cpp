#include "scenes/garage/two_post_lift.h"

#include "assembly/detect_object.h"
#include "assembly/lift.h"
#include "platform/physics.h"
#include "scenes/buildings/props.h"
#include "services/constance.h"

using namespace Palette;
using namespace Shapes;
using Props::Standing;

namespace {

/// The right-hand post: clear of the doors of either car as they swing.
constexpr Vec3 kPost{1.8f, 0, -0.25f};
constexpr float kPostWidth = 0.3f, kPostHeight = 2.9f;
/// The pads' tops when the arms lie in the floor, and when one can walk under the car.
constexpr float kLowest = 0.03f, kHighest = 2.15f;
constexpr float kPadHeight = 0.024f;

Fixture Post() {
    // The carriage's slot runs down to the striped sleeve, whose yellow bands stand clear of its black.
    constexpr float kSleeveFoot = 0.06f, kSleeveHeight = 0.4f, kSlotTop = kPostHeight - 0.2f;
    constexpr float kSleeveTop = kSleeveFoot + kSleeveHeight;
    Fixture post = SolidFixture(Standing({kPostWidth, kPostHeight, kPostWidth}, kBlue, 0.025f));
    // The base plate stands clear of the carriage's side, which comes down beside it with the lift.
    post.shape += Standing({0.56f - 2 * kClear, 0.025f, 0.56f - 2 * kClear}, kDarkSteel) +
                  Standing({0.34f, 0.08f, 0.34f}, kBlack, 0.02f).At({0, kPostHeight - 0.02f, 0}) +
                  Standing({0.01f, kSlotTop - kSleeveTop, 0.13f}, kCavity).At({-kPostWidth / 2, kSleeveTop, 0}) +
                  Standing({0.31f, 0.08f, 0.31f}, kYellow).At({0, kSleeveFoot, 0}).Repeated(3, {0, 0.16f, 0}) +
                  Standing({0.306f, kSleeveHeight - 2 * kClear, 0.306f}, kBlack).At({0, kSleeveFoot + kClear, 0}) +
                  Cylinder(0.02f, 0.04f, 6).At({0.22f, 0.03f, 0.22f}).Around(kUp, 4).With(kSteel);
    return post;
}

/// From the carriage on the right-hand post to `pad`; the pad's top is at height 0.
Shape Arm(Vec3 pad) {
    const Vec3 pivot{kPost.x - 0.24f, -kPadHeight - 0.045f, kPost.z + std::copysign(0.12f, pad.z - kPost.z)};
    const Vec3 tip{pad.x, pivot.y, pad.z};
    return Beam(pivot, Blend(pivot, tip, 0.6f), {0.13f, 0.09f}, 0.01f).With(kYellow) +
           Beam(pivot, tip, {0.09f, 0.06f}).With(kDarkSteel) + Cylinder(0.075f, 0.096f, 10).At(pivot).With(kYellow) +
           Cylinder(0.06f, 0.08f, 10).At(tip).With(kSteel) +
           Cylinder(0.085f, kPadHeight, 12).At({pad.x, -kPadHeight / 2, pad.z}).With(kRubber);
}

// Only the pads collide, so that nothing mounted low on the car can catch on an arm.
Object& BuildArms(Object& lift, const Car& car) {
    constexpr Vec3 kPadSize{0.14f, 0.12f, 0.14f};
    Object& arms = NewObject("Arms", &lift);
    arms.Add<RigidBody>().kinematic = true;
    Shape side = Standing({0.16f, 0.5f, 0.36f}, kYellow, 0.02f).At(kPost + Vec3(-0.2f, -0.14f, 0));
    for (const Vec3 pad : {car.frontLiftPad, car.rearLiftPad}) {
        side += Arm(pad);
        for (const float x : {pad.x, -pad.x}) arms.Add<ColliderBox>(kPadSize, Vec3(x, -kPadSize.y / 2, pad.z));
    }
    Show(arms, side.Paired());
    return arms;
}

void BuildButton(Premises& garage, Lift& lift, const Spot& panel, LiftButtons::ButtonType type) {
    const bool up = type == LiftButtons::ButtonType::UpButton;
    const float sign = up ? 1 : -1;
    Object& button = garage.AddObject(up ? "Lift up" : "Lift down", panel.Offset({0, 0.085f * sign, 0.09f}));
    const Shape arrow = Extrude({{-0.035f, -0.022f * sign}, {0.035f, -0.022f * sign}, {0, 0.036f * sign}}, 0.006f);
    Show(button, Cylinder(0.065f, 0.04f, 16, 0.008f).Along(kForward).With((up ? kGreen : kRed).Glowing(0.25f)) +
                     arrow.At({0, 0, 0.021f}).With(kWhite.Glowing(0.5f)));
    button.tag = up ? Constance::Tags::UPBUTTONTAG : Constance::Tags::DOWNBUTTONTAG;
    button.Add<ColliderBox>(Vec3(0.22f, 0.165f, 0.08f));
    button.Add<DetectObject>().NameObject = up ? "Raise the lift" : "Lower the lift";
    LiftButtons& rule = button.Add<LiftButtons>();
    rule.buttonType = type;
    rule.lift = lift;
}

}  // namespace

Object& BuildTwoPostLift(Premises& garage, const Car& car) {
    garage.Add(Post(), {kPost});
    garage.Add(Post(), {{-kPost.x, 0, kPost.z}, 180});

    Lift& lift = garage.AddObject("Lift", {}).Add<Lift>();
    Object& arms = BuildArms(lift.Owner(), car);
    lift.liftingSupports = {arms};
    lift.minY = kLowest;
    lift.maxY = kHighest;
    lift.currentY = garage.Root().PointToLocal(car.root->PointToWorld(car.frontLiftPad)).y;
    lift.State = (lift.currentY - kLowest) / (kHighest - kLowest);
    lift.MoveLiftingSuports();

    const Spot panel{kPost + Vec3(0, 1.35f, kPostWidth / 2)};
    garage.Add(BevelledBox({0.24f, 0.4f, 0.16f}, 0.015f).With(kCream), panel);
    const Shape powerUnit = Cylinder(0.1f, 0.34f, 12, 0.02f).At({0.25f, 2.3f, 0}).With(kBlack) +
                            Cylinder(0.085f, 0.4f, 12, 0.02f).At({0.25f, 1.92f, 0}).With(kWhitePlastic);
    garage.Add(powerUnit, {kPost});
    // The panel and the power unit stand out of the post at the height of the body; the buttons are still aimed at.
    Bounds kit = powerUnit.Extent();
    kit.Include(Bounds{{-kPostWidth / 2, 0, -kPostWidth / 2}, {kPostWidth / 2, kPostHeight, kPostWidth / 2 + 0.2f}});
    garage.AddFence(kit, {kPost});
    BuildButton(garage, lift, panel, LiftButtons::ButtonType::UpButton);
    BuildButton(garage, lift, panel, LiftButtons::ButtonType::DownButton);
    return arms;
}
