// The scissor jack. Stretching its linkage along Y is just what the real thing does.

#include "assembly/jack.h"
#include "platform/animation.h"
#include "platform/physics.h"
#include "scenes/buildings/props.h"
#include "scenes/garage/hand_tools.h"
#include "scenes/garage/takeable.h"
#include "services/constance.h"

using namespace Palette;
using namespace Shapes;
using Props::Standing;

namespace {

constexpr float kBaseHeight = 0.04f;
constexpr float kLinkageHeight = 0.25f;  ///< At stage 1.
constexpr float kLowestStage = 0.3f;
constexpr Vec3 kLinkageFoot{0, kBaseHeight + 0.01f, 0};
constexpr Vec3 kHandlePivot{0, 0.07f, -0.24f};

Shape Base() {
    return Standing({0.2f, kBaseHeight, 0.5f}, kRed, 0.012f) +
           Standing({0.1f, 0.02f, 0.1f}, kDarkSteel).At({0, 0.035f, 0}) +
           Standing({0.07f, 0.06f, 0.06f}, kDarkSteel, 0.008f).At({0, 0.03f, kHandlePivot.z + 0.02f});
}

// Modelled at stage 1. The rubber pad ends at 0.86 + 0.14 of kLinkageHeight, so at exactly its
// full height, which is also that of the linkage's collider.
Shape Linkage() {
    constexpr Vec3 kKnee{0.04f, kLinkageHeight * 0.45f, 0.18f};
    const Shape links = Beam({kKnee.x, 0, 0.025f}, kKnee, {0.016f, 0.035f}) +
                        Beam(kKnee, {kKnee.x, kLinkageHeight * 0.9f, 0.025f}, {0.016f, 0.035f});
    const Shape knuckle = Box({0.11f, 0.035f, 0.035f}).At({0, kKnee.y, kKnee.z}).With(kDarkSteel);
    return (links.With(kRed).Paired() + knuckle).Paired(kForward) +
           Rod({0, kKnee.y, -0.22f}, {0, kKnee.y, 0.24f}, 0.012f).With(kChrome) +
           Standing({0.13f, kLinkageHeight * 0.14f, 0.13f}, kRubber).At({0, kLinkageHeight * 0.86f, 0});
}

Shape Handle() {
    constexpr Vec3 kEnd{0, 0.07f, -0.26f};
    return Rod(kZero, kEnd, 0.011f).With(kChrome) + Rod(kEnd * 0.62f, kEnd * 1.02f, 0.018f).With(kRubber);
}

// One swing to 32 degrees and back takes half a second and loops. The default clip has a single
// key, which holds the handle at rest.
Animator& AddHandle(Object& jack) {
    using namespace Constance::AnimationNames;
    Object& handle = NewModel("Handle", Handle(), &jack, kHandlePivot);
    Animator& animator = handle.Add<Animator>();
    const Track pumping{.target = handle, .angles = {{0, kZero}, {0.25f, {32, 0, 0}}, {0.5f, kZero}}, .eased = true};
    animator.clips[std::string(NEWHANDLEJACKACTIVE)] = {.tracks = {pumping}, .loop = true};
    animator.clips[std::string(NEWHANDLEJACKDEFAULT)] = {.tracks = {{.target = handle, .angles = {{0, kZero}}}}};
    return animator;
}

}  // namespace

// Must match what BuildJack puts together: the same pieces and offsets, with the linkage at
// kLowestStage. There its 0.25 shrinks to 0.075, so the pad's top is at 0.05 + 0.075 = 0.125.
Shape JackShape() {
    return Base() + Linkage().Scaled({1, kLowestStage, 1}).At(kLinkageFoot) + Handle().At(kHandlePivot);
}

void BuildJack(const Spot& spot) {
    const std::string_view tag = Constance::Tags::Instruments::JACKTAG;
    Object& object = NewModel("Jack", Base(), nullptr, spot.position, {0, spot.yaw, 0});
    object.tag = tag;
    object.Add<DetectObject>().NameObject = "Jack";
    Jack& jack = object.Add<Jack>();
    jack.speed = 0.6f;
    jack.minStage = kLowestStage;
    jack.handelAnimated = AddHandle(object);
    jack.allRigidbodys = {object.Add<RigidBody>()};
    jack.allRigidbodys[0]->mass = 8;

    // A body of its own, which the car's weight cannot squeeze out.
    jack.lift = NewModel("Linkage", Linkage(), &object, kLinkageFoot);
    // The linkage has a collider of its own, so it carries the jack's tag too.
    jack.lift->tag = tag;
    jack.lift->Add<RigidBody>().kinematic = true;
    // The first box covers the base and is centred half its height up, because the model stands on
    // its origin. The second is as high as the linkage at stage 1.
    jack.allColliders = {
        object.Add<ColliderBox>(Vec3(0.26f, kBaseHeight, 0.56f), Vec3(0, kBaseHeight / 2, 0)),
        jack.lift->Add<ColliderBox>(Vec3(0.16f, kLinkageHeight, 0.2f), Vec3(0, kLinkageHeight / 2, 0))};
    // Set before SetStage, which is called last, when the linkage, both colliders and the lowest
    // stage are in place.
    jack.currentStage = kLowestStage;
    jack.SetStage();
}
