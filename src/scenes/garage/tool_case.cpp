// The tool case, with its latches and wrenches.

#include "assembly/wrench_clip.h"
#include "assembly/wrench_source.h"
#include "platform/animation.h"
#include "platform/physics.h"
#include "scenes/buildings/props.h"
#include "scenes/garage/hand_tools.h"
#include "scenes/garage/takeable.h"
#include "services/constance.h"

using namespace Constance::Tags::Instruments;
using namespace Palette;
using namespace Shapes;
using Props::Standing;

namespace {

// Width, height and depth of the lower half. The lid, its hinge, the latches and the wrenches are
// placed from it.
constexpr Vec3 kTray{0.66f, 0.07f, 0.42f};
constexpr float kLidHeight = 0.06f;
constexpr float kSwingSpeed = 0.05f;
// Each size also becomes its slot's WrenchID.
constexpr std::array kWrenchSizes{10, 13, 17, 19};  ///< mm

/// A shallow box that is open at the top.
Shape HalfShell(float height) {
    constexpr float kRim = 0.016f;
    return Standing({kTray.x, 0.02f, kTray.z}, kYellow) +
           Standing({kRim, height, kTray.z}, kYellow).At({(kTray.x - kRim) / 2, 0, 0}).Paired() +
           Standing({kTray.x, height, kRim}, kYellow).At({0, 0, (kTray.z - kRim) / 2}).Paired(kForward) +
           // The corners' feet stand clear of the shell's bottom.
           Standing({0.05f, height - 0.002f - kClear, 0.05f}, kBlackPlastic, 0.01f)
               .At({kTray.x / 2 - 0.02f, kClear, kTray.z / 2 - 0.02f})
               .Paired()
               .Paired(kForward) +
           Standing({kTray.x - kRim, height * 0.6f, kTray.z - kRim}, Matt(0x2f3338)).At({0, 0.004f, 0});
}

/// Lying flat, with its open jaw to +Z and its ring to -Z.
Shape WrenchShape(int size) {
    // Size 10 gives a scale of 0.8 and size 19 one of 1.025. `reach` goes from the middle to the
    // centre of either end, so the origin is halfway between them.
    const float scale = 0.55f + static_cast<float>(size) / 40, jaw = 0.03f * scale, reach = 0.135f * scale;
    // The arc covers 290 degrees and leaves 70 open for the jaw. The three points after it lead
    // from its end back to its start and cut the notch, so their order matters.
    Contour head = Arc({0, 0}, jaw, 125, 415, 10);
    head.insert(head.end(), {{jaw * 0.48f, -jaw * 0.1f}, {0, -jaw * 0.35f}, {-jaw * 0.48f, -jaw * 0.1f}});
    const Shape wrench = ExtrudePlan(head, 0.011f).Turned({0, 15, 0}).At({0, 0, reach}) +
                         BevelledBox({jaw * 0.75f, 0.008f, 2 * reach - jaw * 1.2f}, 0.003f) +
                         Sleeve(jaw * 0.48f, jaw * 0.8f, 0.013f, 12).At({0, 0, -reach});
    return wrench.With(kChrome) + BevelledBox({jaw * 0.85f, 0.012f, reach * 0.8f}, 0.004f).With(kRed);
}

/// Lets "Status" swing `object` about its X axis.
Animator& AddSwing(Object& object, float degrees) {
    Animator& animator = object.Add<Animator>();
    // Keys at 0 and 1 let the parameter run from shut to fully swung.
    animator.Bind(kStatusParameter, {.target = object, .angles = {{0, kZero}, {1, {degrees, 0, 0}}}, .eased = true});
    return animator;
}

// The hinge object sits on the tray's upper back edge, and the lid is modelled half a depth
// forward of it, so turning the object swings the lid about that edge. At -105 degrees the front
// edge has gone up and 15 degrees past upright.
Animator& BuildLid(Object& toolCase) {
    const Shape lid = HalfShell(kLidHeight).Mirrored(kUp).At({0, kLidHeight, 0}) +
                      Standing({kTray.x * 0.7f, 0.006f, 0.035f}, kBlackPlastic)
                          .At({0, kLidHeight, -0.08f})
                          .Repeated(3, {0, 0, 0.08f});
    Object& hinge = NewModel("Lid", lid.At({0, 0, kTray.z / 2}), &toolCase, {0, kTray.y, -kTray.z / 2});
    hinge.tag = WRENCHTOOLSTAG;
    // The division applies to the whole vector: half the lid's height and half its depth.
    hinge.Add<ColliderBox>(Vec3(kTray.x, kLidHeight, kTray.z), Vec3(0, kLidHeight, kTray.z) / 2.f);
    return AddSwing(hinge, -105);
}

// The clasp swings but the mount does not, so the collider to aim at keeps its place. The clasp
// turns about its foot at 0.035 and reaches up to 0.115, which is 0.045 past the seam at kTray.y.
WrenchClip& BuildLatch(Object& toolCase, float x) {
    Object& mount = NewObject("Latch", &toolCase, {x, 0.035f, kTray.z / 2 + 0.008f});
    mount.tag = WRENCHTOOLSCLIP;
    mount.Add<ColliderBox>(Vec3(0.16f, 0.12f, 0.06f), Vec3(0, 0.04f, 0.02f));
    mount.Add<DetectObject>().NameObject = "Latch";
    WrenchClip& latch = mount.Add<WrenchClip>();
    latch.speed = 2 * kSwingSpeed;
    latch.animator = AddSwing(NewModel("Clasp", Standing({0.075f, 0.08f, 0.016f}, kRed, 0.005f), &mount), 100);
    const Shape arrow = Cone(0, 0.03f, 0.05f, 8) + Cylinder(0.012f, 0.06f, 8).At({0, 0.055f, 0});
    latch.tutor = NewModel("Pointer", arrow.With(Lamp(0x35d04a)), &mount, {0, 0.14f, 0.02f});
    return latch;
}

WrenchSource& BuildSlot(Object& toolCase, int size, float x) {
    Object& wrench = NewModel("Wrench", WrenchShape(size), &toolCase, {x, kTray.y - 0.012f, 0}, {0, 180, 0});
    wrench.tag = WRENCHSOURCE;
    // Spans heights 0.046 to 0.07: above the tray's own box, which ends at 0.04, and no higher
    // than the rim. A width of 0.1 keeps neighbours apart at their spacing of 0.14.
    wrench.Add<ColliderBox>(Vec3(0.1f, 0.024f, 0.32f));
    wrench.Add<DetectObject>().NameObject = "Wrench";
    WrenchSource& slot = wrench.Add<WrenchSource>();
    slot.WrenchID = size;
    return slot;
}

}  // namespace

void BuildToolCase(const Spot& spot) {
    const Path grip{{-0.08f, 0.04f, 0}, {-0.07f, 0.04f, 0.05f}, {0.07f, 0.04f, 0.05f}, {0.08f, 0.04f, 0}};
    const Shape tray =
        HalfShell(kTray.y) + Tube(Bent(grip, 0.02f), 0.011f, 6).At({0, 0, kTray.z / 2}).With(kBlackPlastic);
    Object& object = NewModel("Tool case", tray, nullptr, spot.position, {0, spot.yaw, 0});
    object.tag = WRENCHTOOLSTAG;
    // Lower than the tray, so that the wrenches in it can be aimed at.
    object.Add<ColliderBox>(Vec3(kTray.x, 0.04f, kTray.z), Vec3(0, 0.02f, 0));
    object.Add<RigidBody>().mass = 6;
    object.Add<DetectObject>().NameObject = "Tool case";
    // Has to follow the DetectObject, since SetHoldPose writes to it.
    SetHoldPose(object, {0.5f, -0.45f, 0.95f}, {-90, -55, 0});

    WrenchTools& tools = object.Add<WrenchTools>();
    tools.speed = kSwingSpeed;
    tools.distanceDetectPlayers = 3;
    tools.ghostMaterial = Materials::Ghost();
    tools.animator = BuildLid(object);
    tools.wrenchClips = {BuildLatch(object, 0.2f), BuildLatch(object, -0.2f)};
    // The slots come to 0.21, 0.07, -0.07 and -0.21, centred for four sizes. A fifth would land at
    // -0.35, outside the tray's half width of 0.33.
    float x = 0.21f;
    for (const int size : kWrenchSizes) {
        tools.wrenchInBox.push_back(BuildSlot(object, size, x));
        x -= 0.14f;
    }
}
